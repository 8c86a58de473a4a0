// The pinyin browser on small fixture dictionaries and on the real ones.
#include <gtest/gtest.h>

#include "platform/bgr_colour.h"
#include "mainwindow/testing/fixture_program_folder.h"
#include "dictionary/special_answers.h"
#include "mainwindow/testing/main_window_test_support.h"

namespace zivaro {
namespace {

constexpr int kLetterA = 0;
constexpr int kLetterI = 8;
constexpr int kLetterZ = 25;

std::u16string repeated_characters(char16_t first, int count)
{
    std::u16string characters;
    for (int i = 0; i < count; ++i) {
        characters.push_back(static_cast<char16_t>(first + i));
    }
    return characters;
}

bool is_blank_and_white(const FaceButton& button)
{
    return button.text().isEmpty() && button.face_colour() == kWhite && button.tag().isEmpty() &&
           button.toolTip().isEmpty();
}

bool all_characters_blank(MainWindow& form)
{
    auto& grid = form.controls().Command3;
    for (int i = 0; i < grid.size(); ++i) {
        if (!is_blank_and_white(grid[i])) {
            return false;
        }
    }
    return true;
}

class BrowserTest : public testing::Test {
protected:
    FixtureProgramFolder folder_;
};

TEST_F(BrowserTest, LetterWithoutLinesBlanksEverythingAndLooksUpNothing)
{
    folder_.write_all({u"a1=阿", u"ba1=八"}, {u"阿 b"});
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    form.controls().Command1[kLetterI].click();

    EXPECT_EQ(filled_captions(form.controls().Command2), QStringList());
    EXPECT_TRUE(all_characters_blank(form));
    EXPECT_EQ(form.controls().Text1[0].text(), QString());
    EXPECT_EQ(answers(form), QStringList(4, QString()));
}

TEST_F(BrowserTest, SyllablesAppearOnceInTheOrderOfTheirFirstLine)
{
    // Lines of other letters inside the stretch are passed over; a line's
    // leading spaces do not hide it.
    folder_.write_all({u"a1=阿啊", u"a2=嗄", u"ba1=八", u"ai4=爱", u"  an1=安", u"a=", u"a", u"ao4=奥"}, {});
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;

    EXPECT_EQ(filled_captions(form.controls().Command2),
              (QStringList{QStringLiteral("a"), QStringLiteral("ai"), QStringLiteral("an"), QStringLiteral("ao")}));
    EXPECT_EQ(form.controls().Command2[0].text(), QStringLiteral("a"));  // no gaps from index 0
    EXPECT_EQ(form.controls().Text1[0].text(), QStringLiteral("阿"));
}

TEST_F(BrowserTest, OnlyTheFirstFortySyllablesOfALetterAreShown)
{
    std::vector<std::u16string> lines;
    for (char16_t second = u'a'; second <= u'z'; ++second) {
        for (char16_t third : {u'a', u'b'}) {
            lines.push_back(std::u16string{u'b', second, third, u'1', u'=', u'八'});
        }
    }
    folder_.write_all(lines, {});  // 52 syllables
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    form.controls().Command1[1].click();

    const QStringList shown = captions(form.controls().Command2);
    ASSERT_EQ(shown.size(), 40);
    EXPECT_EQ(shown.front(), QStringLiteral("baa"));
    EXPECT_EQ(shown.back(), QStringLiteral("btb"));  // the 40th in text order
}

TEST_F(BrowserTest, CharactersFillTheGridToneByToneUpTo114)
{
    folder_.write_all({u"ma3=" + repeated_characters(u'一', 100), u"ma1=" + repeated_characters(u'丁', 100),
                       u"ma2=" + repeated_characters(u'万', 30)},
                      {});
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    form.controls().Command1[12].click();  // M

    auto& grid = form.controls().Command3;
    auto& swatches = form.controls().Command5;
    EXPECT_EQ(grid[0].text(), QStringLiteral("丁"));
    EXPECT_EQ(grid[99].face_colour(), swatches[1].face_colour());
    EXPECT_EQ(grid[100].text(), QStringLiteral("万"));
    EXPECT_EQ(grid[113].text(), QString(QChar(u'万' + 13)));
    EXPECT_EQ(grid[113].face_colour(), swatches[2].face_colour());
    EXPECT_EQ(filled_captions(grid).size(), 114);  // tone 3 never gets a place
}

TEST_F(BrowserTest, CharacterOfTwoTonesGetsTwoButtonsInTheLegendsColours)
{
    folder_.write_all({u"zhong1=中 钟", u"zhong4=  中众  ", u"zhong4=重", u"zhong2=", u"zhong5=  "}, {});
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    form.controls().Command5[4].set_face_colour(0x123456);  // the legend decides the colour
    form.controls().Command1[kLetterZ].click();

    auto& grid = form.controls().Command3;
    EXPECT_EQ(filled_captions(grid),
              (QStringList{QStringLiteral("中"), QStringLiteral("钟"), QStringLiteral("中"), QStringLiteral("众")}));
    EXPECT_EQ(grid[0].face_colour(), 0xC0C0FFu);
    EXPECT_EQ(grid[0].toolTip(), QStringLiteral("拼音：zhōng  "));
    EXPECT_EQ(grid[0].tag(), QStringLiteral("zhōng"));
    EXPECT_EQ(grid[2].face_colour(), 0x123456u);
    EXPECT_EQ(grid[2].toolTip(), QStringLiteral("拼音：zhòng  "));
    EXPECT_EQ(grid[2].tag(), QStringLiteral("zhòng"));
    EXPECT_TRUE(is_blank_and_white(grid[4]));
    EXPECT_EQ(form.controls().Text1[0].text(), QStringLiteral("中"));
}

TEST_F(BrowserTest, BlankSyllableButtonClearsTheGridAndLooksUpNothing)
{
    folder_.write_all({u"a1=阿"}, {u"阿 b"});
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    ASSERT_EQ(form.controls().Text1[0].text(), QStringLiteral("阿"));

    form.controls().Command2[39].click();
    EXPECT_TRUE(all_characters_blank(form));
    EXPECT_EQ(form.controls().Text1[0].text(), QString());
    EXPECT_EQ(answers(form), QStringList(4, QString()));
}

TEST(BrowserRealDictionaries, EveryClickEndsWithACharacterLookedUp)
{
    StartedMainWindow loaded(ZIVARO_PROGRAM_DIR);
    MainWindow& form = loaded.form;
    auto& c = form.controls();
    ASSERT_FALSE(form.dictionary().look_up(LookupKind::Pinyin, u"中") == kMissing) << "dictionaries not generated in " << ZIVARO_PROGRAM_DIR;

    const QStringList a_syllables = filled_captions(c.Command2);
    EXPECT_EQ(a_syllables, (QStringList{QStringLiteral("a"), QStringLiteral("ai"), QStringLiteral("an"),
                                        QStringLiteral("ang"), QStringLiteral("ao")}));

    for (int letter = 0; letter < c.Command1.size(); ++letter) {
        c.Command1[letter].click();
        const QString name = c.Command1[letter].text();
        if (name == "I" || name == "U" || name == "V") {
            EXPECT_TRUE(filled_captions(c.Command2).isEmpty()) << name.toStdString();
            EXPECT_TRUE(all_characters_blank(form)) << name.toStdString();
            continue;
        }
        EXPECT_TRUE(c.Command2[0].text().startsWith(name.toLower())) << name.toStdString();
        EXPECT_EQ(c.Text1[0].text(), c.Command3[0].text()) << name.toStdString();
        EXPECT_FALSE(c.Text1[0].text().isEmpty()) << name.toStdString();
        EXPECT_NE(c.Text1[1].text(), QStringLiteral("暂缺")) << name.toStdString();
    }

    c.Command1[kLetterZ].click();
    const int zhong = static_cast<int>(captions(c.Command2).indexOf(QStringLiteral("zhong")));
    ASSERT_GE(zhong, 0);
    c.Command2[zhong].click();
    EXPECT_TRUE(captions(c.Command3).contains(QStringLiteral("中")));
    EXPECT_EQ(c.Command3[0].tag(), QStringLiteral("zhōng"));
    EXPECT_EQ(c.Text1[0].text(), c.Command3[0].text());
}

}  // namespace
}  // namespace zivaro
