#include "dictionary/conversion/annotated_layout.h"

#include "dictionary/utf8.h"

namespace zivaro {

void AnnotatedLayout::put(const ReadCharacter& character, std::string& out)
{
    utf8::append_code_point(out, character.character);
    if (character.styled.empty()) return;
    out.push_back('(');
    out += character.styled;
    out.push_back(')');
}

}  // namespace zivaro
