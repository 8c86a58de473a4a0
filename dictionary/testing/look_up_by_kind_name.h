#pragma once

#include <string>
#include <string_view>

#include "dictionary/answer_text.h"
#include "dictionary/cp936.h"
#include "dictionary/dictionary.h"
#include "dictionary/special_answers.h"
#include "dictionary/utf16.h"

namespace zivaro::testing_support {

// The fast lookup with the kind given by its window name, answering in the
// order the literal reference checks: an empty text "", a text that is not
// Chinese 不是汉字, then an unknown name "". Lets the two be compared on any
// kind string.
inline std::u16string look_up_by_kind_name(const Dictionary& dictionary, std::u16string_view kind_name,
                                           std::u16string_view text)
{
    if (text.empty()) return {};
    if (!is_two_byte_gbk(utf16::code_point_at(text, 0).value)) return std::u16string(kNotChinese);
    const auto kind = lookup_kind_from_name(kind_name);
    return kind ? answer_text(dictionary, *kind, text) : std::u16string();
}

}  // namespace zivaro::testing_support
