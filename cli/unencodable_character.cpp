#include "cli/unencodable_character.h"

#include <cstdio>

#include "dictionary/cp936.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

std::optional<UnencodableCharacter> append_in_gbk(std::u16string_view text, std::string& out)
{
    out.reserve(out.size() + 2 * text.size());
    for (std::size_t i = 0; i < text.size();) {
        if (text[i] < 0x80) {
            out.push_back(static_cast<char>(text[i++]));
            continue;
        }
        const utf16::CodePoint point = utf16::code_point_at(text, i);
        const cp936::Encoded encoded = cp936::encode(point.value);
        // '?' is what the code page gives for what it lacks.
        if (encoded.size == 1 && encoded.bytes[0] == '?') return UnencodableCharacter{point.value, i};
        out.append(reinterpret_cast<const char*>(encoded.bytes), encoded.size);
        i += point.units;
    }
    return std::nullopt;
}

std::string describe_character(char32_t character)
{
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(character));
    const bool printable = character >= 0x20 && (character < 0xD800 || character > 0xDFFF);
    if (!printable) return code;
    std::u16string units;
    utf16::append_code_point(units, character);
    return std::string(code) + " (" + utf8::encode(units) + ")";
}

}  // namespace zivaro::cli
