// The single-character query: what the input box and the four answer boxes show.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>

#include "dictionary/answer_text.h"
#include "dictionary/cp936.h"
#include "dictionary/special_answers.h"
#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"

namespace zivaro {
namespace {

class QueryTest : public testing::Test {
protected:
    QueryTest() { folder_.write_all({u"zhong1=中钟", u"zhong4=中众", u"guo2=国"}, {u"中 k khk", u"国 l lgy"}); }

    FixtureProgramFolder folder_;
};

TEST_F(QueryTest, InputBecomesItsFirstCharacterAndTheFourBoxesItsCodes)
{
    struct Case {
        QString input;
        QString kept;
        QStringList answers;
    };
    const QStringList zhong{QStringLiteral("zhōng  zhòng  "), QStringLiteral("k khk "), QStringLiteral("k khk "),
                            QStringLiteral("5448")};
    const QStringList not_chinese(4, QStringLiteral("不是汉字"));
    const Case cases[] = {
        {QString(), QString(), QStringList(4, QString())},
        {QStringLiteral(" 中国 "), QStringLiteral("中"), zhong},
        {QStringLiteral("中"), QStringLiteral("中"), zhong},
        {QStringLiteral("a"), QStringLiteral("a"), not_chinese},
        {QStringLiteral("   "), QString(), QStringList(4, QString())},
        // Listed by no dictionary: only the quwei code is known.
        {QStringLiteral("啊"),
         QStringLiteral("啊"),
         {QStringLiteral("暂缺"), QStringLiteral("暂缺"), QStringLiteral("暂缺"), QStringLiteral("1601")}},
        // A full-width space is not trimmed: it is the character looked up.
        // No Han character, but a GB2312 one with its quwei code.
        {QStringLiteral("\u3000中"),
         QStringLiteral("\u3000"),
         {QStringLiteral("不是汉字"), QStringLiteral("不是汉字"), QStringLiteral("不是汉字"), QStringLiteral("0101")}},
        // A character outside the BMP stays whole rather than half a pair.
        {QStringLiteral("\U0001F600中"), QStringLiteral("\U0001F600"), not_chinese},
    };
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    QueryPanel& query = window.query_panel();
    for (const auto& c : cases) {
        query.input_box().setText(c.input);
        query.look_up_button().click();
        EXPECT_EQ(query.input_box().text(), c.kept) << c.input.toStdString();
        EXPECT_EQ(answers(window), c.answers) << c.input.toStdString();
    }
}

// With the real dictionaries: Han characters beyond GBK are answered, what is
// no Han character is said to be none.
TEST(QueryRealDictionaries, HanCharactersBeyondGbkAnswerAndPunctuationIsNoHanCharacter)
{
    struct Case {
        QString input;
        QStringList answers;
    };
    const QString missing = QStringLiteral("暂缺");
    const QString not_chinese = QStringLiteral("不是汉字");
    const Case cases[] = {
        {QStringLiteral("\U00020000"), {QStringLiteral("hē  "), QStringLiteral("ghab "), missing, missing}},
        {QStringLiteral("㐀"), {QStringLiteral("qiū  "), QStringLiteral("gjgg "), missing, missing}},
        {QStringLiteral("。"), {not_chinese, not_chinese, not_chinese, QStringLiteral("0103")}},
        {QStringLiteral("Ａ"), {not_chinese, not_chinese, not_chinese, QStringLiteral("0333")}},
    };
    StartedMainWindow started(ZIVARO_PROGRAM_DIR);
    QueryPanel& query = started.window.query_panel();
    for (const auto& c : cases) {
        query.input_box().setText(c.input);
        query.look_up_button().click();
        EXPECT_EQ(query.input_box().text(), c.input);
        EXPECT_EQ(answers(started.window), c.answers) << c.input.toStdString();
    }
}

TEST_F(QueryTest, ANewQueryNeverLeavesAnOldAnswerStanding)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    QueryPanel& query = window.query_panel();
    query.input_box().setText(QStringLiteral("中"));
    query.look_up_input();
    const QStringList first = answers(window);
    query.look_up_input();
    EXPECT_EQ(answers(window), first);

    query.input_box().clear();
    query.look_up_input();
    EXPECT_EQ(answers(window), QStringList(4, QString()));
}

TEST_F(QueryTest, CharacterButtonLooksUpItsCaptionAndABlankOneClearsEverything)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    QueryPanel& query = window.query_panel();
    BrowserPanel& browser = window.browser_panel();
    browser.character_button(1).setText(QStringLiteral("国"));
    browser.choose_character(1);
    EXPECT_EQ(query.input_box().text(), QStringLiteral("国"));
    EXPECT_EQ(answers(window), (QStringList{QStringLiteral("guó  "), QStringLiteral("l lgy "), QStringLiteral("l lgy "),
                                            QStringLiteral("2590")}));

    browser.choose_character(113);  // never filled
    EXPECT_EQ(query.input_box().text(), QString());
    EXPECT_EQ(answers(window), QStringList(4, QString()));
}

TEST_F(QueryTest, AnswerBoxesAreLockedAndTheInputBoxIsNot)
{
    StartedMainWindow started(folder_.path());
    const QueryPanel& query = started.window.query_panel();
    EXPECT_FALSE(query.input_box().isReadOnly());
    for (LookupKind kind : kAllLookupKinds) {
        EXPECT_TRUE(query.answer_box(kind).isReadOnly()) << static_cast<int>(kind);
    }
}

TEST_F(QueryTest, FirstTickPutsTheCaretAtTheEndOfTheInputOnce)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    QueryPanel& query = window.query_panel();
    ColouredLineEdit& input = query.input_box();
    EXPECT_TRUE(window.focus_timer().isActive());
    EXPECT_EQ(window.focus_timer().interval(), 100);
    input.setText(QStringLiteral("中"));
    input.selectAll();

    // The window is not shown yet, so the focus step is skipped; the rest still runs.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window.focus_timer().isActive(); }, 10000));
    EXPECT_EQ(input.cursorPosition(), 1);
    EXPECT_FALSE(input.hasSelectedText());
}

TEST_F(QueryTest, ShownWindowGivesTheInputBoxTheFocusAbout100MsAfterCreation)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    QueryPanel& query = window.query_panel();
    query.input_box().setText(QStringLiteral("中"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !window.focus_timer().isActive(); }, 10000));
    EXPECT_EQ(QApplication::focusWidget(), &query.input_box());
    EXPECT_EQ(query.input_box().cursorPosition(), 1);  // after the first character, 中
}

}  // namespace
}  // namespace zivaro

namespace zivaro {
namespace {

// A word is answered whole; letters or digits are a code whose finds fill the
// grid, the first answered.
TEST(QueryPanelRealDictionaries, WordsAreAnsweredAsWordsAndCodesFillTheGrid)
{
    StartedMainWindow started(ZIVARO_PROGRAM_DIR);
    MainWindow& window = started.window;
    QueryPanel& query = window.query_panel();
    const BrowserPanel& browser = window.browser_panel();
    const auto type = [&query](const QString& text) {
        query.input_box().setText(text);
        query.look_up_button().click();
    };

    type(QStringLiteral(" 银行 "));
    EXPECT_EQ(query.input_box().text(), QStringLiteral("银行"));
    EXPECT_EQ(answers(window), (QStringList{QStringLiteral("yín háng  "), QStringLiteral("qvtf "),
                                            QStringLiteral("qvtg "), QStringLiteral("5088 4848")}));
    type(QStringLiteral("银行长期"));  // no word: its first character
    EXPECT_EQ(query.input_box().text(), QStringLiteral("银"));

    struct Case {
        QString typed;
        QString answered;      // the first found
        QString first_button;  // the grid's first character
        QString syllable;      // pinyin: the syllable button opened, as written
    };
    const Case cases[] = {
        {QStringLiteral("khk"), QStringLiteral("中"), QStringLiteral("中"), QString()},
        {QStringLiteral("k"), QStringLiteral("中"), QStringLiteral("中"), QString()},
        {QStringLiteral("qvtf"), QStringLiteral("银行"), QString(), QString()},  // words are answered, not in the grid
        {QStringLiteral("5448"), QStringLiteral("中"), QStringLiteral("中"), QString()},
        {QStringLiteral("zhong"), QStringLiteral("中"), QStringLiteral("中"), QStringLiteral("zhong")},
        {QStringLiteral("zhong4"), QStringLiteral("重"), QStringLiteral("中"), QStringLiteral("zhong")},
        {QStringLiteral("lv"), QStringLiteral("驴"), QStringLiteral("驴"), QStringLiteral("lü")},
        {QStringLiteral("lü"), QStringLiteral("驴"), QStringLiteral("驴"), QStringLiteral("lü")},
    };
    for (const Case& c : cases) {
        type(c.typed);
        EXPECT_EQ(query.input_box().text(), c.answered) << c.typed.toStdString();
        EXPECT_EQ(query.answer_box(LookupKind::Wubi86).text(),
                  QString::fromStdU16String(answer_text(window.dictionary(), LookupKind::Wubi86,
                                                        c.answered.toStdU16String())))
            << c.typed.toStdString();
        EXPECT_EQ(browser.character_button(0).text(), c.first_button) << c.typed.toStdString();
        if (c.syllable.isEmpty()) continue;
        bool opened = false;
        for (int s = 0; s < browser.syllable_count(); ++s) opened |= browser.syllable_button(s).text() == c.syllable;
        EXPECT_TRUE(opened) << c.typed.toStdString();
    }

    type(QStringLiteral("vvvx"));  // finds nothing: looked up as text
    EXPECT_EQ(query.input_box().text(), QStringLiteral("v"));
    EXPECT_EQ(query.answer_box(LookupKind::Pinyin).text(), QStringLiteral("不是汉字"));
}

// An answer shows from its start; one too long for its box is whole in the
// box's tooltip, and a short one has none.
TEST(QueryPanelRealDictionaries, AnswersShowTheirBeginningAndTooLongOnesTheirWholeInATooltip)
{
    StartedMainWindow started(ZIVARO_PROGRAM_DIR);
    QueryPanel& query = started.window.query_panel();
    query.look_up_character(QStringLiteral("那"));
    const ColouredLineEdit& pinyin = query.answer_box(LookupKind::Pinyin);
    ASSERT_TRUE(pinyin.text().startsWith(QStringLiteral("nà  nā")));
    EXPECT_EQ(pinyin.cursorPosition(), 0);
    EXPECT_EQ(pinyin.toolTip(), pinyin.text().trimmed());

    query.look_up_character(QStringLiteral("中"));
    EXPECT_EQ(pinyin.cursorPosition(), 0);
    EXPECT_EQ(pinyin.toolTip(), QString());
    EXPECT_EQ(query.answer_box(LookupKind::Quwei).toolTip(), QString());
}

// How much of a read-only box's width its text may take: the frame and the
// line edit's own margins take the rest.
int room_for_text(const ColouredLineEdit& box)
{
    return box.contentsRect().width() - 2 * 2;
}

int readings_in(std::u16string_view pinyin_answer)
{
    return static_cast<int>(std::count(pinyin_answer.begin(), pinyin_answer.end(), u' ')) / 2;
}

// Every code of every character fits its box; so does every reading list
// but those of the few characters with four readings or more. What must fit
// is what shows: the spaces after the last item take no room.
TEST(QueryPanelRealDictionaries, EachAnswerBoxIsWideEnoughForTheRealAnswersOfItsKind)
{
    StartedMainWindow started(ZIVARO_PROGRAM_DIR);
    const QueryPanel& query = started.window.query_panel();
    const Dictionary& dictionary = started.window.dictionary();
    ASSERT_NE(answer_text(dictionary, LookupKind::Pinyin, u"中"), kMissing) << "dictionaries not generated";
    for (LookupKind kind : kAllLookupKinds) {
        const ColouredLineEdit& box = query.answer_box(kind);
        int measured = 0;
        for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
            for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
                const char16_t c =
                    cp936::decode_pair(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail));
                if (c == 0) {
                    continue;
                }
                const std::u16string answer = answer_text(dictionary, kind, std::u16string(1, c));
                if (kind == LookupKind::Pinyin && readings_in(answer) > 3) {
                    continue;
                }
                ++measured;
                const QString shown = QString::fromStdU16String(answer).trimmed();
                EXPECT_LE(box.fontMetrics().horizontalAdvance(shown), room_for_text(box))
                    << QString::fromStdU16String(answer).toStdString();
            }
        }
        EXPECT_GT(measured, 21000) << static_cast<int>(kind);
    }
}

// The pixels of a box's text: those of a strong colour, which neither the
// white ground nor the grey frame has.
int text_pixels(QWidget& box)
{
    const QImage image = box.grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            count += std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}) > 60;
        }
    }
    return count;
}

// Letters with tails below the line and a character are drawn whole: a box
// of twice the height shows no more of them.
TEST_F(QueryTest, EveryTextBoxIsTallEnoughForTheTailsOfItsLetters)
{
    StartedMainWindow started(folder_.path());
    QueryPanel& query = started.window.query_panel();
    std::vector<ColouredLineEdit*> boxes{&query.input_box()};
    for (LookupKind kind : kAllLookupKinds) boxes.push_back(&query.answer_box(kind));
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        ColouredLineEdit* box = boxes[i];
        box->setText(QStringLiteral("的 gjpqy"));
        const int drawn = text_pixels(*box);
        const QRect place = box->geometry();
        box->setGeometry(place.adjusted(0, 0, 0, place.height()));
        EXPECT_EQ(drawn, text_pixels(*box)) << "box " << i << " (the input first)";
        box->setGeometry(place);
    }
}

TEST_F(QueryTest, TabGoesFromTheInputToTheQueryButtonThenTheAnswersAsTheyAreRead)
{
    StartedMainWindow started(folder_.path());
    started.window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&started.window));
    QueryPanel& query = started.window.query_panel();
    query.focus_input();
    const QWidget* expected[] = {&query.look_up_button(), &query.answer_box(LookupKind::Pinyin),
                                 &query.answer_box(LookupKind::Quwei), &query.answer_box(LookupKind::Wubi86),
                                 &query.answer_box(LookupKind::Wubi98)};
    for (const QWidget* next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next) << QApplication::focusWidget()->metaObject()->className();
    }
}

}  // namespace
}  // namespace zivaro
