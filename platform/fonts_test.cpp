#include "platform/fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QRawFont>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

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

// The installed faces of the answers' families, each as itself rather than a
// stand-in the font database would give for a face that is not installed.
std::vector<QRawFont> installed_song_faces()
{
    std::vector<QRawFont> faces;
    for (const QString& family : song_families()) {
        QFont font(family, 12);
        if (QFontInfo(font).family() == family) faces.push_back(QRawFont::fromFont(font));
    }
    return faces;
}

bool drawn_by_one_of(const std::vector<QRawFont>& faces, char32_t character)
{
    return std::any_of(faces.begin(), faces.end(), [&](const QRawFont& f) { return f.supportsCharacter(character); });
}

// The characters the window answers beyond GBK, where the shapes come from
// other faces than the one above: a sample of each block by name, then every
// character the data holds.
TEST(SongFont, DrawsTheHanCharactersBeyondGbkWithOneOfItsFaces)
{
    const std::vector<QRawFont> faces = installed_song_faces();
    const struct {
        const char* block;
        char32_t characters[2];
    } samples[] = {
        {"extension A", {U'\u3400', U'\u4DB5'}},
        {"newest of the basic block", {U'\u9FA6', U'\u9FEF'}},
        {"extension B", {U'\U00020000', U'\U0002A6D6'}},
        {"extension C", {U'\U0002A700', U'\U0002B734'}},
        {"extension D", {U'\U0002B740', U'\U0002B81D'}},
        {"extension E", {U'\U0002B820', U'\U0002CEA1'}},
        {"extension F", {U'\U0002CEB0', U'\U0002EBE0'}},
        {"extension G", {U'\U00030000', U'\U0003134A'}},
        {"extension H", {U'\U00031350', U'\U000323AF'}},
    };
    for (const auto& sample : samples) {
        for (const char32_t character : sample.characters) {
            EXPECT_TRUE(drawn_by_one_of(faces, character)) << sample.block << " U+" << std::hex
                                                           << static_cast<std::uint32_t>(character);
        }
    }
    for (const char* table : {"/beyond-gbk-pinyin.tsv", "/beyond-gbk-wubi86.tsv"}) {
        QFile file(QStringLiteral(ZIVARO_SOURCES_DIR) + QLatin1String(table));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << table;
        int characters = 0;
        QString missing;
        while (!file.atEnd()) {
            const char32_t character = QString::fromUtf8(file.readLine()).toUcs4().value(0);
            ++characters;
            if (!drawn_by_one_of(faces, character) && missing.size() < 40) missing += QString::fromUcs4(&character, 1);
        }
        EXPECT_GT(characters, 20000) << table;
        EXPECT_EQ(missing, QString()) << table << ": no face draws these (and maybe more)";
    }
}

TEST(UiFont, IsNotBoldEvenInsideABoldParent)
{
    EXPECT_FALSE(ui_font().bold());
    EXPECT_TRUE(ui_font().resolveMask() & QFont::WeightResolved);
}

}  // namespace
}  // namespace zivaro
