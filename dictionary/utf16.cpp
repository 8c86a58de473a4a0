#include "dictionary/utf16.h"

namespace zivaro::utf16 {

CodePoint code_point_at(std::u16string_view text, std::size_t pos)
{
    const char16_t unit = text[pos];
    if (is_high_surrogate(unit) && pos + 1 < text.size() && is_low_surrogate(text[pos + 1])) {
        const char32_t value =
            0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (static_cast<char32_t>(text[pos + 1]) - 0xDC00);
        return {value, 2};
    }
    return {unit, 1};
}

void append_code_point(std::u16string& out, char32_t c)
{
    if (c < 0x10000) {
        out.push_back(static_cast<char16_t>(c));
    } else {
        c -= 0x10000;
        out.push_back(static_cast<char16_t>(0xD800 + (c >> 10)));
        out.push_back(static_cast<char16_t>(0xDC00 + (c & 0x3FF)));
    }
}

}  // namespace zivaro::utf16
