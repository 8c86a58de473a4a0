#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zivaro {

// Gives `file` exactly `contents`, or leaves it as it was: the new text goes to
// a temporary file in the same folder, reaches the disk, and then takes the
// old file's place in one step. A symbolic link is followed, so the file it
// points to is the one replaced. When the file could not be replaced, answers
// why in the system's words.
std::optional<std::string> replace_file_contents(const std::filesystem::path& file, std::string_view contents);

// The same for a file that is no link, in the system's own calls.
std::optional<std::string> replace_regular_file_contents(const std::filesystem::path& file,
                                                         std::string_view contents);

}  // namespace zivaro
