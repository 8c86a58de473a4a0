#include "dictionary/pinyin_table.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(PinyinTable, ToneLinesFarIntoALongTextAreStillFound)
{
    // Positions are held in full width: a line beyond the 32767th character counts.
    std::u16string text = u"^";
    for (int i = 0; i < 5000; ++i) {
        text += u"ba1=八八八八^";
    }
    text += u"zu3=组祖^zhuo1=桌^";
    ASSERT_GT(text.size(), 40000u);
    const PinyinTable pinyin(text + u"^");

    EXPECT_EQ(pinyin.syllables_of_letter(u'z', 40), (std::vector<std::u16string>{u"zu", u"zhuo"}));
    const auto found = pinyin.characters_of_syllable(u"zu", 114);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].character, u"祖");
    EXPECT_EQ(found[1].tone, 3);
}

TEST(PinyinTable, NothingIsFoundInAnEmptyTextOrForAnEmptySyllable)
{
    const PinyinTable empty;
    EXPECT_TRUE(empty.syllables_of_letter(u'a', 40).empty());
    EXPECT_TRUE(empty.characters_of_syllable(u"a", 114).empty());
    const PinyinTable pinyin(u"^a1=阿^^");
    EXPECT_TRUE(pinyin.characters_of_syllable(u"", 114).empty());
}

TEST(PinyinTable, ASyllableIsNotMistakenForTheStartOfALongerOne)
{
    const PinyinTable pinyin(u"^zhong1=中^zh1=X^zho4=Y^^");
    const auto found = pinyin.characters_of_syllable(u"zh", 114);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].character, u"X");
}

}  // namespace
}  // namespace zivaro
