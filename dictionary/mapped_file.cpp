#include "dictionary/mapped_file.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

namespace zivaro {
namespace {

std::string system_reason()
{
    return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

MappedFile::MappedFile(std::string bytes) : owned_(std::move(bytes)), view_(owned_) {}

MappedFile::~MappedFile()
{
    unmap();
}

MappedFile::MappedFile(MappedFile&& other) noexcept
{
    *this = std::move(other);
}

MappedFile& MappedFile::operator=(MappedFile&& other) noexcept
{
    if (this != &other) {
        unmap();
        const bool other_owns = other.mapping_ == nullptr;
        owned_ = std::move(other.owned_);
        mapping_ = std::exchange(other.mapping_, nullptr);
        mapped_size_ = std::exchange(other.mapped_size_, 0);
        view_ = other_owns ? std::string_view(owned_) : other.view_;
        other.view_ = {};
    }
    return *this;
}

void MappedFile::unmap()
{
    if (mapping_ != nullptr) {
        ::munmap(mapping_, mapped_size_);
        mapping_ = nullptr;
        mapped_size_ = 0;
    }
    view_ = {};
}

std::optional<std::string> MappedFile::map(const std::filesystem::path& path, MappedFile& file)
{
    file = MappedFile();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return system_reason();
    struct stat status {};
    std::optional<std::string> problem;
    if (::fstat(fd, &status) != 0) {
        problem = system_reason();
    } else if (!S_ISREG(status.st_mode)) {
        // A device or a pipe cannot be mapped, and a folder holds no data.
        problem =
            S_ISDIR(status.st_mode) ? std::make_error_code(std::errc::is_a_directory).message() : "not a regular file";
    } else if (status.st_size > 0) {
        const auto size = static_cast<std::size_t>(status.st_size);
        void* mapping = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (mapping == MAP_FAILED) {
            problem = system_reason();
        } else {
            file.mapping_ = mapping;
            file.mapped_size_ = size;
            file.view_ = std::string_view(static_cast<const char*>(mapping), size);
        }
    }
    ::close(fd);
    return problem;
}

}  // namespace zivaro
