#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// Small helpers for text held as UTF-16, the form in which positions and
// characters of the dictionary texts are counted.
namespace zivaro::utf16 {

constexpr bool is_high_surrogate(char16_t u) { return u >= 0xD800 && u <= 0xDBFF; }
constexpr bool is_low_surrogate(char16_t u) { return u >= 0xDC00 && u <= 0xDFFF; }

// The code point that starts at `pos` and how many code units it takes: a
// surrogate pair is one character of two units; a lone surrogate is one unit.
struct CodePoint {
    char32_t value;
    std::size_t units;
};
CodePoint code_point_at(std::u16string_view text, std::size_t pos);

void append_code_point(std::u16string& out, char32_t c);

// One UTF-8 sequence read at a byte position: complete (with its code point),
// cut off by the end of the bytes while well begun, or not UTF-8 at all.
enum class Utf8Status { Complete, Truncated, Invalid };
struct Utf8Sequence {
    Utf8Status status;
    std::size_t length;  // bytes taken when complete
    char32_t value;
};
Utf8Sequence utf8_sequence_at(std::string_view bytes, std::size_t pos);

std::u16string from_utf8(std::string_view utf8);  // invalid sequences become U+FFFD
std::string to_utf8(std::u16string_view text);     // lone surrogates become U+FFFD
void append_utf8(std::string& out, std::u16string_view text);

}  // namespace zivaro::utf16
