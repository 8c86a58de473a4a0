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
    QueryTest()
    {
        folder_.write_all({u"zhong1=中钟", u"zhong4=中众", u"guo2=国"}, {u"中 k khk", u"国 l lgy"});
    }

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
        {QStringLiteral("啊"), QStringLiteral("啊"),
         {QStringLiteral("暂缺"), QStringLiteral("暂缺"), QStringLiteral("暂缺"), QStringLiteral("1601")}},
        // A full-width space is not trimmed: it is the character looked up.
        {QStringLiteral("\u3000中"), QStringLiteral("\u3000"),
         {QStringLiteral("暂缺"), QStringLiteral("暂缺"), QStringLiteral("暂缺"), QStringLiteral("0101")}},
        // A character outside the BMP stays whole rather than half a pair.
        {QStringLiteral("\U00020000中"), QStringLiteral("\U00020000"), not_chinese},
    };
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    for (const auto& c : cases) {
        form.controls().Text1[0].setText(c.input);
        form.controls().Command4->click();
        EXPECT_EQ(form.controls().Text1[0].text(), c.kept) << c.input.toStdString();
        EXPECT_EQ(answers(form), c.answers) << c.input.toStdString();
    }
}

TEST_F(QueryTest, ANewQueryNeverLeavesAnOldAnswerStanding)
{
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    form.controls().Text1[0].setText(QStringLiteral("中"));
    form.Command4_Click();
    const QStringList first = answers(form);
    form.Command4_Click();
    EXPECT_EQ(answers(form), first);

    form.controls().Text1[0].clear();
    form.Command4_Click();
    EXPECT_EQ(answers(form), QStringList(4, QString()));
}

TEST_F(QueryTest, CharacterButtonLooksUpItsCaptionAndABlankOneClearsEverything)
{
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    form.controls().Command3[1].setText(QStringLiteral("国"));
    form.Command3_Click(1);
    EXPECT_EQ(form.controls().Text1[0].text(), QStringLiteral("国"));
    EXPECT_EQ(answers(form), (QStringList{QStringLiteral("guó  "), QStringLiteral("l lgy "),
                                          QStringLiteral("l lgy "), QStringLiteral("2590")}));

    form.Command3_Click(113);  // never filled
    EXPECT_EQ(form.controls().Text1[0].text(), QString());
    EXPECT_EQ(answers(form), QStringList(4, QString()));
}

TEST_F(QueryTest, AnswerBoxesAreLockedAndTheInputBoxIsNot)
{
    StartedMainWindow loaded(folder_.path());
    auto& text1 = loaded.form.controls().Text1;
    EXPECT_FALSE(text1[0].isReadOnly());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_TRUE(text1[i].isReadOnly()) << i;
    }
}

TEST_F(QueryTest, FirstTickPutsTheCaretAtTheEndOfTheInputOnce)
{
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    TextBox& input = form.controls().Text1[0];
    EXPECT_TRUE(form.timer1().isActive());
    EXPECT_EQ(form.timer1().interval(), 100);
    input.setText(QStringLiteral("中"));
    input.selectAll();

    // The window is not shown yet, so the focus step is skipped; the rest still runs.
    form.Timer1_Timer();
    EXPECT_FALSE(form.timer1().isActive());
    EXPECT_EQ(input.cursorPosition(), 1);
    EXPECT_FALSE(input.hasSelectedText());
}

TEST_F(QueryTest, ShownWindowGivesTheInputBoxTheFocusAbout100MsAfterCreation)
{
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    form.controls().Text1[0].setText(QStringLiteral("中"));
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !form.timer1().isActive(); }, 2000));
    EXPECT_EQ(QApplication::focusWidget(), &form.controls().Text1[0]);
    EXPECT_EQ(form.controls().Text1[0].cursorPosition(), 1);  // after the first character, 中
}

}  // namespace
}  // namespace zivaro
