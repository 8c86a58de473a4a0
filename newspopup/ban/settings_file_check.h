#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zivaro {

// Why `file` in `folder` must not be written, or nothing when it may be. A
// settings file is written only inside its own folder and only when that folder
// and the file are the user's: a link planted there by someone else must not
// turn a harmless setting into the overwriting of another file, least of all
// when the program runs as the superuser.
std::optional<std::string> settings_file_refusal(const std::filesystem::path& file);

}  // namespace zivaro
