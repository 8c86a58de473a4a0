// The fast lookup, tone marks and conversion against their word-for-word
// readings, with dictionary texts and arguments both taken from the input: any
// difference is a crash. A sixth text, read as a table of ranked readings and
// words, makes the compiled pinyin data both sides use, with a few Han
// characters beyond code page 936.

#include <string>
#include <vector>

#include "dictionary/answer_text.h"
#include "dictionary/beyond_gbk_data_builder.h"
#include "dictionary/dictionary.h"
#include "dictionary/pinyin_data_builder.h"
#include "dictionary/testing/fuzz_input.h"
#include "dictionary/testing/convert_whole.h"
#include "dictionary/testing/literal_lookup.h"
#include "dictionary/testing/look_up_by_kind_name.h"
#include "dictionary/tone_marks.h"
#include "dictionary/utf8.h"

namespace {

using namespace zivaro;

// The characters of the table: some of the fuzz alphabet's, and those the
// context rules look at.
constexpr std::u16string_view kHanzi = u"中国好重字长过来去地很上";
const char* const kReadings[] = {"zhong1", "zhong4", "guo2", "guo4",   "guo5",   "lai2", "lai5",  "qu4",
                                 "qu5",    "de5",    "di4",  "chang2", "zhang3", "hao3", "shang4"};

// Reads the table off a text, unit by unit: each unit picks a character or
// a reading, and a unit of its own closes an entry; an entry of one character
// is its ranked readings, one of several characters a word.
void draw_table(std::u16string_view text, PinyinDataBuilder& builder, literal::DictionaryTexts& texts)
{
    std::u16string entry;
    std::vector<std::string> readings;
    const auto close = [&] {
        if (entry.size() == 1 && !readings.empty()) {
            builder.add_character(entry[0], readings);
            texts.ranked.try_emplace(entry[0], readings);
        } else if (entry.size() >= 2 && readings.size() >= entry.size()) {
            readings.resize(entry.size());
            builder.add_word(entry, readings);
            texts.words.try_emplace(entry, readings);
        }
        entry.clear();
        readings.clear();
    };
    for (char16_t unit : text) {
        const std::size_t pick = unit % 40;
        if (pick < kHanzi.size()) {
            entry.push_back(kHanzi[pick]);
        } else if (pick < kHanzi.size() + std::size(kReadings) && readings.size() < 15) {
            readings.emplace_back(kReadings[pick - kHanzi.size()]);
        } else {
            close();
        }
    }
    close();
}

// The same few Han characters beyond code page 936 on both sides.
BeyondGbkData beyond_gbk_data(literal::DictionaryTexts& texts)
{
    BeyondGbkDataBuilder builder;
    builder.add(LookupKind::Pinyin, U'㐀', {"qiu1"});
    builder.add(LookupKind::Wubi86, U'㐀', {"gjgg"});
    builder.add(LookupKind::Pinyin, U'\U00020000', {"he1", "zhong4"});
    texts.beyond_gbk[u"拼音"] = {{U'㐀', {"qiu1"}}, {U'\U00020000', {"he1", "zhong4"}}};
    texts.beyond_gbk[u"86五笔"] = {{U'㐀', {"gjgg"}}};
    BeyondGbkData data;
    fuzzing::require(data.adopt(builder.build()));
    return data;
}

// The engine writes UTF-8, which has no lone surrogate: one kept from the
// text comes out as U+FFFD, so the literal rule's text is compared as written.
std::u16string as_written_in_utf8(const std::u16string& text)
{
    return utf8::decode(utf8::encode(text));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using fuzzing::require;
    const auto texts = fuzzing::texts_from(data, size, 6);
    const literal::DictionaryTexts literal_texts = literal::plain_texts(texts[0], texts[1], texts[2]);
    const Dictionary fast(texts[0], texts[1], texts[2]);
    const std::u16string& text = texts[3];
    for (LookupKind kind : kAllLookupKinds) {
        const std::u16string_view name = lookup_kind_name(kind);
        require(testing_support::look_up_by_kind_name(fast, name, text) == literal::look_up(literal_texts, name, text));
        const bool keep = texts[4].size() % 2 == 1;
        require(testing_support::convert_whole(fast, {.read = {kind}, .segment = {}, .layout = {keep}}, texts[4]) ==
                as_written_in_utf8(literal::convert_lines(literal_texts, name, texts[4], true, keep)));
    }
    require(mark_tones(texts[2]) == literal::mark_tones(texts[2]));

    if (texts[5].empty()) return 0;
    PinyinDataBuilder builder;
    literal::DictionaryTexts with_words = literal_texts;
    with_words.has_pinyin_data = true;
    draw_table(texts[5], builder, with_words);
    PinyinData compiled;
    require(compiled.adopt(builder.build()));
    const Dictionary fast_with_words(texts[0], texts[1], texts[2], std::move(compiled), beyond_gbk_data(with_words));
    for (LookupKind kind : kAllLookupKinds) {
        require(answer_text(fast_with_words, kind, text) == literal::look_up(with_words, lookup_kind_name(kind), text));
    }
    for (const bool by_words : {true, false}) {
        const bool keep = texts[3].size() % 2 == 1;
        require(testing_support::convert_whole(fast_with_words, {.read = {}, .segment = {by_words}, .layout = {keep}}, texts[4]) ==
                as_written_in_utf8(literal::convert_lines(with_words, u"拼音", texts[4], by_words, keep)));
    }
    return 0;
}
