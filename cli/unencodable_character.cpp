#include "cli/unencodable_character.h"

#include <cstdio>

#include "dictionary/cp936.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

std::optional<UnencodableCharacter> first_unencodable_in_gbk(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] < 0x80) continue;
        const char32_t character = utf16::code_point_at(text, i).value;
        const cp936::Encoded encoded = cp936::encode(character);
        // '?' is what the code page gives for what it lacks.
        if (encoded.size == 1 && encoded.bytes[0] == '?') return UnencodableCharacter{character, i};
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
