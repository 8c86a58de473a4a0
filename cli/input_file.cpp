#include "cli/input_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zivaro::cli {

std::string system_reason(const char* fallback)
{
    return errno != 0 ? std::strerror(errno) : fallback;
}

std::optional<std::string> input_file_problem(const std::filesystem::path& path)
{
    struct stat status {};
    errno = 0;
    if (::stat(path.c_str(), &status) != 0) return system_reason("cannot be found");
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0) return system_reason("cannot be read");
    return std::nullopt;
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
