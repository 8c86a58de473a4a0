#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace zivaro::cli {

// The reason of the last failed system call, in the system's words ("No such
// file or directory"); `fallback` when it left none.
std::string system_reason(const char* fallback);

// Why a file could not be read, found without opening it: missing, a folder,
// or not readable by us. A pipe or a device is never opened twice, since
// whatever a check's open took from it would be lost.
std::optional<std::string> input_file_problem(const std::filesystem::path& path);

// Opens a file for reading. On failure answers why; a folder is refused at
// once, since opening one succeeds and only reading it fails.
std::optional<std::string> open_input_file(const std::filesystem::path& path, std::ifstream& file);

}  // namespace zivaro::cli
