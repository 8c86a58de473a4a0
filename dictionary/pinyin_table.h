#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/indexed_text.h"

namespace zivaro {

inline constexpr int kToneCount = 5;  // four tones and the neutral one, numbered 1-5

// A character as the browser shows it under a syllable: with the tone of that
// reading.
struct ToneCharacter {
    std::u16string character;
    int tone;  // 1-4, 5 for the neutral tone
};

// The pinyin dictionary: lines of syllable, tone digit, "=", characters
// ("ba1=八 巴"), sorted by syllable. Answers the readings of a character and
// the browser's questions, searching the text afresh each time.
class PinyinTable {
public:
    PinyinTable() = default;
    explicit PinyinTable(std::u16string text);

    bool empty() const { return text_.empty(); }

    // Every line on which `text` stands gives its reading, tone-marked, in the
    // order of the lines; none when no line holds the text.
    std::vector<std::u16string> readings(std::u16string_view text) const;

    // The distinct syllables of the lines that begin with `letter`, in the order
    // of their first line, at most `limit` of them.
    std::vector<std::u16string> syllables_of_letter(char16_t letter, std::size_t limit) const;

    // The characters of the syllable's first line for each tone, tone 1 first,
    // spaces skipped and duplicates kept, at most `limit` of them.
    std::vector<ToneCharacter> characters_of_syllable(std::u16string_view syllable, std::size_t limit) const;

private:
    std::u16string_view letter_block(char16_t letter) const;

    IndexedText text_;
};

}  // namespace zivaro
