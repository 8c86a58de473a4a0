#pragma once

#include "dictionary/pinyin_data.h"

namespace zivaro {

// The tones 一 and 不 are spoken with, which depend on the syllable after
// them: 一 is yí before a fourth tone (一个), yì before the others (一起),
// 不 bú before a fourth tone (不对); both are neutral between a doubled word
// (看一看, 好不好). 一 keeps yī counting or ending a word (第一, 十一, 统一).
class SpokenTones {
public:
    using ReadingId = PinyinData::ReadingId;

    // A character as the rule sees it: what it is, its reading, and whether it
    // continues the word of the character before it.
    struct Syllable {
        char32_t character = 0;
        ReadingId reading = PinyinData::kNoReading;
        bool joins_word = false;
    };

    explicit SpokenTones(const PinyinData& data);

    // The reading `current` is spoken with, after the character `before` and
    // before `after` (character 0 where nothing stands). Most characters are
    // neither 一 nor 不: they are answered without a call.
    ReadingId spoken(char32_t before, const Syllable& current, const Syllable& after) const
    {
        if (!may_change(current.character, current.reading) || after.reading == PinyinData::kNoReading) {
            return current.reading;
        }
        return changed(before, current, after);
    }

    // Whether `character` read `reading` may change by the syllable after it.
    bool may_change(char32_t character, ReadingId reading) const
    {
        return (character == U'一' && reading == yi1_) || (character == U'不' && reading == bu4_);
    }

private:
    ReadingId changed(char32_t before, const Syllable& current, const Syllable& after) const;
    char tone_of(ReadingId reading) const;

    const PinyinData& data_;
    ReadingId yi1_, yi2_, yi4_, yi5_, bu4_, bu2_, bu5_;
};

}  // namespace zivaro
