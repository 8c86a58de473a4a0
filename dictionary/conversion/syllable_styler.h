#pragma once

#include <string>
#include <string_view>

#include "dictionary/conversion/conversion_options.h"

namespace zivaro {

// Writes a numbered pinyin syllable (lv4, as the pinyin data holds it) the
// way the reader asked for: with tone marks (lǜ), with the tone's digit
// (lv4), without tone (lü) or in zhuyin (ㄌㄩˋ). What is no syllable of
// pinyin is written as it is.
class SyllableStyler {
public:
    SyllableStyler(ToneStyle tones, ReadingScript script) : tones_(tones), script_(script) {}

    // UTF-8.
    std::string styled(std::string_view numbered) const;

private:
    ToneStyle tones_;
    ReadingScript script_;
};

}  // namespace zivaro
