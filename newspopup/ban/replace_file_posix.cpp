#include "newspopup/ban/replace_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zivaro {
namespace {

namespace fs = std::filesystem;

constexpr mode_t kNewFileMode = 0644;

bool write_all(int descriptor, std::string_view contents)
{
    while (!contents.empty()) {
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// The replacement keeps the permissions of the file it replaces.
mode_t mode_for(const fs::path& file)
{
    struct stat status {};
    return ::stat(file.c_str(), &status) == 0 ? (status.st_mode & 07777) : kNewFileMode;
}

// So that the rename itself survives a crash.
void sync_folder(const fs::path& folder)
{
    const int descriptor = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor >= 0) {
        ::fsync(descriptor);
        ::close(descriptor);
    }
}

}  // namespace

std::optional<std::string> replace_regular_file_contents(const fs::path& target, std::string_view contents)
{
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();

    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (descriptor < 0) {
        return std::strerror(errno);
    }
    errno = 0;
    const bool written =
        ::fchmod(descriptor, mode_for(target)) == 0 && write_all(descriptor, contents) && ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.c_str(), target.c_str()) != 0) {
        const std::string reason = errno != 0 ? std::strerror(errno) : "the write failed";
        ::unlink(temporary.c_str());
        return reason;
    }
    sync_folder(folder);
    return std::nullopt;
}

}  // namespace zivaro
