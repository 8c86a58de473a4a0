#include "platform/fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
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

// Every character the dictionaries know is one a user may look up or browse to.
TEST(SongFont, DrawsEveryChineseCharacterOfGbk)
{
    const QRawFont drawn = QRawFont::fromFont(song_font(12));
    QFile table(QStringLiteral(ZIVARO_SOURCES_DIR "/wubi86.tsv"));
    ASSERT_TRUE(table.open(QIODevice::ReadOnly));
    int characters = 0;
    QString missing;
    while (!table.atEnd()) {
        const QString line = QString::fromUtf8(table.readLine());
        const char32_t character = line.toUcs4().value(0);
        ++characters;
        if (!drawn.supportsCharacter(character) && missing.size() < 40) missing += QString::fromUcs4(&character, 1);
    }
    EXPECT_GT(characters, 20000);
    EXPECT_EQ(missing, QString()) << drawn.familyName().toStdString() << " lacks these (and maybe more)";
}

TEST(UiFont, IsNotBoldEvenInsideABoldParent)
{
    EXPECT_FALSE(ui_font().bold());
    EXPECT_TRUE(ui_font().resolveMask() & QFont::WeightResolved);
}

}  // namespace
}  // namespace zivaro
