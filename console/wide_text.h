#pragma once

#include <string>
#include <string_view>

namespace zivaro::console {

// Windows' UTF-16 text and UTF-8, each way; what cannot be converted (a lone
// surrogate, a byte that starts no character) becomes U+FFFD.
std::string utf8_from_wide(std::wstring_view text);
std::wstring wide_from_utf8(std::string_view text);

}  // namespace zivaro::console
