// The fast lookup against the word-for-word reading of the rules.

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "dictionary/answer_text.h"
#include "dictionary/cp936.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/han_character.h"
#include "dictionary/testing/convert_whole.h"
#include "dictionary/testing/literal_lookup.h"
#include "dictionary/testing/look_up_by_kind_name.h"
#include "dictionary/testing/real_data.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

using testing_support::real_dictionary;
using testing_support::real_texts;

class EveryCharacter : public ::testing::TestWithParam<LookupKind> {};

TEST_P(EveryCharacter, FastAndLiteralAnswersAreIdentical)
{
    ASSERT_FALSE(real_texts().pinyin.empty()) << "the generated dictionaries are missing";
    const std::u16string kind(lookup_kind_name(GetParam()));
    int compared = 0;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            const char16_t c = cp936::decode_pair(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail));
            if (c == 0) continue;
            const std::u16string text(1, c);
            ASSERT_EQ(testing_support::look_up_by_kind_name(real_dictionary(), kind, text),
                      literal::look_up(real_texts(), kind, text))
                << std::hex << lead << trail;
            ++compared;
        }
    }
    EXPECT_GT(compared, 21000);
}

// Every other Han character, most held by the data beyond code page 936.
TEST_P(EveryCharacter, HanCharactersBeyondCodePage936AnswerAlike)
{
    ASSERT_FALSE(real_dictionary().beyond_gbk_data().empty()) << "the generated dictionaries are missing";
    const std::u16string kind(lookup_kind_name(GetParam()));
    int found = 0;
    for (char32_t c = 0x3400; c <= 0x323AF; ++c) {
        if (!is_han_character(c) || is_two_byte_gbk(c)) continue;
        std::u16string text;
        utf16::append_code_point(text, c);
        const std::u16string answer = testing_support::look_up_by_kind_name(real_dictionary(), kind, text);
        ASSERT_EQ(answer, literal::look_up(real_texts(), kind, text)) << std::hex << static_cast<std::uint32_t>(c);
        found += answer != u"暂缺";
    }
    EXPECT_GT(found, GetParam() == LookupKind::Pinyin || GetParam() == LookupKind::Wubi86 ? 20000 : -1);
}

std::string kind_name(const ::testing::TestParamInfo<LookupKind>& param)
{
    const char* const names[] = {"Pinyin", "Wubi86", "Wubi98", "Quwei"};
    return names[static_cast<int>(param.param)];
}

INSTANTIATE_TEST_SUITE_P(AllKinds, EveryCharacter, ::testing::ValuesIn(kAllLookupKinds), kind_name);

// Every word of the phrase table answers its reading, and the sentences of
// real text convert alike by words.
TEST(Differential, WordsAndRunningTextOfTheRealData)
{
    ASSERT_FALSE(real_dictionary().pinyin_data().empty()) << "the compiled pinyin data is missing";
    ASSERT_GT(real_texts().words.size(), 100000u);
    for (const auto& [word, readings] : real_texts().words) {
        ASSERT_EQ(answer_text(real_dictionary(), LookupKind::Pinyin, word), literal::look_up(real_texts(), u"拼音", word))
            << utf8::encode(word);
    }
    std::ifstream sentences(ZIVARO_RUNNING_TEXT);
    int compared = 0;
    for (std::string line; std::getline(sentences, line);) {
        if (line.empty() || line.front() == '#') continue;
        const std::u16string sentence = utf8::decode(line.substr(0, line.find('\t')));
        ASSERT_EQ(testing_support::convert_whole(real_dictionary(), {}, sentence),
                  literal::convert_lines(real_texts(), u"拼音", sentence, true, false))
            << line;
        ++compared;
    }
    EXPECT_GT(compared, 300);
    // Han characters beyond code page 936 among words, punctuation and full-width forms.
    const std::u16string mixed = u"他说\U00020000了。㐀银行Ａ，①\U00030000";
    for (const bool by_words : {true, false}) {
        ConversionOptions options;
        options.segment.by_words = by_words;
        EXPECT_EQ(testing_support::convert_whole(real_dictionary(), options, mixed),
                  literal::convert_lines(real_texts(), u"拼音", mixed, by_words, false));
    }
}

// Small hand-made texts full of odd records, and random arguments over the
// same few characters.
TEST(Differential, RandomTextsAndArguments)
{
    const std::u16string alphabet = u"^^= 中国好a1\r";
    std::mt19937 rng(2025);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    const auto random_text = [&](int length) {
        std::u16string s;
        for (int n = length; n > 0; --n) s.push_back(alphabet[letter(rng)]);
        return s;
    };
    const std::u16string kinds[] = {u"拼音", u"86五笔", u"98五笔", u"区位", u"五笔"};
    for (int round = 0; round < 5000; ++round) {
        const literal::DictionaryTexts texts =
            literal::plain_texts(random_text(round % 30), random_text(round % 17), random_text(round % 40));
        const Dictionary fast(texts.wubi86, texts.wubi98, texts.pinyin);
        for (int probe = 0; probe < 4; ++probe) {
            const std::u16string text = random_text(probe % 3 + (probe == 3 ? 0 : 1));
            for (const auto& kind : kinds) {
                ASSERT_EQ(testing_support::look_up_by_kind_name(fast, kind, text), literal::look_up(texts, kind, text));
            }
        }
    }
}

}  // namespace
}  // namespace zivaro
