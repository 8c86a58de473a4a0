#include "dictionary/lookups/wubi_word_code.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "dictionary/testing/real_data.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

using Codes = std::vector<std::u16string>;

TEST(WubiWordCode, TakesTheKeysEachLengthOfWordCallsFor)
{
    struct Case {
        Codes full_codes;
        std::u16string code;
    };
    const Case cases[] = {
        {{u"qvey", u"tfhh"}, u"qvtf"},                         // two: two keys of each
        {{u"khk", u"lgyi"}, u"khlg"},                          // a full code of three keys
        {{u"abcd", u"efgh", u"ijkl"}, u"aeij"},                // three: one, one, two
        {{u"abcd", u"efgh", u"ijkl", u"mnop"}, u"aeim"},       // four: the first key of each
        {{u"abcd", u"efgh", u"ijkl", u"mnop", u"qrst"}, u"aeiq"},  // more: the first three and the last
        {{u"abcd"}, u""},                                      // one character is no word
        {{}, u""},
        {{u"a", u"efgh"}, u""},     // too short to give two keys
        {{u"abcd", u"", u"ijkl"}, u""},
    };
    for (const Case& c : cases) EXPECT_EQ(wubi_word_code(c.full_codes), c.code) << utf8::encode(c.code);
}

TEST(WubiWordCode, BuildsOnTheLongestCodeTheFirstOfTwo)
{
    EXPECT_EQ(full_wubi_code({u"k", u"kh", u"khk"}), u"khk");
    EXPECT_EQ(full_wubi_code({u"g", u"ggll"}), u"ggll");
    EXPECT_EQ(full_wubi_code({u"ghng", u"gqug"}), u"ghng");
    EXPECT_EQ(full_wubi_code({}), u"");
}

// The rules as Wubi tables write them, one formula a length: a capital the
// character (A the first, Z the last), a small letter the key of its full
// code. Read here letter by letter, apart from the code under test.
std::u16string code_by_formula(const Codes& full_codes)
{
    const std::size_t n = full_codes.size();
    const std::string formula = n == 2 ? "AaAbBaBb" : n == 3 ? "AaBaCaCb" : "AaBaCaZa";
    std::u16string code;
    for (std::size_t k = 0; k + 1 < formula.size(); k += 2) {
        const std::size_t character = formula[k] == 'Z' ? n - 1 : static_cast<std::size_t>(formula[k] - 'A');
        const std::size_t key = static_cast<std::size_t>(formula[k + 1] - 'a');
        if (key >= full_codes[character].size()) return {};
        code += full_codes[character][key];
    }
    return code;
}

TEST(WubiWordCodes, EveryWordOfThePhraseTableFollowsTheFormulasAndIsTypedByItsCode)
{
    const Dictionary& dictionary = testing_support::real_dictionary();
    const auto words = dictionary.pinyin_data().words();
    ASSERT_GT(words.size(), 100'000u);
    for (LookupKind layout : {LookupKind::Wubi86, LookupKind::Wubi98}) {
        std::size_t coded = 0;
        for (const PinyinData::Word& word : words) {
            Codes full_codes;
            for (char16_t character : word.text) {
                full_codes.push_back(full_wubi_code(dictionary.codes(layout, std::u16string(1, character)).value));
            }
            const CodesAnswer answer = dictionary.codes(layout, word.text);
            const std::u16string expected = code_by_formula(full_codes);
            ASSERT_EQ(answer.found(), !expected.empty()) << utf8::encode(word.text);
            if (!answer.found()) continue;
            ++coded;
            ASSERT_EQ(answer.value, Codes{expected}) << utf8::encode(word.text);
            const std::vector<std::u16string> typed = dictionary.texts_of_code(layout, expected).value;
            ASSERT_NE(std::find(typed.begin(), typed.end(), word.text), typed.end()) << utf8::encode(word.text);
        }
        // Only words with a character neither table codes go without.
        EXPECT_GT(coded, words.size() * 99 / 100) << lookup_kind_key(layout);
    }
}

// Rime's Wubi-86 word table codes its words itself; a sample of it
// (data/sources/samples/) must agree with the codes built here, but for
// Rime's own slips: 狩猎 qpqa, where its codes of 狩 (qtpf) and 猎 (qtaj) make
// qtqt.
TEST(WubiWordCodes, AgreeWithASampleOfRimesWordTable)
{
    const std::vector<std::string> rime_slips = {"狩猎\tqpqa"};
    std::ifstream sample(std::string(ZIVARO_SOURCES_DIR) + "/samples/wubi86-words.tsv");
    ASSERT_TRUE(sample) << "the sample is missing";
    const Dictionary& dictionary = testing_support::real_dictionary();
    std::size_t words = 0;
    std::vector<std::string> disagreeing;
    for (std::string line; std::getline(sample, line); ++words) {
        const std::size_t tab = line.find('\t');
        const std::u16string word = utf8::decode(line.substr(0, tab));
        const std::string rime_codes = " " + line.substr(tab + 1) + " ";
        const CodesAnswer ours = dictionary.codes(LookupKind::Wubi86, word);
        if (std::find(rime_slips.begin(), rime_slips.end(), line) != rime_slips.end()) continue;
        if (!ours.found() || rime_codes.find(" " + utf8::encode(ours.value.front()) + " ") == std::string::npos) {
            disagreeing.push_back(line);
        }
    }
    EXPECT_GT(words, 1000u);
    std::ostringstream listed;
    for (const std::string& line : disagreeing) listed << line << '\n';
    EXPECT_TRUE(disagreeing.empty()) << disagreeing.size() << " of " << words << " words disagree:\n" << listed.str();
}

}  // namespace
}  // namespace zivaro
