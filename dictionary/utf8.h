#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8, the encoding of command lines, sources and most text files, to and
// from the UTF-16 the program works in.
namespace zivaro::utf8 {

// One UTF-8 sequence read at a byte position: complete (with its code point),
// cut off by the end of the bytes while well begun, or not UTF-8 at all.
enum class Status { Complete, Truncated, Invalid };
struct Sequence {
    Status status;
    std::size_t length;  // bytes taken when complete
    char32_t value;
};
Sequence sequence_at(std::string_view bytes, std::size_t pos);

std::u16string decode(std::string_view bytes);  // invalid sequences become U+FFFD
std::string encode(std::u16string_view text);   // lone surrogates become U+FFFD
void append_encoded(std::string& out, std::u16string_view text);
// One code point; a surrogate becomes U+FFFD, as in encode.
void append_code_point(std::string& out, char32_t c);
// The same into `out`, which has room for 4 bytes; answers how many it wrote.
// Inline: the output forms write a character this way at every step.
inline std::size_t write_code_point(char* out, char32_t c)
{
    if ((c >= 0xD800 && c <= 0xDFFF) || c > 0x10FFFF) c = 0xFFFD;
    if (c < 0x80) {
        out[0] = static_cast<char>(c);
        return 1;
    }
    if (c < 0x800) {
        out[0] = static_cast<char>(0xC0 | (c >> 6));
        out[1] = static_cast<char>(0x80 | (c & 0x3F));
        return 2;
    }
    if (c < 0x10000) {
        out[0] = static_cast<char>(0xE0 | (c >> 12));
        out[1] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out[2] = static_cast<char>(0x80 | (c & 0x3F));
        return 3;
    }
    out[0] = static_cast<char>(0xF0 | (c >> 18));
    out[1] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out[2] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out[3] = static_cast<char>(0x80 | (c & 0x3F));
    return 4;
}

}  // namespace zivaro::utf8
