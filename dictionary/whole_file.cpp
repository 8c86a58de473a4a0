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
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::error_code(errno, std::generic_category()).message();
    const std::streamoff size = in.tellg();
    if (size < 0) return "cannot tell its size";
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
