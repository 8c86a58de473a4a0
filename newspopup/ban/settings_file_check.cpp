#include "newspopup/ban/settings_file_check.h"

#include "dictionary/utf8_path.h"
#include "newspopup/ban/file_owner.h"
#include "newspopup/ban/private_folder.h"
#include "newspopup/ban/replace_file.h"

namespace zivaro {

namespace fs = std::filesystem;

namespace {

// A link on the way to the settings folder that someone else made would let
// them choose where the settings land: in a folder of theirs, or for the
// superuser with another user's HOME, anywhere.
std::optional<std::string> foreign_link_on_the_way(const fs::path& folder)
{
    fs::path way;
    for (const fs::path& part : folder) {
        way /= part;
        if (is_link_of_someone_else(way)) {
            return "the settings folder " + utf8_of(folder) + " lies behind " + utf8_of(way) +
                   ", a link of another user";
        }
    }
    return std::nullopt;
}

// The settings folder of an installed copy may not exist yet; like every
// folder of the user's configuration it is made private, and only inside a
// folder of the user's own: the superuser started with another user's HOME
// must not leave that user a ~/.config of the superuser's. A failure to make
// it shows when the file is written.
std::optional<std::string> make_private_folders(const fs::path& folder)
{
    std::error_code error;
    if (folder.empty() || fs::exists(fs::symlink_status(folder, error))) return std::nullopt;
    const fs::path parent = folder.has_parent_path() ? folder.parent_path() : fs::path(".");
    if (auto problem = make_private_folders(folder.parent_path())) return problem;
    if (belongs_to_someone_else(parent)) {
        return "the folder " + utf8_of(folder) + " is missing and is not made in " + utf8_of(parent) +
               ", which belongs to another user";
    }
    make_private_folder(folder);
    return std::nullopt;
}

}  // namespace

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

std::optional<std::string> write_settings_file(const fs::path& file, std::string_view contents)
{
    if (file.empty()) return "there is no settings folder: neither HOME nor the user database names a home folder";
    if (auto refusal = foreign_link_on_the_way(file.parent_path())) return refusal;
    if (auto refusal = make_private_folders(file.parent_path())) return refusal;
    if (auto refusal = settings_file_refusal(file)) return refusal;
    return replace_file_contents(file, contents);
}

}  // namespace zivaro
