#include "platform/fonts.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(SongFont, ResolvesToAnInstalledFaceThatDrawsChineseInTheGivenSize)
{
    const QFont font = song_font(10.5, true);
    const QFontInfo info(font);
    EXPECT_TRUE(song_families().contains(info.family())) << info.family().toStdString();
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'中'));
    EXPECT_TRUE(QFontMetrics(font).inFontUcs4(U'ǎ'));  // tone marks of the pinyin answers
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 10.5);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(song_families().front(), QStringLiteral("宋体"));
}

TEST(UiFont, IsNotBoldEvenInsideABoldParent)
{
    EXPECT_FALSE(ui_font().bold());
    EXPECT_TRUE(ui_font().resolveMask() & QFont::WeightResolved);
}

}  // namespace
}  // namespace zivaro
