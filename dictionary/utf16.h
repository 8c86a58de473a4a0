#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small helpers for text held as UTF-16, the form in which positions and
// characters of the dictionary texts are counted.
namespace zivaro::utf16 {

constexpr bool is_high_surrogate(char16_t u)
{
    return u >= 0xD800 && u <= 0xDBFF;
}
constexpr bool is_low_surrogate(char16_t u)
{
    return u >= 0xDC00 && u <= 0xDFFF;
}

// The code point that starts at `pos` and how many code units it takes: a
// surrogate pair is one character of two units; a lone surrogate is one unit.
struct CodePoint {
    char32_t value;
    std::size_t units;
};
CodePoint code_point_at(std::u16string_view text, std::size_t pos);

void append_code_point(std::u16string& out, char32_t c);

}  // namespace zivaro::utf16
