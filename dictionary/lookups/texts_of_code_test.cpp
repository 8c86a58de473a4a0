#include <gtest/gtest.h>

#include "dictionary/dictionary.h"
#include "dictionary/lookups/typed_code.h"
#include "dictionary/pinyin_data_builder.h"
#include "dictionary/testing/real_data.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

using Texts = std::vector<std::u16string>;

struct CodeCase {
    LookupKind kind;
    std::u16string code;
    Texts texts;  // none: Missing
};

void expect_texts(const Dictionary& dictionary, const CodeCase& c)
{
    const TextsAnswer answer = dictionary.texts_of_code(c.kind, c.code);
    EXPECT_EQ(answer.outcome, c.texts.empty() ? AnswerOutcome::Missing : AnswerOutcome::Found)
        << lookup_kind_key(c.kind) << " " << utf8::encode(c.code);
    EXPECT_EQ(answer.value, c.texts) << lookup_kind_key(c.kind) << " " << utf8::encode(c.code);
}

// Characters and a word sharing a code, counted differently; one character
// counted by no table.
Dictionary dictionary_of_shared_codes()
{
    PinyinDataBuilder builder;
    for (char16_t c : std::u16string(u"甲乙丙丁戊")) builder.add_character(c, {"jia3"});
    builder.add_word(u"丙丁", {"jia3", "jia3"});
    builder.set_uses(u"甲", 10);
    builder.set_uses(u"乙", 100);
    builder.set_uses(u"丙丁", 50);
    PinyinData data;
    EXPECT_TRUE(data.adopt(builder.build()));
    return Dictionary(u"^戊 abcd^甲 a abcd^乙 ab abcd^丙 abxy^丁 cdxy^", u"^甲 b bcde^",
                      u"^zhong1=中 钟^zhong4=中 重^lv3=吕^", std::move(data));
}

TEST(TextsOfCode, WubiCodesTypeCharactersAndWordsMostUsedFirst)
{
    const Dictionary dictionary = dictionary_of_shared_codes();
    const CodeCase cases[] = {
        {LookupKind::Wubi86, u"abcd", {u"乙", u"丙丁", u"甲", u"戊"}},  // 戊 is counted by no table
        {LookupKind::Wubi86, u"ABCD", {u"乙", u"丙丁", u"甲", u"戊"}},
        {LookupKind::Wubi86, u"a", {u"甲"}},  // a short code types its character only
        {LookupKind::Wubi86, u"ab", {u"乙"}},
        {LookupKind::Wubi86, u"abc", {}},  // no code of anything: nothing by completion either
        {LookupKind::Wubi98, u"b", {u"甲"}},
        {LookupKind::Wubi98, u"abcd", {}},  // each layout its own table
        {LookupKind::Wubi86, u"abcde", {}},
        {LookupKind::Wubi86, u"z", {}},
        {LookupKind::Wubi86, u"a1", {}},
    };
    for (const CodeCase& c : cases) expect_texts(dictionary, c);
    EXPECT_EQ(dictionary.texts_of_code(LookupKind::Wubi86, u"").outcome, AnswerOutcome::NoText);
}

TEST(TextsOfCode, SyllablesFindTheCharactersReadSoAndQuweiCodesTheirCharacter)
{
    const Dictionary dictionary = dictionary_of_shared_codes();
    const CodeCase cases[] = {
        {LookupKind::Pinyin, u"zhong", {u"中", u"钟", u"重"}},  // each character once, at its first tone
        {LookupKind::Pinyin, u"zhong4", {u"中", u"重"}},
        {LookupKind::Pinyin, u"Zhong1", {u"中", u"钟"}},
        {LookupKind::Pinyin, u"zhong3", {}},
        {LookupKind::Pinyin, u"lü", {u"吕"}},
        {LookupKind::Pinyin, u"lv", {u"吕"}},
        {LookupKind::Pinyin, u"lu:3", {u"吕"}},
        {LookupKind::Pinyin, u"LÜ3", {u"吕"}},
        {LookupKind::Pinyin, u"zhong6", {}},
        {LookupKind::Pinyin, u"zhongg", {}},
        {LookupKind::Pinyin, u"1", {}},
        {LookupKind::Quwei, u"5448", {u"中"}},
        {LookupKind::Quwei, u"0312", {u"，"}},  // GB2312's symbols are found too
        {LookupKind::Quwei, u"1001", {}},        // an empty row of GB2312
        {LookupKind::Quwei, u"9401", {}},
        {LookupKind::Quwei, u"9501", {}},
        {LookupKind::Quwei, u"0000", {}},
        {LookupKind::Quwei, u"544", {}},
        {LookupKind::Quwei, u"5448a", {}},
    };
    for (const CodeCase& c : cases) expect_texts(dictionary, c);
}

// A query box takes codes of every kind: which kind a typed code is taken as.
TEST(TypedCode, FourDigitsAreQuweiAKnownSyllablePinyinElseWubi)
{
    const Dictionary dictionary = dictionary_of_shared_codes();
    struct TypedCase {
        std::u16string typed;
        std::optional<LookupKind> kind;  // nothing: looked up as text
        std::u16string syllable;
        std::u16string first;
    };
    const TypedCase cases[] = {
        {u"5448", LookupKind::Quwei, u"", u"中"},
        {u"zhong4", LookupKind::Pinyin, u"zhong", u"中"},
        {u"lü", LookupKind::Pinyin, u"lv", u"吕"},
        {u"abcd", LookupKind::Wubi86, u"", u"乙"},
        {u"a", LookupKind::Wubi86, u"", u"甲"},
        {u"zhang", std::nullopt, u"", u""},  // a syllable no character is read as, and no Wubi code
        {u"1001", std::nullopt, u"", u""},
        {u"abc", std::nullopt, u"", u""},
        {u"中", std::nullopt, u"", u""},
        {u"a中", std::nullopt, u"", u""},
        {u"", std::nullopt, u"", u""},
    };
    for (const TypedCase& c : cases) {
        const auto match = match_typed_code(dictionary, c.typed);
        ASSERT_EQ(match.has_value(), c.kind.has_value()) << utf8::encode(c.typed);
        if (!match) continue;
        EXPECT_EQ(match->kind, *c.kind) << utf8::encode(c.typed);
        EXPECT_EQ(match->syllable, c.syllable) << utf8::encode(c.typed);
        EXPECT_EQ(match->texts.front(), c.first) << utf8::encode(c.typed);
    }
}

// The examples users come with, on the real data.
TEST(TextsOfCode, RealDataAnswersTheExamples)
{
    const Dictionary& dictionary = testing_support::real_dictionary();
    const auto first = [&](LookupKind kind, std::u16string_view code) {
        const TextsAnswer answer = dictionary.texts_of_code(kind, code);
        return answer.found() ? answer.value.front() : u"(none)";
    };
    EXPECT_EQ(first(LookupKind::Wubi86, u"k"), u"中");
    EXPECT_EQ(dictionary.texts_of_code(LookupKind::Wubi86, u"khk").value, Texts{u"中"});
    EXPECT_EQ(first(LookupKind::Wubi86, u"qvtf"), u"银行");
    EXPECT_EQ(first(LookupKind::Wubi98, u"qvtg"), u"银行");
    EXPECT_EQ(first(LookupKind::Pinyin, u"zhong"), u"中");
    EXPECT_EQ(first(LookupKind::Pinyin, u"zhong1"), u"中");
    EXPECT_EQ(first(LookupKind::Pinyin, u"lü"), u"驴");
    EXPECT_EQ(dictionary.texts_of_code(LookupKind::Pinyin, u"lv").value,
              dictionary.texts_of_code(LookupKind::Pinyin, u"lü").value);
    EXPECT_EQ(dictionary.texts_of_code(LookupKind::Quwei, u"5448").value, Texts{u"中"});
}

}  // namespace
}  // namespace zivaro
