#include "dictionary/trim_spaces.h"

namespace zivaro {

std::u16string_view trim_spaces(std::u16string_view text)
{
    const auto first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

}  // namespace zivaro
