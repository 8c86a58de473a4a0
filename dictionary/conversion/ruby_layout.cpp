#include "dictionary/conversion/ruby_layout.h"

#include "dictionary/utf8.h"

namespace zivaro {

namespace {

// The characters HTML gives a meaning to, in text and in attribute values.
void append_escaped(std::string& out, char32_t character)
{
    switch (character) {
    case U'&': out += "&amp;"; return;
    case U'<': out += "&lt;"; return;
    case U'>': out += "&gt;"; return;
    case U'"': out += "&quot;"; return;
    case U'\'': out += "&#39;"; return;
    default: utf8::append_code_point(out, character);
    }
}

}  // namespace

void RubyLayout::put(std::span<const ReadCharacter> characters, std::string& out)
{
    for (const ReadCharacter& character : characters) put_character(character, out);
}

void RubyLayout::put_character(const ReadCharacter& character, std::string& out) const
{
    const std::string_view styled = readings_.styled(character.reading);
    if (styled.empty()) {
        append_escaped(out, character.character);
        return;
    }
    out += "<ruby>";
    utf8::append_code_point(out, character.character);
    out += "<rt>";
    out += styled;  // letters and tone marks only: nothing to escape
    out += "</rt></ruby>";
}

}  // namespace zivaro
