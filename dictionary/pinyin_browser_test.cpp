#include "dictionary/pinyin_browser.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(PinyinBrowser, ToneLinesFarIntoALongTextAreStillFound)
{
    // Positions are held in full width: a line beyond the 32767th character counts.
    std::u16string text = u"^";
    for (int i = 0; i < 5000; ++i) {
        text += u"ba1=八八八八^";
    }
    text += u"zu3=组祖^zhuo1=桌^";
    ASSERT_GT(text.size(), 40000u);
    const IndexedText pinyin(text + u"^");

    EXPECT_EQ(syllables_of_letter(pinyin, u'z', 40), (std::vector<std::u16string>{u"zu", u"zhuo"}));
    const auto found = characters_of_syllable(pinyin, u"zu", 114);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].character, u"祖");
    EXPECT_EQ(found[1].tone, 3);
}

TEST(PinyinBrowser, NothingIsFoundInAnEmptyTextOrForAnEmptySyllable)
{
    const IndexedText empty;
    EXPECT_TRUE(syllables_of_letter(empty, u'a', 40).empty());
    EXPECT_TRUE(characters_of_syllable(empty, u"a", 114).empty());
    const IndexedText pinyin(u"^a1=阿^^");
    EXPECT_TRUE(characters_of_syllable(pinyin, u"", 114).empty());
}

TEST(PinyinBrowser, ASyllableIsNotMistakenForTheStartOfALongerOne)
{
    const IndexedText pinyin(u"^zhong1=中^zh1=X^zho4=Y^^");
    const auto found = characters_of_syllable(pinyin, u"zh", 114);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].character, u"X");
}

}  // namespace
}  // namespace zivaro
