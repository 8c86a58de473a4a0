#include "newspopup/ban/private_folder.h"

namespace zivaro {

void make_private_folder(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directory(folder, error);
}

}  // namespace zivaro
