#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace zivaro::cli {

// The reason of the last failed system call, in the system's words ("No such
// file or directory"); `fallback` when it left none.
std::string system_reason(const char* fallback);

// Opens a file for reading. On failure answers why; a folder is refused at
// once, since opening one succeeds and only reading it fails.
std::optional<std::string> open_input_file(const std::filesystem::path& path, std::ifstream& file);

}  // namespace zivaro::cli
