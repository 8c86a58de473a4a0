#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

namespace zivaro {

// Reads a whole regular file of at most `largest` bytes into `bytes`. On
// failure answers why, in the system's words ("No such file or directory",
// "Is a directory", "File too large"); devices and pipes are refused, since
// reading one might never end.
std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::string& bytes,
                                           std::uintmax_t largest = std::numeric_limits<std::uintmax_t>::max());

}  // namespace zivaro
