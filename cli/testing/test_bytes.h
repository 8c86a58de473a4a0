#pragma once

#include <string>
#include <string_view>

namespace zivaro::cli::testing {

// The bytes of a text in UTF-16, without a byte-order mark: inputs for tests.
inline std::string utf16_bytes(std::u16string_view text, bool little_endian)
{
    std::string bytes;
    for (const char16_t u : text) {
        const char high = static_cast<char>(u >> 8);
        const char low = static_cast<char>(u & 0xFF);
        bytes += little_endian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}

}  // namespace zivaro::cli::testing
