// The pinyin browser on small fixture dictionaries and on the real ones.
#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "dictionary/answer_text.h"
#include "dictionary/special_answers.h"
#include "mainwindow/character_pages.h"
#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"

namespace zivaro {
namespace {

constexpr int kLetterA = 0;
constexpr int kLetterI = 8;
constexpr int kLetterL = 11;
constexpr int kLetterN = 13;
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

// A letter no reading begins with cannot be chosen and says why; chosen all
// the same, it blanks everything and looks nothing up.
TEST_F(BrowserTest, LettersWithoutReadingsAreDisabledAndExplainedInTheirTips)
{
    folder_.write_all({u"a1=阿", u"ba1=八"}, {u"阿 b"});
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    BrowserPanel& browser = window.browser_panel();
    for (int letter = 0; letter < browser.letter_count(); ++letter) {
        const ColourButton& button = browser.letter_button(letter);
        EXPECT_EQ(button.isEnabled(), letter <= 1) << button.text().toStdString();
        EXPECT_EQ(button.toolTip().isEmpty(), letter <= 1) << button.text().toStdString();
    }
    EXPECT_EQ(browser.letter_button(kLetterI).toolTip(), QStringLiteral("没有以 I 开头的拼音"));

    browser.letter_button(kLetterI).click();
    EXPECT_EQ(window.query_panel().input_box().text(), QStringLiteral("阿"));

    browser.choose_letter(kLetterI);
    EXPECT_EQ(filled_captions(browser, Grid::Syllables), QStringList());
    EXPECT_TRUE(all_characters_blank(browser));
    EXPECT_EQ(window.query_panel().input_box().text(), QString());
    EXPECT_EQ(answers(window), QStringList(4, QString()));
}

// The dictionary's v is ü on the buttons and in the tips, and the syllable
// still finds its characters.
TEST_F(BrowserTest, SyllablesWithUmlautAreWrittenWithIt)
{
    folder_.write_all({u"lu4=路", u"lv4=绿", u"lve4=略", u"nv3=女", u"nve4=虐"}, {u"略 lt"});
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    BrowserPanel& browser = window.browser_panel();
    browser.letter_button(kLetterL).click();
    EXPECT_EQ(filled_captions(browser, Grid::Syllables),
              (QStringList{QStringLiteral("lu"), QStringLiteral("lü"), QStringLiteral("lüe")}));
    browser.syllable_button(2).click();
    EXPECT_EQ(filled_captions(browser, Grid::Characters), QStringList{QStringLiteral("略")});
    EXPECT_EQ(browser.character_button(0).toolTip(), QStringLiteral("拼音：lüè  "));
    EXPECT_EQ(answers(window)[1], QStringLiteral("lt "));

    browser.letter_button(kLetterN).click();
    EXPECT_EQ(filled_captions(browser, Grid::Syllables), (QStringList{QStringLiteral("nü"), QStringLiteral("nüe")}));
    EXPECT_EQ(window.query_panel().input_box().text(), QStringLiteral("女"));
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

// The characters a page shows, blanks left out.
QStringList page_characters(const BrowserPanel& browser)
{
    return filled_captions(browser, Grid::Characters);
}

TEST_F(BrowserTest, CharactersBeyondTheGridArePagedAndEachPageShowsEveryTone)
{
    folder_.write_all({u"ma3=" + repeated_characters(u'一', 100), u"ma1=" + repeated_characters(u'丁', 100),
                       u"ma2=" + repeated_characters(u'万', 30), u"mo1=" + repeated_characters(u'专', 5)},
                      {u"万 dnv"});
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    BrowserPanel& browser = window.browser_panel();
    window.show();
    browser.letter_button(12).click();  // M: ma, 230 characters

    ASSERT_EQ(browser.page_count(), 3);
    EXPECT_TRUE(browser.page_bar().isVisible());
    // Each page holds a third of every tone, tone by tone, in the line's order.
    const QStringList first_page = page_characters(browser);
    EXPECT_EQ(first_page.size(), 34 + 10 + 34);
    EXPECT_EQ(browser.character_button(0).text(), QStringLiteral("丁"));
    EXPECT_EQ(browser.character_button(34).text(), QStringLiteral("万"));
    EXPECT_EQ(browser.character_button(34).colour(), browser.tone_swatch(2).colour());
    EXPECT_EQ(browser.character_button(44).text(), QStringLiteral("一"));
    EXPECT_EQ(browser.character_button(44).toolTip(), QStringLiteral("拼音：mǎ  "));

    // The wheel over the grid and Page Down on a button turn the pages, and
    // never beyond the last; every character of the syllable is on a page.
    QWheelEvent down(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                     Qt::NoScrollPhase, false);
    QApplication::sendEvent(&browser.character_button(3), &down);
    EXPECT_EQ(browser.current_page(), 1);
    EXPECT_EQ(browser.page_bar().value(), 1);
    const QStringList second_page = page_characters(browser);
    QTest::keyClick(&browser.character_button(0), Qt::Key_PageDown);
    QTest::keyClick(&browser.character_button(0), Qt::Key_PageDown);
    EXPECT_EQ(browser.current_page(), 2);
    EXPECT_EQ(first_page.size() + second_page.size() + page_characters(browser).size(), 230);
    EXPECT_TRUE(page_characters(browser).contains(QString(QChar(u'一' + 99))));

    // Turning pages looks nothing up; a click on a character of any page does.
    EXPECT_EQ(window.query_panel().input_box().text(), QStringLiteral("丁"));
    browser.page_bar().setValue(0);
    EXPECT_EQ(browser.current_page(), 0);
    browser.character_button(34).click();
    EXPECT_EQ(window.query_panel().input_box().text(), QStringLiteral("万"));
    EXPECT_EQ(answers(window)[1], QStringLiteral("dnv "));

    // A syllable that fits the grid has one page and no bar.
    browser.syllable_button(1).click();  // mo
    EXPECT_EQ(browser.page_count(), 1);
    EXPECT_FALSE(browser.page_bar().isVisible());
    EXPECT_EQ(page_characters(browser).size(), 5);
}

TEST(CharacterPages, AsFewPagesAsHoldTheCharactersEachWithASliceOfEveryTone)
{
    const auto characters = [](std::initializer_list<std::pair<int, int>> tone_counts) {
        std::vector<ToneCharacter> list;
        for (const auto& [tone, count] : tone_counts) {
            for (int i = 0; i < count; ++i) list.push_back({std::u16string(1, static_cast<char16_t>(u'一' + i)), tone});
        }
        return list;
    };
    struct Case {
        std::vector<ToneCharacter> characters;
        std::size_t capacity;
        std::vector<std::size_t> sizes;
    };
    const Case cases[] = {
        {characters({}), 114, {0}},
        {characters({{1, 50}, {4, 64}}), 114, {114}},
        {characters({{1, 50}, {4, 65}}), 114, {58, 57}},
        {characters({{1, 57}, {2, 57}, {3, 1}}), 114, {59, 56}},
        // Slices rounded up could overfill a page: one more page then.
        {characters({{1, 3}, {2, 3}, {3, 3}, {4, 3}}), 6, {4, 4, 4}},
    };
    for (const Case& c : cases) {
        const auto pages = character_pages(c.characters, c.capacity);
        std::vector<std::size_t> sizes;
        for (const auto& page : pages) {
            sizes.push_back(page.size());
            EXPECT_TRUE(
                std::is_sorted(page.begin(), page.end(), [](const auto& a, const auto& b) { return a.tone < b.tone; }));
        }
        EXPECT_EQ(sizes, c.sizes);
    }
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
    ASSERT_FALSE(answer_text(window.dictionary(), LookupKind::Pinyin, u"中") == kMissing)
        << "dictionaries not generated in " << ZIVARO_PROGRAM_DIR;

    const QStringList a_syllables = filled_captions(browser, Grid::Syllables);
    EXPECT_EQ(a_syllables, (QStringList{QStringLiteral("a"), QStringLiteral("ai"), QStringLiteral("an"),
                                        QStringLiteral("ang"), QStringLiteral("ao")}));

    for (int letter = 0; letter < browser.letter_count(); ++letter) {
        const QString name = browser.letter_button(letter).text();
        const bool has_readings = name != "I" && name != "U" && name != "V";
        EXPECT_EQ(browser.letter_button(letter).isEnabled(), has_readings) << name.toStdString();
        if (!has_readings) {
            continue;
        }
        browser.letter_button(letter).click();
        EXPECT_TRUE(browser.syllable_button(0).text().startsWith(name.toLower())) << name.toStdString();
        EXPECT_EQ(query.input_box().text(), browser.character_button(0).text()) << name.toStdString();
        EXPECT_FALSE(query.input_box().text().isEmpty()) << name.toStdString();
        EXPECT_NE(query.answer_box(LookupKind::Pinyin).text(), QStringLiteral("暂缺")) << name.toStdString();
    }

    browser.letter_button(kLetterL).click();
    EXPECT_TRUE(captions(browser, Grid::Syllables).contains(QStringLiteral("lüe")));
    EXPECT_FALSE(captions(browser, Grid::Syllables).join(u' ').contains(u'v'));

    browser.letter_button(kLetterZ).click();
    const int zhong = static_cast<int>(captions(browser, Grid::Syllables).indexOf(QStringLiteral("zhong")));
    ASSERT_GE(zhong, 0);
    browser.syllable_button(zhong).click();
    EXPECT_TRUE(captions(browser, Grid::Characters).contains(QStringLiteral("中")));
    EXPECT_EQ(browser.character_button(0).toolTip(), QStringLiteral("拼音：zhōng  "));
    EXPECT_EQ(query.input_box().text(), browser.character_button(0).text());
}

// The commonest characters of a syllable are on its first page, whatever tone
// they have.
TEST(BrowserRealDictionaries, TheFirstPageHoldsTheCommonCharactersOfEveryTone)
{
    StartedMainWindow started(ZIVARO_PROGRAM_DIR);
    BrowserPanel& browser = started.window.browser_panel();
    struct Case {
        int letter;
        const char* syllable;
        QStringList common;
    };
    const Case cases[] = {
        {18, "shi", {"是", "事", "市", "时", "十", "使"}},
        {24, "yi", {"以", "意", "义", "亿", "一", "已"}},
        {25, "zhong", {"中", "种", "重"}},
    };
    for (const Case& c : cases) {
        browser.letter_button(c.letter).click();
        const int syllable =
            static_cast<int>(captions(browser, Grid::Syllables).indexOf(QString::fromUtf8(c.syllable)));
        ASSERT_GE(syllable, 0) << c.syllable;
        browser.syllable_button(syllable).click();
        const QStringList first_page = filled_captions(browser, Grid::Characters);
        for (const QString& character : c.common) {
            EXPECT_TRUE(first_page.contains(character)) << c.syllable << ": " << character.toStdString();
        }
    }
}

}  // namespace
}  // namespace zivaro
