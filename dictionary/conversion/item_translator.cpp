#include "dictionary/conversion/item_translator.h"

#include "dictionary/answer_text.h"
#include "dictionary/special_answers.h"
#include "dictionary/utf16.h"

namespace zivaro {

namespace {

constexpr std::u16string_view kNotLookedUp = u"###";

template <class Value>
Item item_without_code(const LookupAnswer<Value>& answer)
{
    return {std::u16string(answer.outcome == AnswerOutcome::NotChinese ? kNotLookedUp : kMissing), false};
}

}  // namespace

ItemTranslator::ItemTranslator(const Dictionary& dictionary, LookupKind kind) : dictionary_(dictionary), kind_(kind) {}

Item ItemTranslator::character_item(char32_t character) const
{
    std::u16string text;
    utf16::append_code_point(text, character);
    switch (kind_) {
    case LookupKind::Pinyin: {
        const ReadingsAnswer answer = dictionary_.readings(text);
        if (!answer.found()) return item_without_code(answer);
        // A line of the pinyin file may hold a space in its reading; the item
        // has always ended there.
        const std::u16string& reading = answer.value.front().front();
        return {reading.substr(0, reading.find(u' ')), true};
    }
    case LookupKind::Wubi86:
    case LookupKind::Wubi98: {
        const CodesAnswer answer = dictionary_.codes(kind_, text);
        if (answer.found()) return {answer.value.front(), true};
        return item_without_code(answer);
    }
    case LookupKind::Quwei: {
        const QuweiAnswer answer = dictionary_.quwei(text);
        if (answer.found()) return {quwei_digits(answer.value), true};
        return item_without_code(answer);
    }
    }
    return {std::u16string(kMissing), false};
}

std::u16string ItemTranslator::reading_item(PinyinData::ReadingId reading) const
{
    return marked_reading(dictionary_.pinyin_data(), reading);
}

}  // namespace zivaro
