#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zivaro {

// Paths made from UTF-8 text and told as UTF-8 text, whatever the system's
// code page: on Windows a path made from a plain string would read its bytes
// in the ANSI code page, and 文本.txt would name another file.
std::filesystem::path path_from_utf8(std::string_view text);
std::string utf8_of(const std::filesystem::path& path);

}  // namespace zivaro
