// The single-character query: what the input box and the four answer boxes show.
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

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
        {QStringLiteral("\u3000中"),
         QStringLiteral("\u3000"),
         {QStringLiteral("暂缺"), QStringLiteral("暂缺"), QStringLiteral("暂缺"), QStringLiteral("0101")}},
        // A character outside the BMP stays whole rather than half a pair.
        {QStringLiteral("\U00020000中"), QStringLiteral("\U00020000"), not_chinese},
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
