#include "dictionary/conversion/annotated_layout.h"

#include "dictionary/utf8.h"

namespace zivaro {

void AnnotatedLayout::put(std::span<const ReadCharacter> characters, std::string& out)
{
    for (const ReadCharacter& character : characters) put_character(character, out);
}

void AnnotatedLayout::put_character(const ReadCharacter& character, std::string& out) const
{
    const std::string_view styled = readings_.styled(character.reading);
    utf8::append_code_point(out, character.character);
    if (styled.empty()) return;
    out.push_back('(');
    out += styled;
    out.push_back(')');
}

}  // namespace zivaro
