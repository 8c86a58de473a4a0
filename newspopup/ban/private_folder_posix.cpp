#include "newspopup/ban/private_folder.h"

#include <sys/stat.h>

namespace zivaro {

void make_private_folder(const std::filesystem::path& folder)
{
    ::mkdir(folder.c_str(), 0700);
}

}  // namespace zivaro
