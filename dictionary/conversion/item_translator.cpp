/*
 * Turns one character into its item by asking the dictionary for what the lookup kind's answer
 * holds: readings, codes or quwei digits. A reading is cut at its first space and, when a style is
 * asked for, restyled from its numbered form. A found answer gives an item with has_code set; a
 * failed one gives a marker without a code. A reading id the words decided is turned into text the
 * same way.
 */
#include "dictionary/conversion/item_translator.h"

#include "dictionary/answer_text.h"
#include "dictionary/special_answers.h"
#include "dictionary/tone_marks.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro {

namespace {

constexpr std::u16string_view kNotLookedUp = u"###";

template <class Value>
Item item_without_code(const LookupAnswer<Value>& answer)
{
    // Only the NotChinese outcome gives "###"; every other failure gives kMissing.
    return {std::u16string(answer.outcome == AnswerOutcome::NotChinese ? kNotLookedUp : kMissing), false};
}

}  // namespace

ItemTranslator::ItemTranslator(const Dictionary& dictionary, const ReadOptions& options)
    : dictionary_(dictionary), kind_(options.kind), value_(answer_kind(options.kind).value), styled_(options.styled()),
      styler_(options.tones, options.script)
{}

Item ItemTranslator::character_item(char32_t character) const
{
    std::u16string text;
    utf16::append_code_point(text, character);
    switch (value_) {
    case AnswerValue::Readings: {
        const ReadingsAnswer answer = dictionary_.readings(text);
        if (!answer.found()) return item_without_code(answer);
        // A line of the pinyin file may hold a space in its reading; the item
        // has always ended there.
        const std::u16string& reading = answer.value.front().front();
        // When there is no space, find returns npos and substr keeps the whole reading.
        const std::u16string first = reading.substr(0, reading.find(u' '));
        if (!styled_) return {first, true};
        const std::string numbered = numbered_syllable(first);
        // A reading that numbered_syllable cannot parse gives an empty string and is written
        // unstyled.
        return {numbered.empty() ? first : utf8::decode(styler_.styled(numbered)), true};
    }
    case AnswerValue::Codes: {
        const CodesAnswer answer = dictionary_.codes(kind_, text);
        if (answer.found()) return {answer.value.front(), true};
        return item_without_code(answer);
    }
    case AnswerValue::Quwei: {
        const QuweiAnswer answer = dictionary_.quwei(text);
        if (answer.found()) return {quwei_digits(answer.value.front()), true};
        return item_without_code(answer);
    }
    }
    // Reached only if value_ holds none of the three enumerators above.
    return {std::u16string(kMissing), false};
}

std::u16string ItemTranslator::reading_item(PinyinData::ReadingId reading) const
{
    // Unstyled, a decided reading is written with tone marks through marked_reading.
    if (!styled_) return marked_reading(dictionary_.pinyin_data(), reading);
    return utf8::decode(styler_.styled(dictionary_.pinyin_data().reading(reading)));
}

}  // namespace zivaro
