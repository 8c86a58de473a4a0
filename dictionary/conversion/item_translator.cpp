#include "dictionary/conversion/item_translator.h"

#include "dictionary/answer_text.h"
#include "dictionary/cp936.h"
#include "dictionary/special_answers.h"
#include "dictionary/tone_marks.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro {

namespace {
constexpr std::u16string_view kNotLookedUp = u"###";
}  // namespace

ItemTranslator::ItemTranslator(const Dictionary& dictionary, const ReadOptions& options)
    : dictionary_(dictionary), kind_(options.kind), styled_(options.styled()), styler_(options.tones, options.script)
{}

Item ItemTranslator::character_item(char32_t character) const
{
    if (!is_two_byte_gbk(character)) return {std::u16string(kNotLookedUp), false};
    std::u16string text;
    utf16::append_code_point(text, character);
    switch (kind_) {
    case LookupKind::Pinyin: {
        const ReadingsAnswer answer = dictionary_.readings(text);
        if (!answer.found()) break;
        // A line of the pinyin file may hold a space in its reading; the item
        // has always ended there.
        const std::u16string& reading = answer.value.front().front();
        const std::u16string first = reading.substr(0, reading.find(u' '));
        if (!styled_) return {first, true};
        const std::string numbered = numbered_syllable(first);
        return {numbered.empty() ? first : utf8::decode(styler_.styled(numbered)), true};
    }
    case LookupKind::Wubi86:
    case LookupKind::Wubi98: {
        const CodesAnswer answer = dictionary_.codes(kind_, text);
        if (answer.found()) return {answer.value.front(), true};
        break;
    }
    case LookupKind::Quwei: {
        const QuweiAnswer answer = dictionary_.quwei(text);
        if (answer.found()) return {quwei_digits(answer.value), true};
        break;
    }
    }
    return {std::u16string(kMissing), false};
}

std::u16string ItemTranslator::reading_item(PinyinData::ReadingId reading) const
{
    if (!styled_) return marked_reading(dictionary_.pinyin_data(), reading);
    return utf8::decode(styler_.styled(dictionary_.pinyin_data().reading(reading)));
}

}  // namespace zivaro
