#include "mainwindow/batch_text.h"

#include <gtest/gtest.h>

#include "mainwindow/testing/small_dictionary.h"

namespace zivaro {
namespace {

using testing_support::small_dictionary;

TEST(BatchText, FollowsTheLineAndItemRules)
{
    const Dictionary d = small_dictionary();
    struct Case {
        LookupKind kind;
        QString input;
        QString output;
    };
    const Case cases[] = {
        {LookupKind::Pinyin, u""_qs, u"\n\n"_qs},
        {LookupKind::Pinyin, u"   "_qs, u"\n\n"_qs},
        {LookupKind::Pinyin, u"A B"_qs, u"### ### \n\n"_qs},
        {LookupKind::Pinyin, u"A\n"_qs, u"### \n\n"_qs},
        {LookupKind::Pinyin, u"中\n国"_qs, u"zhōng \nguó \n"_qs},  // first reading only
        {LookupKind::Pinyin, u"中\n国\n"_qs, u"zhōng \nguó \n\n"_qs},
        {LookupKind::Pinyin, u"\t\n"_qs, u"### \n\n"_qs},
        {LookupKind::Wubi86, u"中国"_qs, u"k l \n\n"_qs},
        {LookupKind::Wubi98, u"中国"_qs, u"kh 暂缺 \n\n"_qs},
        {LookupKind::Quwei, u"中，"_qs, u"5448 0312 \n\n"_qs},
        {LookupKind::Pinyin, u"，　"_qs, u"### ### \n\n"_qs},  // full-width marks are no Han characters
        {LookupKind::Quwei, u"，"_qs, u"0312 \n\n"_qs},  // but have a GB2312 code
        {LookupKind::Quwei, u"丂"_qs, u"暂缺 \n\n"_qs},
        {LookupKind::Pinyin, QString::fromUtf16(u"a\0b", 3), u"### ### ### \n\n"_qs},
        {LookupKind::Pinyin, u"\U0001F600中"_qs, u"### zhōng \n\n"_qs},  // one item for a surrogate pair
        {LookupKind::Pinyin, u"한€"_qs, u"### ### \n\n"_qs},
    };
    for (const auto& c : cases) {
        ConversionOptions options;
        options.read.kind = c.kind;
        EXPECT_EQ(convert_batch_text(d, options, c.input), c.output) << c.input.toStdString();
    }
}

TEST(BatchText, AnAnswerBeginningWithASpaceGivesAnEmptyItem)
{
    // Wubi answers never begin with a space, but a pinyin line may hold one
    // before its reading; the item is then empty and still followed by a space.
    const Dictionary d(u"^中 k^", u"", u"^ =中^^");
    EXPECT_EQ(convert_batch_text(d, ConversionOptions{}, u"中a"_qs), u" ### \n\n"_qs);
}

}  // namespace
}  // namespace zivaro
