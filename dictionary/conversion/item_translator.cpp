#include "dictionary/conversion/item_translator.h"

#include "dictionary/cp936.h"
#include "dictionary/special_answers.h"
#include "dictionary/utf16.h"

namespace zivaro {

namespace {
constexpr std::u16string_view kNotLookedUp = u"###";
}  // namespace

ItemTranslator::ItemTranslator(const Dictionary& dictionary, LookupKind kind) : dictionary_(dictionary), kind_(kind) {}

Item ItemTranslator::character_item(char32_t character) const
{
    if (!is_two_byte_gbk(character)) return {std::u16string(kNotLookedUp), false};
    std::u16string text;
    utf16::append_code_point(text, character);
    const std::u16string answer = dictionary_.look_up(kind_, text);
    if (answer == kMissing) return {answer, false};
    return {answer.substr(0, answer.find(u' ')), true};
}

std::u16string ItemTranslator::reading_item(PinyinData::ReadingId reading) const
{
    return marked_reading(dictionary_.pinyin_data(), reading);
}

}  // namespace zivaro
