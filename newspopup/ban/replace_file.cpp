#include "newspopup/ban/replace_file.h"

namespace zivaro {
namespace {

namespace fs = std::filesystem;

fs::path link_target(const fs::path& file)
{
    std::error_code error;
    if (fs::is_symlink(file, error)) {
        const fs::path target = fs::canonical(file, error);
        if (!error) {
            return target;
        }
    }
    return file;
}

}  // namespace

std::optional<std::string> replace_file_contents(const fs::path& file, std::string_view contents)
{
    return replace_regular_file_contents(link_target(file), contents);
}

}  // namespace zivaro
