#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/indexed_text.h"

namespace zivaro {

// The searches behind the letter, syllable and character buttons, made afresh
// on the pinyin text at every click. Lines of that text read syllable, tone
// digit, "=", characters ("ba1=八 巴"), each between two "^".

// The distinct syllables of the lines that begin with `letter`, in the order of
// their first line, at most `limit` of them. Only the stretch from the first to
// the last such line is read.
std::vector<std::u16string> syllables_of_letter(const IndexedText& pinyin, char16_t letter, std::size_t limit);

struct ToneCharacter {
    std::u16string character;
    int tone;  // 1-4, 5 for the neutral tone
};

// The characters of the syllable's first line for each tone, tone 1 first, spaces
// skipped and duplicates kept, at most `limit` of them.
std::vector<ToneCharacter> characters_of_syllable(const IndexedText& pinyin, std::u16string_view syllable,
                                                  std::size_t limit);

inline constexpr int kToneCount = 5;

}  // namespace zivaro
