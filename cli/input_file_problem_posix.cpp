#include "cli/input_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zivaro::cli {

std::optional<std::string> input_file_problem(const std::filesystem::path& path)
{
    struct stat status {};
    errno = 0;
    if (::stat(path.c_str(), &status) != 0) return system_reason("cannot be found");
    if (S_ISDIR(status.st_mode)) return std::strerror(EISDIR);
    if (::faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0) return system_reason("cannot be read");
    return std::nullopt;
}

}  // namespace zivaro::cli
