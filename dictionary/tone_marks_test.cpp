#include "dictionary/tone_marks.h"

#include <gtest/gtest.h>

#include <random>

#include "dictionary/testing/literal_lookup.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

TEST(ToneMarks, MarksTheRightVowel)
{
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"hao3", u"hǎo"},
        {u"zhuang1", u"zhuāng"},
        {u"lian2", u"lián"},
        {u"xiong2", u"xióng"},
        {u"guo2", u"guó"},
        {u"gui4", u"guì"},
        {u"liu2", u"liú"},
        {u"xie4", u"xiè"},
        {u"xue2", u"xué"},
        {u"jun1", u"jūn"},
        {u"mei2", u"méi"},
        {u"zhou1", u"zhōu"},
        {u"er2", u"ér"},
        {u"de5", u"de"},
        {u"ma5", u"ma"},
        {u"men5", u"men"},
        {u"ni3hao3", u"nǐhǎo"},
        {u"", u""},
        // No vowel, no digit, a digit 0, upper case: left alone.
        {u"n2", u"n2"},
        {u"ng2", u"ng2"},
        {u"m2", u"m2"},
        {u"hao", u"hao"},
        {u"hao0", u"hao0"},
        {u"HAO3", u"HAO3"},
    };
    for (const auto& [numeric, marked] : cases) {
        EXPECT_EQ(mark_tones(numeric), marked) << std::string(numeric.begin(), numeric.end());
    }
}

TEST(ToneMarks, MarksUmlautFinals)
{
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"nv3", u"nǚ"}, {u"lv4", u"lǜ"},   {u"lve4", u"lüè"}, {u"nü3", u"nǚ"},
        {u"lv5", u"lü"}, {u"nüe4", u"nüè"}, {u"lv2", u"lǘ"},   {u"nv1", u"nǖ"},
    };
    for (const auto& [numeric, marked] : cases) {
        EXPECT_EQ(mark_tones(numeric), marked);
    }
}

// Random strings over the table's letters and digits must come out exactly as
// the word-for-word reading of the table gives them.
TEST(ToneMarks, AgreesWithTheLiteralTableOnRandomStrings)
{
    const std::u16string alphabet = u"aeiouvünrgx123450 ";
    std::mt19937 rng(936);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<int> length(0, 12);
    for (int round = 0; round < 200000; ++round) {
        std::u16string s;
        for (int n = length(rng); n > 0; --n) s.push_back(alphabet[letter(rng)]);
        ASSERT_EQ(mark_tones(s), literal::mark_tones(s));
    }
}

// Readings typed by a user come in any of pinyin's spellings.
TEST(ToneMarks, NumbersASyllableHoweverItIsWritten)
{
    const std::pair<std::u16string_view, std::string_view> cases[] = {
        {u"zhōng", "zhong1"}, {u"Xī", "xi1"},   {u"lǜ", "lv4"},  {u"lü", "lv5"},     {u"lv4", "lv4"},
        {u"lü4", "lv4"},      {u"lu:4", "lv4"}, {u"ZHONG1", "zhong1"}, {u"de", "de5"}, {u"ǹg", "ng4"},
        {u"", ""},            {u"zhong6", ""},  {u"zho1ng", ""}, {u"zhōng1", ""},    {u"hǎǒ", ""},
        {u"中", ""},          {u"1", ""},
    };
    for (const auto& [syllable, numbered] : cases) {
        EXPECT_EQ(numbered_syllable(syllable), numbered) << utf8::encode(syllable);
    }
}

}  // namespace
}  // namespace zivaro
