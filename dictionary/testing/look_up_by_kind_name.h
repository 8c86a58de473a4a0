#pragma once

#include <string>
#include <string_view>

#include "dictionary/answer_text.h"
#include "dictionary/dictionary.h"
#include "dictionary/han_character.h"
#include "dictionary/special_answers.h"
#include "dictionary/utf16.h"

namespace zivaro::testing_support {

// The fast lookup with the kind given by its window name, answering in the
// order the literal reference checks: an empty text "", then the kind's
// answer, then for an unknown name 不是汉字 when the text is not a Han
// character and "" when it is. Lets the two be compared on any kind string.
inline std::u16string look_up_by_kind_name(const Dictionary& dictionary, std::u16string_view kind_name,
                                           std::u16string_view text)
{
    if (text.empty()) return {};
    if (const auto kind = lookup_kind_from_name(kind_name)) return answer_text(dictionary, *kind, text);
    return is_han_character(utf16::code_point_at(text, 0).value) ? std::u16string() : std::u16string(kNotChinese);
}

}  // namespace zivaro::testing_support
