#include "cli/input_file.h"

#include <cerrno>
#include <cstring>

namespace zivaro::cli {

std::string system_reason(const char* fallback)
{
    return errno != 0 ? std::strerror(errno) : fallback;
}

std::optional<std::string> open_input_file(const std::filesystem::path& path, std::ifstream& file)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::strerror(EISDIR);
    errno = 0;
    file.open(path, std::ios::binary);
    if (!file) return system_reason("cannot be opened");
    return std::nullopt;
}

}  // namespace zivaro::cli
