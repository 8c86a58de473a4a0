#include "dictionary/whole_file.h"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace zivaro {

std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::string& bytes,
                                           std::uintmax_t largest)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (ec) return ec.message();
    if (std::filesystem::is_directory(status)) return std::make_error_code(std::errc::is_a_directory).message();
    if (!std::filesystem::is_regular_file(status)) return "not a regular file";
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::error_code(errno, std::generic_category()).message();
    // Files the system makes up as they are read (those of /proc) are regular
    // but cannot be sought to their end.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    if (!in || size < 0) return "its size cannot be known: it is no ordinary file on a disk";
    if (static_cast<std::uintmax_t>(size) > largest) return std::make_error_code(std::errc::file_too_large).message();
    bytes.assign(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    // A file that shrank while we read it gives what could be read.
    in.read(bytes.data(), size);
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return "read error";
    return std::nullopt;
}

}  // namespace zivaro
