#pragma once

#include <string>
#include <string_view>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"

namespace zivaro {

// A lookup's answer as one line of text, the form the window shows and the
// command-line tool prints as it is: each reading followed by two spaces (a
// word's syllables apart by one), each code followed by one space, the quwei
// code in four digits; "" for no text, 不是汉字 and 暂缺 as the outcome says.
std::u16string answer_text(const Dictionary& dictionary, LookupKind kind, std::u16string_view text);

// The four digits of a quwei code: 0312 for area 3, position 12.
std::u16string quwei_digits(int code);

// A quwei answer as its line: the codes of a word's characters apart by one
// space, or the outcome's text.
std::u16string quwei_text(const QuweiAnswer& answer);

}  // namespace zivaro
