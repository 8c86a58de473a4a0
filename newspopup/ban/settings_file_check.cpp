#include "newspopup/ban/settings_file_check.h"

#include <sys/stat.h>
#include <unistd.h>

#include "newspopup/ban/replace_file.h"

namespace zivaro {
namespace {

namespace fs = std::filesystem;

bool owned_by_someone_else(const struct stat& status)
{
    return status.st_uid != ::geteuid();
}

// The settings folder of an installed copy may not exist yet; like every
// folder of the user's configuration it is made private (0700). A failure
// shows when the file is written.
void make_private_folders(const fs::path& folder)
{
    std::error_code error;
    if (folder.empty() || fs::exists(folder, error)) return;
    make_private_folders(folder.parent_path());
    ::mkdir(folder.c_str(), 0700);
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

std::optional<std::string> write_settings_file(const fs::path& file, std::string_view contents)
{
    if (file.empty()) return "there is no settings folder: neither HOME nor the user database names a home folder";
    make_private_folders(file.parent_path());
    if (auto refusal = settings_file_refusal(file)) return refusal;
    return replace_file_contents(file, contents);
}

}  // namespace zivaro
