#include "newspopup/ban/file_owner.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zivaro {

bool belongs_to_someone_else(const std::filesystem::path& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && status.st_uid != ::geteuid();
}

bool is_link_of_someone_else(const std::filesystem::path& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) && status.st_uid != ::geteuid() &&
           status.st_uid != 0;
}

}  // namespace zivaro
