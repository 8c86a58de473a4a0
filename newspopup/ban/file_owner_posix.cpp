#include "newspopup/ban/file_owner.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zivaro {

bool belongs_to_someone_else(const std::filesystem::path& path)
{
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && status.st_uid != ::geteuid();
}

}  // namespace zivaro
