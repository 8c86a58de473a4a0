#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Code page 936 (GBK) as the published code page defines it, 0x80 being the euro
// sign. Every conversion is a table lookup, so its cost per character is constant.
namespace zivaro::cp936 {

// The bytes of one character: one byte for ASCII (and for 0x80, the euro sign),
// two bytes for everything else the code page holds, the single byte '?' for a
// character it cannot encode (which includes every code point outside the BMP
// and every lone surrogate).
struct Encoded {
    std::uint8_t size;
    std::uint8_t bytes[2];

    bool is_two_byte() const { return size == 2; }
};

Encoded encode(char32_t code_point);

// The character of a two-byte sequence, or 0 when the code page defines none.
char16_t decode_pair(std::uint8_t lead, std::uint8_t trail);

// The character of a single byte below 0x81 (ASCII, or the euro sign for 0x80),
// or 0 for a byte that is a lead byte or undefined on its own (0xFF).
char16_t decode_single(std::uint8_t byte);

// True for a byte that starts a two-byte sequence (0x81 to 0xFE).
constexpr bool is_lead_byte(std::uint8_t byte)
{
    return byte >= 0x81 && byte <= 0xFE;
}

// Whole-text conversions. Decoding turns every byte sequence the code page does
// not define into U+FFFD; encoding turns every character it cannot encode into '?'.
std::u16string decode(std::string_view bytes);
void decode_append(std::string_view bytes, std::u16string& out);
std::string encode(std::u16string_view text);

}  // namespace zivaro::cp936

namespace zivaro {

// True when `c` is a character the lookup answers for: one that code page 936
// encodes in two bytes (U+0000 and everything outside the BMP are not).
bool is_two_byte_gbk(char32_t c);

}  // namespace zivaro
