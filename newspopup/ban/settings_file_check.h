#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zivaro {

// Why `file` in `folder` must not be written, or nothing when it may be. A
// settings file is written only inside its own folder and only when that folder
// and the file are the user's: a link planted there by someone else must not
// turn a harmless setting into the overwriting of another file, least of all
// when the program runs as the superuser.
std::optional<std::string> settings_file_refusal(const std::filesystem::path& file);

// Gives the settings file `file` exactly `contents`, making its folder first
// (privately) when it is missing, unless settings_file_refusal forbids it;
// answers why it was not written. An empty path is the missing settings
// folder of a user without a home.
std::optional<std::string> write_settings_file(const std::filesystem::path& file, std::string_view contents);

}  // namespace zivaro
