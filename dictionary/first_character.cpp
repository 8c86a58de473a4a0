#include "dictionary/first_character.h"

#include "dictionary/utf16.h"

namespace zivaro {

std::u16string_view first_character(std::u16string_view text)
{
    if (text.empty()) {
        return {};
    }
    return text.substr(0, utf16::code_point_at(text, 0).units);
}

}  // namespace zivaro
