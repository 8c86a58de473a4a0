#pragma once

#include <span>
#include <string_view>

#include "dictionary/conversion/output_buffer.h"
#include "dictionary/pinyin_data.h"

namespace zivaro {

// One character of a text as a form writes it: its reading (kNoReading for
// none) and where it stands among the words.
struct ReadCharacter {
    char32_t character = 0;
    PinyinData::ReadingId reading = PinyinData::kNoReading;
    bool joins_word = false;  // a word's second or later syllable
    bool proper = false;      // begins a word of a proper noun (西安, 北京 大学, a surname, a given name)
};

// How a form lays the characters of a text out, in UTF-8 onto `out`. They
// come in runs, so that a layout is called per run rather than per character.
class FormLayout {
public:
    virtual ~FormLayout() = default;
    virtual void put(std::span<const ReadCharacter> characters, OutputBuffer& out) = 0;
    virtual void line_end(std::string_view line_end, OutputBuffer& out) = 0;
};

}  // namespace zivaro
