#include "newspopup/ban/settings_file_check.h"

#include "dictionary/utf8_path.h"
#include "newspopup/ban/file_owner.h"

namespace zivaro {

namespace fs = std::filesystem;

std::optional<std::string> settings_file_refusal(const fs::path& file)
{
    const fs::path folder = file.parent_path();
    // A folder that is missing yet is made by us, privately.
    if (belongs_to_someone_else(folder)) return "the folder " + utf8_of(folder) + " belongs to another user";
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (error || !fs::exists(status)) return std::nullopt;  // a new file
    if (fs::is_symlink(status)) {
        // Read by hand: a link to nowhere is not resolved by weakly_canonical.
        const fs::path target = fs::weakly_canonical(folder / fs::read_symlink(file, error), error);
        const fs::path own_folder = fs::weakly_canonical(folder, error);
        if (error || target.parent_path() != own_folder) {
            return utf8_of(file) + " is a link to a file outside the settings folder";
        }
        if (!fs::exists(target, error)) return std::nullopt;
    }
    if (belongs_to_someone_else(file)) return utf8_of(file) + " belongs to another user";
    return std::nullopt;
}

}  // namespace zivaro
