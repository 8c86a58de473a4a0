/*
 * Tests TextConverter on two small dictionaries: one from plain tables, and one with compiled
 * pinyin data holding two words. Fixed cases check line ends, ASCII and full-width spaces, lone
 * CRs and surrogates, readings too long for a slot, segmentation by words and kept non-Chinese
 * text. A randomised test cuts texts into pieces at random, including between CR and LF and inside
 * surrogate pairs. It expects exactly what the literal rule writes for the whole text.
 */
#include "dictionary/conversion/text_converter.h"

#include <gtest/gtest.h>

#include <random>

#include "dictionary/pinyin_data_builder.h"
#include "dictionary/testing/literal_lookup.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

constexpr std::u16string_view kWubi86 = u"^中 k khk^国 l^";
constexpr std::u16string_view kWubi98 = u"^中 kh^";
// 长 has a reading too long to be kept inline.
constexpr std::u16string_view kPinyin = u"^zhong1=中^zhong4=中^guo2=国^xing2=行^hang2=行^yin2=银^changchangchang2=长^^";

Dictionary small_dictionary()
{
    return Dictionary(std::u16string(kWubi86), std::u16string(kWubi98), std::u16string(kPinyin));
}

// The same with compiled pinyin data: 行 reads xing2 alone, hang2 in 银行,
// and 中国 is a word. `texts` gets the same table, for the literal rule.
Dictionary small_dictionary_with_words(literal::DictionaryTexts* texts = nullptr)
{
    // 行 lists xing2 first, so it reads xing2 alone and hang2 only within the word 银行.
    const std::pair<char16_t, std::vector<std::string>> characters[] = {
        {u'中', {"zhong1", "zhong4"}}, {u'国', {"guo2"}}, {u'行', {"xing2", "hang2"}}, {u'银', {"yin2"}}};
    const std::pair<std::u16string, std::vector<std::string>> words[] = {{u"银行", {"yin2", "hang2"}},
                                                                         {u"中国", {"zhong1", "guo2"}}};
    PinyinDataBuilder builder;
    for (const auto& [character, readings] : characters) builder.add_character(character, readings);
    for (const auto& [word, readings] : words) builder.add_word(word, readings);
    // Fills `texts` from the same arrays the builder gets, so the literal rule and the converter
    // see one table.
    if (texts != nullptr) {
        *texts = literal::plain_texts(std::u16string(kWubi86), std::u16string(kWubi98), std::u16string(kPinyin));
        texts->has_pinyin_data = true;
        for (const auto& [character, readings] : characters) texts->ranked[character] = readings;
        for (const auto& [word, readings] : words) texts->words[word] = readings;
    }
    PinyinData data;
    data.adopt(builder.build());
    return Dictionary(std::u16string(kWubi86), std::u16string(kWubi98), std::u16string(kPinyin), std::move(data));
}

// finish comes before output, so that a CR or high surrogate held at the end is written. Clearing
// the output lets the same converter take the next text.
std::string convert_whole(TextConverter& converter, std::u16string_view text)
{
    converter.feed(text);
    converter.finish();
    std::string out(converter.output());
    converter.clear_output();
    return out;
}

TEST(TextConverter, GivesOneItemPerCharacterAndKeepsTheLineEnds)
{
    const Dictionary d = small_dictionary();
    struct Case {
        std::u16string input;
        std::string out;
    };
    // A lone CR gives its item and a space like any character. In "\r\r\n" the first CR is lone
    // and the second pairs with the LF.
    const Case cases[] = {
        {u"", ""},
        {u"中国\n", "zhōng guó \n"},
        {u"中\r\n国", "zhōng \r\nguó "},  // CR LF kept, no line end added
        {u"\n\n", "\n\n"},
        {u"a b  ", "### ### "},               // ASCII spaces give nothing
        {u"　", "### "},                      // the full-width space is no Han character
        {u"中\r国\r", "zhōng ### guó ### "},  // a lone CR is a character
        {u"\r\r\n", "### \r\n"},
        {std::u16string(u"\t\0\x80", 3), "### ### ### "},
        {u"\U0001F600中", "### zhōng "},    // a surrogate pair is one character
        {u"\xD83D\n\xDE00", "### \n### "},  // lone surrogates are characters too
        {u"长长", "changchangcháng changchangcháng "},
    };
    // One converter serves every case, which checks that finish leaves it ready for another text.
    TextConverter converter(d, {});
    for (const auto& c : cases) {
        EXPECT_EQ(convert_whole(converter, c.input), c.out) << utf8::encode(c.input);
    }
}

TEST(TextConverter, ConvertsPinyinByWordsAndKeepsWhatHasNoCodeOnRequest)
{
    const Dictionary d = small_dictionary_with_words();
    // The three values go, in order, to the lookup kind, by_words and keep_non_chinese.
    const auto options = [](LookupKind kind, bool by_words, bool keep) {
        return ConversionOptions{.read = {kind}, .segment = {by_words}, .layout = {keep}};
    };
    struct Case {
        ConversionOptions options;
        std::u16string input;
        std::string out;
    };
    // By characters, 银行 has no word, so 行 takes its first reading: "yín xíng". A run of kept text
    // ends with one space before a converted character or a line end, as in "a\tb \r\n".
    const Case cases[] = {
        {options(LookupKind::Pinyin, true, false), u"行 银行\n", "xíng yín háng \n"},
        {options(LookupKind::Pinyin, true, false), u"银\r\n行", "yín \r\nxíng "},  // no word across a line end
        {options(LookupKind::Pinyin, false, false), u"银行", "yín xíng "},
        {options(LookupKind::Pinyin, true, true), u"Hi, 中国！3.5 行", "Hi, zhōng guó ！3.5 xíng "},
        {options(LookupKind::Pinyin, true, true), u"a\tb\r\n\U0001F600中", "a\tb \r\n\U0001F600 zhōng "},
        {options(LookupKind::Pinyin, true, true), u"中\r国", "zhōng \r guó "},  // a lone CR is kept like any character
        {options(LookupKind::Wubi86, true, true), u"A中B国C", "A k B l C "},
        {options(LookupKind::Quwei, true, true), u"中，x", "5448 0312 x "},  // a mark with a code is converted
    };
    for (const auto& c : cases) {
        // A new converter for each case, since the options differ from case to case.
        TextConverter converter(d, c.options);
        EXPECT_EQ(convert_whole(converter, c.input), c.out) << utf8::encode(c.input);
    }
}

// However a text is cut, the converter writes what the literal rule writes
// for the whole text, in every kind and option.
TEST(TextConverter, AnswersAsTheLiteralRuleHoweverTheTextIsCut)
{
    literal::DictionaryTexts with_words;
    const Dictionary dictionaries[] = {small_dictionary(), small_dictionary_with_words(&with_words)};
    const literal::DictionaryTexts plain =
        literal::plain_texts(std::u16string(kWubi86), std::u16string(kWubi98), std::u16string(kPinyin));
    // Mixes Han characters, ASCII, a space, CR, LF, both halves of a surrogate pair and the
    // full-width space, so random texts pair these up, split them and leave them lone.
    const std::u16string alphabet = u"中国长银行a \r\n\xD83D\xDE00　";
    // A fixed seed, so that a failing text comes out the same on every run.
    std::mt19937 random(7);
    const auto pick = [&random](std::size_t below) {
        return std::uniform_int_distribution<std::size_t>(0, below - 1)(random);
    };
    // Two dictionaries times every kind times by_words times keep: one converter for each
    // combination, reused for 200 texts.
    for (int d = 0; d < 2; ++d)
        for (LookupKind kind : kAllLookupKinds)
            for (const bool by_words : {true, false})
                for (const bool keep : {true, false}) {
                    TextConverter converter(dictionaries[d], {.read = {kind}, .segment = {by_words}, .layout = {keep}});
                    for (int round = 0; round < 200; ++round) {
                        // Texts of 0 to 12 units, so the empty text is covered too.
                        std::u16string text(pick(13), u' ');
                        for (char16_t& u : text) u = alphabet[pick(alphabet.size())];
                        for (std::size_t at = 0; at < text.size();) {
                            // Pieces of 0 to 3 units: empty pieces are fed as well, and cuts fall
                            // anywhere.
                            const std::size_t length = pick(4);
                            converter.feed(std::u16string_view(text).substr(at, length));
                            at += length;
                        }
                        converter.finish();
                        // The expected output comes from the texts that match the dictionary the
                        // converter was built on.
                        const literal::DictionaryTexts& texts = d == 0 ? plain : with_words;
                        EXPECT_EQ(converter.output(), utf8::encode(literal::convert_lines(
                                                          texts, lookup_kind_name(kind), text, by_words, keep)))
                            << utf8::encode(text);
                        converter.clear_output();
                    }
                }
}

}  // namespace
}  // namespace zivaro
