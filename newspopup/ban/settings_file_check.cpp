#include "newspopup/ban/settings_file_check.h"

#include <sys/stat.h>
#include <unistd.h>

namespace zivaro {
namespace {

namespace fs = std::filesystem;

bool owned_by_someone_else(const struct stat& status)
{
    return status.st_uid != ::geteuid();
}

}  // namespace

std::optional<std::string> settings_file_refusal(const fs::path& file)
{
    const fs::path folder = file.parent_path();
    struct stat status {};
    // A folder that is missing yet is made by us, privately.
    if (::stat(folder.c_str(), &status) == 0 && owned_by_someone_else(status)) {
        return "the folder " + folder.string() + " belongs to another user";
    }
    if (::lstat(file.c_str(), &status) != 0) return std::nullopt;  // a new file
    if (S_ISLNK(status.st_mode)) {
        std::error_code error;
        // Read by hand: a link to nowhere is not resolved by weakly_canonical.
        const fs::path target = fs::weakly_canonical(folder / fs::read_symlink(file, error), error);
        const fs::path own_folder = fs::weakly_canonical(folder, error);
        if (error || target.parent_path() != own_folder) {
            return file.string() + " is a link to a file outside the settings folder";
        }
        if (::stat(target.c_str(), &status) != 0) return std::nullopt;
    }
    if (owned_by_someone_else(status)) return file.string() + " belongs to another user";
    return std::nullopt;
}

}  // namespace zivaro
