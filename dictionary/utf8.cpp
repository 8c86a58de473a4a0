#include "dictionary/utf8.h"

#include "dictionary/utf16.h"

namespace zivaro::utf8 {

Sequence sequence_at(std::string_view bytes, std::size_t pos)
{
    const auto lead = static_cast<unsigned char>(bytes[pos]);
    if (lead < 0x80) return {Status::Complete, 1, lead};
    std::size_t length = 0;
    char32_t value = 0;
    char32_t smallest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1Fu, smallest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, value = lead & 0x0Fu, smallest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07u, smallest = 0x10000;
    } else {
        return {Status::Invalid, 0, 0};
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (pos + k >= bytes.size()) return {Status::Truncated, 0, 0};
        const auto b = static_cast<unsigned char>(bytes[pos + k]);
        if ((b & 0xC0) != 0x80) return {Status::Invalid, 0, 0};
        value = (value << 6) | (b & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if (value < smallest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) {
        return {Status::Invalid, 0, 0};
    }
    return {Status::Complete, length, value};
}

std::u16string decode(std::string_view bytes)
{
    std::u16string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const Sequence seq = sequence_at(bytes, i);
        if (seq.status == Status::Complete) {
            utf16::append_code_point(out, seq.value);
            i += seq.length;
        } else {
            out.push_back(u'\uFFFD');
            ++i;
        }
    }
    return out;
}

void append_encoded(std::string& out, std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto [c, units] = utf16::code_point_at(text, i);
        i += units;
        append_code_point(out, c);
    }
}

std::string encode(std::u16string_view text)
{
    std::string out;
    out.reserve(text.size() * 3);
    append_encoded(out, text);
    return out;
}

void append_code_point(std::string& out, char32_t c)
{
    char bytes[4];
    out.append(bytes, write_code_point(bytes, c));
}

}  // namespace zivaro::utf8
