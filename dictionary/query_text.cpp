#include "dictionary/query_text.h"

#include "dictionary/utf16.h"

namespace zivaro {

std::u16string_view trim_spaces(std::u16string_view text)
{
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

std::u16string_view first_character(std::u16string_view text)
{
    if (text.empty()) {
        return {};
    }
    return text.substr(0, utf16::code_point_at(text, 0).units);
}

}  // namespace zivaro
