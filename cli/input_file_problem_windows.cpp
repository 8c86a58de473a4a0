#include "cli/input_file.h"

#include <cerrno>
#include <cstring>
#include <io.h>
#include <sys/stat.h>

namespace zivaro::cli {

// The C library's wide calls, so that the reasons are the same words as on
// Linux ("No such file or directory") rather than Windows' own.
std::optional<std::string> input_file_problem(const std::filesystem::path& path)
{
    constexpr int kReadable = 4;
    struct _stat64 status {};
    errno = 0;
    if (::_wstat64(path.c_str(), &status) != 0) return system_reason("cannot be found");
    if ((status.st_mode & _S_IFMT) == _S_IFDIR) return std::strerror(EISDIR);
    if (::_waccess(path.c_str(), kReadable) != 0) return system_reason("cannot be read");
    return std::nullopt;
}

}  // namespace zivaro::cli
