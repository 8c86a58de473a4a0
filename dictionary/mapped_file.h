#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zivaro {

// The bytes of a file, mapped read-only into memory so that opening costs
// nothing however large the file is: pages are read when first touched. Can
// also hold bytes made in memory, for tests.
class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(std::string bytes);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    // Maps a regular file; on failure answers why and leaves `file` empty.
    static std::optional<std::string> map(const std::filesystem::path& path, MappedFile& file);

    std::string_view bytes() const { return view_; }

private:
    void unmap();

    std::string owned_;
    void* mapping_ = nullptr;
    std::size_t mapped_size_ = 0;
    std::string_view view_;
};

}  // namespace zivaro
