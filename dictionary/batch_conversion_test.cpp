#include "dictionary/batch_conversion.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

Dictionary small_dictionary()
{
    return Dictionary(u"^中 k khk^国 l lgyi^", u"^中 kh^", u"^zhong1=中^zhong4=中^guo2=国^^");
}

TEST(ConvertText, FollowsTheLineAndItemRules)
{
    const Dictionary d = small_dictionary();
    struct Case {
        LookupKind kind;
        std::u16string input;
        std::u16string output;
    };
    const Case cases[] = {
        {LookupKind::Pinyin, u"", u"\r\n\r\n"},
        {LookupKind::Pinyin, u"   ", u"\r\n\r\n"},
        {LookupKind::Pinyin, u"A B", u"### ### \r\n\r\n"},
        {LookupKind::Pinyin, u"A", u"### \r\n\r\n"},
        {LookupKind::Pinyin, u"A\r\n", u"### \r\n\r\n"},
        {LookupKind::Pinyin, u"中\r\n国", u"zhōng \r\nguó \r\n"},  // first reading only
        {LookupKind::Pinyin, u"中\r\n国\r\n", u"zhōng \r\nguó \r\n\r\n"},
        {LookupKind::Pinyin, u"\t\r\n", u"### \r\n\r\n"},
        {LookupKind::Pinyin, u"中\r国\n", u"zhōng ### guó ### \r\n\r\n"},  // lone CR and LF
        {LookupKind::Wubi86, u"中国", u"k l \r\n\r\n"},
        {LookupKind::Wubi98, u"中国", u"kh 暂缺 \r\n\r\n"},
        {LookupKind::Quwei, u"中，", u"5448 0312 \r\n\r\n"},
        {LookupKind::Pinyin, u"，　", u"暂缺 暂缺 \r\n\r\n"},  // full-width marks are looked up
        {LookupKind::Quwei, u"丂", u"暂缺 \r\n\r\n"},
        {LookupKind::Pinyin, std::u16string(u"a\0b", 3), u"### ### ### \r\n\r\n"},
        {LookupKind::Pinyin, u"\U0001F600中", u"### zhōng \r\n\r\n"},  // one item for a surrogate pair
        {LookupKind::Pinyin, u"한€", u"### ### \r\n\r\n"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(convert_text(d, c.kind, c.input), c.output);
    }
}

TEST(ConvertText, ConvertingTwiceGivesTheSameText)
{
    const Dictionary d = small_dictionary();
    const std::u16string input = u"中国\r\n国中";
    EXPECT_EQ(convert_text(d, LookupKind::Wubi86, input), convert_text(d, LookupKind::Wubi86, input));
}

TEST(BatchConverter, AnAnswerBeginningWithASpaceGivesAnEmptyItem)
{
    // Wubi answers never begin with a space, but a kept text may be empty when
    // the lookup's answer does; the item is then empty and still followed by a space.
    const Dictionary d(u"^中 k^", u"", u"^ =中^^");
    BatchConverter converter(d, LookupKind::Pinyin);
    std::u16string out;
    converter.append_line(u"中a", out);
    EXPECT_EQ(out, u" ### ");
}

}  // namespace
}  // namespace zivaro
