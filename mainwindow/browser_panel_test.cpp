// The pinyin browser on small fixture dictionaries and on the real ones.
#include <gtest/gtest.h>

#include "dictionary/special_answers.h"
#include "mainwindow/testing/fixture_program_folder.h"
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

bool is_blank_and_white(const ColourButton& button)
{
    return button.text().isEmpty() && button.colour() == QColor(Qt::white) && button.toolTip().isEmpty();
}

bool all_characters_blank(const BrowserPanel& browser)
{
    for (int i = 0; i < browser.character_count(); ++i) {
        if (!is_blank_and_white(browser.character_button(i))) {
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
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();
    browser.letter_button(kLetterI).click();

    EXPECT_EQ(filled_captions(browser, Grid::Syllables), QStringList());
    EXPECT_TRUE(all_characters_blank(browser));
    EXPECT_EQ(window.query_panel().input_box().text(), QString());
    EXPECT_EQ(answers(window), QStringList(4, QString()));
}

TEST_F(BrowserTest, SyllablesAppearOnceInTheOrderOfTheirFirstLine)
{
    // Lines of other letters inside the stretch are passed over; a line's
    // leading spaces do not hide it.
    folder_.write_all({u"a1=阿啊", u"a2=嗄", u"ba1=八", u"ai4=爱", u"  an1=安", u"a=", u"a", u"ao4=奥"}, {});
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();

    EXPECT_EQ(filled_captions(browser, Grid::Syllables),
              (QStringList{QStringLiteral("a"), QStringLiteral("ai"), QStringLiteral("an"), QStringLiteral("ao")}));
    EXPECT_EQ(browser.syllable_button(0).text(), QStringLiteral("a"));  // no gaps from index 0
    EXPECT_EQ(window.query_panel().input_box().text(), QStringLiteral("阿"));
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
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();
    browser.letter_button(1).click();

    const QStringList shown = captions(browser, Grid::Syllables);
    ASSERT_EQ(shown.size(), 40);
    EXPECT_EQ(shown.front(), QStringLiteral("baa"));
    EXPECT_EQ(shown.back(), QStringLiteral("btb"));  // the 40th in text order
}

TEST_F(BrowserTest, CharactersFillTheGridToneByToneUpTo114)
{
    folder_.write_all({u"ma3=" + repeated_characters(u'一', 100), u"ma1=" + repeated_characters(u'丁', 100),
                       u"ma2=" + repeated_characters(u'万', 30)},
                      {});
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();
    browser.letter_button(12).click();  // M

    EXPECT_EQ(browser.character_button(0).text(), QStringLiteral("丁"));
    EXPECT_EQ(browser.character_button(99).colour(), browser.tone_swatch(1).colour());
    EXPECT_EQ(browser.character_button(100).text(), QStringLiteral("万"));
    EXPECT_EQ(browser.character_button(113).text(), QString(QChar(u'万' + 13)));
    EXPECT_EQ(browser.character_button(113).colour(), browser.tone_swatch(2).colour());
    EXPECT_EQ(filled_captions(browser, Grid::Characters).size(), 114);  // tone 3 never gets a place
}

TEST_F(BrowserTest, CharacterOfTwoTonesGetsTwoButtonsInTheLegendsColours)
{
    folder_.write_all({u"zhong1=中 钟", u"zhong4=  中众  ", u"zhong4=重", u"zhong2=", u"zhong5=  "}, {});
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();
    browser.tone_swatch(4).set_colour(QColor(0x56, 0x34, 0x12));  // the legend decides the colour
    browser.letter_button(kLetterZ).click();

    EXPECT_EQ(filled_captions(browser, Grid::Characters),
              (QStringList{QStringLiteral("中"), QStringLiteral("钟"), QStringLiteral("中"), QStringLiteral("众")}));
    EXPECT_EQ(browser.character_button(0).colour(), browser.tone_swatch(1).colour());
    EXPECT_EQ(browser.character_button(0).toolTip(), QStringLiteral("拼音：zhōng  "));
    EXPECT_EQ(browser.character_button(2).colour(), QColor(0x56, 0x34, 0x12));
    EXPECT_EQ(browser.character_button(2).toolTip(), QStringLiteral("拼音：zhòng  "));
    EXPECT_TRUE(is_blank_and_white(browser.character_button(4)));
    EXPECT_EQ(window.query_panel().input_box().text(), QStringLiteral("中"));
}

TEST_F(BrowserTest, BlankSyllableButtonClearsTheGridAndLooksUpNothing)
{
    folder_.write_all({u"a1=阿"}, {u"阿 b"});
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();
    ASSERT_EQ(window.query_panel().input_box().text(), QStringLiteral("阿"));

    browser.syllable_button(39).click();
    EXPECT_TRUE(all_characters_blank(browser));
    EXPECT_EQ(window.query_panel().input_box().text(), QString());
    EXPECT_EQ(answers(window), QStringList(4, QString()));
}

TEST(BrowserRealDictionaries, EveryClickEndsWithACharacterLookedUp)
{
    StartedMainWindow started(ZIVARO_PROGRAM_DIR);
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();
    const QueryPanel& query = window.query_panel();
    ASSERT_FALSE(window.dictionary().look_up(LookupKind::Pinyin, u"中") == kMissing)
        << "dictionaries not generated in " << ZIVARO_PROGRAM_DIR;

    const QStringList a_syllables = filled_captions(browser, Grid::Syllables);
    EXPECT_EQ(a_syllables, (QStringList{QStringLiteral("a"), QStringLiteral("ai"), QStringLiteral("an"),
                                        QStringLiteral("ang"), QStringLiteral("ao")}));

    for (int letter = 0; letter < browser.letter_count(); ++letter) {
        browser.letter_button(letter).click();
        const QString name = browser.letter_button(letter).text();
        if (name == "I" || name == "U" || name == "V") {
            EXPECT_TRUE(filled_captions(browser, Grid::Syllables).isEmpty()) << name.toStdString();
            EXPECT_TRUE(all_characters_blank(browser)) << name.toStdString();
            continue;
        }
        EXPECT_TRUE(browser.syllable_button(0).text().startsWith(name.toLower())) << name.toStdString();
        EXPECT_EQ(query.input_box().text(), browser.character_button(0).text()) << name.toStdString();
        EXPECT_FALSE(query.input_box().text().isEmpty()) << name.toStdString();
        EXPECT_NE(query.answer_box(LookupKind::Pinyin).text(), QStringLiteral("暂缺")) << name.toStdString();
    }

    browser.letter_button(kLetterZ).click();
    const int zhong = static_cast<int>(captions(browser, Grid::Syllables).indexOf(QStringLiteral("zhong")));
    ASSERT_GE(zhong, 0);
    browser.syllable_button(zhong).click();
    EXPECT_TRUE(captions(browser, Grid::Characters).contains(QStringLiteral("中")));
    EXPECT_EQ(browser.character_button(0).toolTip(), QStringLiteral("拼音：zhōng  "));
    EXPECT_EQ(query.input_box().text(), browser.character_button(0).text());
}

}  // namespace
}  // namespace zivaro
