#include "dictionary/conversion/spoken_tones.h"

#include <string_view>

namespace zivaro {

namespace {

// 一 counts among these numerals and keeps its tone: 十一, 一一, 一二三.
constexpr std::u32string_view kNumeralsBefore = U"零〇一二三四五六七八九十百千万亿两第初";
// After 一 these are digits of a number; 百, 千, 万 and 亿 are not among
// them: 一百 is yì bǎi.
constexpr std::u32string_view kDigitsAfter = U"零〇一二三四五六七八九十";

}  // namespace

SpokenTones::SpokenTones(const PinyinData& data)
    : data_(data), yi1_(data.reading_id("yi1")), yi2_(data.reading_id("yi2")), yi4_(data.reading_id("yi4")),
      yi5_(data.reading_id("yi5")), bu4_(data.reading_id("bu4")), bu2_(data.reading_id("bu2")),
      bu5_(data.reading_id("bu5"))
{}

char SpokenTones::tone_of(ReadingId reading) const
{
    const std::string_view numbered = data_.reading(reading);
    return numbered.empty() ? 0 : numbered.back();
}

// The reading of a 一 or 不 that may change, with a syllable after it.
SpokenTones::ReadingId SpokenTones::changed(char32_t before, const Syllable& current,
                                            const Syllable& after) const
{
    // The last syllable of a word (统一, 要不) keeps its tone.
    if (current.joins_word && !after.joins_word) return current.reading;
    const bool is_yi = current.character == U'一';
    if (before == after.character) {
        const ReadingId neutral = is_yi ? yi5_ : bu5_;
        return neutral == PinyinData::kNoReading ? current.reading : neutral;
    }
    if (is_yi && (kNumeralsBefore.find(before) != std::u32string_view::npos ||
                  kDigitsAfter.find(after.character) != std::u32string_view::npos)) {
        return current.reading;
    }
    const char tone = tone_of(after.reading);
    if (tone == 0) return current.reading;
    // A neutral syllable after 一 is mostly a fourth tone weakened: 一个 gè/ge.
    const bool before_falling = tone == '4' || (is_yi && tone == '5');
    const ReadingId changed = is_yi ? (before_falling ? yi2_ : yi4_) : (before_falling ? bu2_ : current.reading);
    return changed == PinyinData::kNoReading ? current.reading : changed;
}

}  // namespace zivaro
