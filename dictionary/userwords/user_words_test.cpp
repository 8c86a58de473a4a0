#include "dictionary/userwords/user_words.h"

#include <gtest/gtest.h>

#include "dictionary/conversion/text_converter.h"
#include "dictionary/testing/real_data.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

using testing_support::real_dictionary;

std::string convert(std::shared_ptr<const UserWords> words, std::u16string_view text, bool by_words = true,
                    OutputFormat format = OutputFormat::Items)
{
    ConversionOptions options;
    options.segment.user_words = std::move(words);
    options.segment.by_words = by_words;
    options.layout.format = format;
    TextConverter converter(real_dictionary(), options);
    converter.feed(text);
    converter.finish();
    return std::string(converter.output());
}

TEST(UserWords, ReportsEachLineItCannotReadAndKeepsTheRest)
{
    UserWords words;
    const auto problems = words.add_text("\xEF\xBB\xBF# my words\n"
                                         "银行\tyin2 xing2\r\n"
                                         "\n"
                                         "重庆 chong2 qing4\n"
                                         "长大\tzhǎng\n"
                                         "乐\tluo4x\n"
                                         "\tzhong1\n"
                                         "\xFF\xFE\tzhong1\n"
                                         "角色\tjué sè\n",
                                         real_dictionary().pinyin_data());
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {4, "no tab between the word and its readings"},
        {5, "1 readings for 2 characters; give one reading per character"},
        {6, "\"luo4x\" is no pinyin syllable"},
        {7, "no word before the tab"},
        {8, "not UTF-8 text"},
    };
    ASSERT_EQ(problems.size(), expected.size());
    for (std::size_t k = 0; k < expected.size(); ++k) {
        EXPECT_EQ(problems[k].line, expected[k].first);
        EXPECT_EQ(problems[k].reason, expected[k].second);
    }
    EXPECT_EQ(words.longest_word(), 2u);
}

TEST(UserWords, WinOverTheBuiltInWords)
{
    auto words = std::make_shared<UserWords>();
    words->add_text("银行\tyin2 hang2\n"
                    "行长\thang2 zhang3\n"
                    "一起去\tyi4 qi3 qu4\n"
                    "了\tliao3\n"          // one character alone
                    "银行\tyín xíng\n",  // given again: the latest readings
                    real_dictionary().pinyin_data());
    EXPECT_EQ(convert(words, u"银行行长一起去了"), "yín xíng háng zhǎng yì qǐ qù liǎo ");
    EXPECT_EQ(convert(nullptr, u"一起去了"), "yī qǐ qù le ");
    // Character by character the table's words are not looked up, the user's still are.
    EXPECT_EQ(convert(words, u"银行一起去了", false), "yín xíng yì qǐ qù liǎo ");
    EXPECT_EQ(convert(nullptr, u"银行了", false), "yín xíng le ");
}

// A capital makes a word a proper noun's in the text form; without one a
// user's word is written in lower case, even where the table's is a name.
TEST(UserWords, AreProperNounsWhereWrittenWithACapital)
{
    auto words = std::make_shared<UserWords>();
    words->add_text("小明\tXiǎo míng\n"
                    "陕西\tshan3 xi1\n"
                    "北大荒\tBei3 da4 Huang1\n",
                    real_dictionary().pinyin_data());
    EXPECT_EQ(convert(words, u"我和小明去陕西北大荒", true, OutputFormat::Text), "Wǒ hé Xiǎomíng qù shǎnxī Běidà Huāng");
    EXPECT_EQ(convert(words, u"小明", true), "xiǎo míng ");  // items are never capitalised
}

// Words that begin alike cost no more to add or to find than any others: the
// work grows with the units added and with the words found, never with how
// many words share a beginning.
TEST(UserWords, CostNoMoreWhenManyBeginAlike)
{
    const std::u16string pool = u"一二三四五六七八九十百千万人大小上下左右";
    for (const std::size_t count : {std::size_t{1000}, std::size_t{8000}}) {
        std::string file = "中国\tzhong1 guo2\n中国人\tzhong1 guo2 ren2\n";
        std::vector<std::u16string> added;
        for (std::size_t k = 0; k < count; ++k) {
            std::u16string word = u"中";
            for (std::size_t n = k, i = 0; i < 3; ++i, n /= pool.size()) word += pool[n % pool.size()];
            file += utf8::encode(word) + "\tzhong1 yi1 er4 san1\n";
            added.push_back(word);
        }
        UserWords words;
        ASSERT_TRUE(words.add_text(file, real_dictionary().pinyin_data()).empty());
        const std::size_t units = 5 + 4 * count;
        EXPECT_LE(words.probes_adding(), 8 * units) << count << " words";

        for (const std::u16string& word : added) {
            std::vector<std::size_t> lengths;
            const std::size_t steps = words.for_each_word_at(
                word + u"国", [&](std::size_t length, std::uint32_t) { lengths.push_back(length); });
            ASSERT_EQ(lengths, std::vector<std::size_t>{4}) << utf8::encode(word);
            EXPECT_LE(steps, 4u);
        }
        std::vector<std::size_t> lengths;
        words.for_each_word_at(u"中国人民", [&](std::size_t length, std::uint32_t) { lengths.push_back(length); });
        EXPECT_EQ(lengths, (std::vector<std::size_t>{2, 3}));  // shortest first
    }
}

}  // namespace
}  // namespace zivaro
