#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zivaro::cli {

// A character that code page 936 cannot hold, found in a decoded text.
struct UnencodableCharacter {
    char32_t character;  // a lone surrogate stands for itself
    std::size_t index;   // of its first code unit
};

// Appends `text` to `out` in code page 936 up to the first character the code
// page cannot hold, and answers that character; nothing when it holds them all.
std::optional<UnencodableCharacter> append_in_gbk(std::u16string_view text, std::string& out);

// "U+1F600 (😀)", for messages in UTF-8.
std::string describe_character(char32_t character);

}  // namespace zivaro::cli
