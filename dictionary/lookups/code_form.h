#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dictionary/answer_kinds.h"

namespace zivaro {

// The forms of the codes a character is found by, as typed.

// A Wubi code: 1 to 4 keys a-y (z is no key of either layout).
bool is_wubi_code(std::u16string_view code);

// A Wubi code as typed, in either case; the code in lower case, or nothing
// when it is none.
std::optional<std::u16string> typed_wubi_code(std::u16string_view code);

// A pinyin syllable as typed, in the dictionary's spelling: lower case, ü
// written v.
struct TypedSyllable {
    std::u16string syllable;
    int tone = 0;  // 1-5 when a tone digit was typed, else 0 for every tone
};

// Latin letters, any case, ü typed as ü, v or u:, then at most one tone digit
// 1-5: "zhong", "zhong1", "lü", "lv4". Whether the syllable exists is the
// dictionary's to say.
std::optional<TypedSyllable> typed_syllable(std::u16string_view code);

// A quwei code: four digits, area and position each 01-94.
std::optional<int> typed_quwei(std::u16string_view code);

// Whether `code` is typed in `form` (one of the three above).
bool has_code_form(TypedCodeForm form, std::u16string_view code);

}  // namespace zivaro
