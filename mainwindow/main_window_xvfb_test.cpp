// The main window on a real X server, driven from outside by real key and
// mouse events (xdotool), with the real dictionaries. Run by scripts/with-xvfb.
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "dictionary/special_answers.h"
#include "mainwindow/testing/main_window_test_support.h"

namespace zivaro {
namespace {

constexpr int kLetterZ = 25;

// Runs xdotool while the window keeps handling its events, as a user's input
// would arrive: a typed character's temporary key mapping must be seen while it
// is in place.
void xdotool(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    ASSERT_TRUE(QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000))
        << arguments.join(' ').toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

// A real left click in the middle of a widget.
void click(const QWidget& widget)
{
    const QPoint at = widget.mapToGlobal(widget.rect().center());
    xdotool({"mousemove", "--sync", QString::number(at.x()), QString::number(at.y()), "click", "1"});
}

bool wait_until(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, 5000);
}

QStringList expected_answers(const MainWindow& form, std::u16string_view character)
{
    QStringList list;
    for (LookupKind kind : kAllLookupKinds) {
        list.append(QString::fromStdU16String(form.dictionary().look_up(kind, character)));
    }
    return list;
}

class MainWindowOnX : public testing::Test {
protected:
    MainWindowOnX() : loaded_(ZIVARO_PROGRAM_DIR) {}

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_FALSE(form().dictionary().look_up(LookupKind::Pinyin, u"中") == kMissing) << "dictionaries not generated";
        form().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form()));
        form().activateWindow();  // no window manager gives it the focus
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
    }

    MainWindow& form() { return loaded_.form; }
    MainWindowWidgets& c() { return loaded_.form.controls(); }

    StartedMainWindow loaded_;
};

TEST_F(MainWindowOnX, TypedCharacterIsLookedUpByTheQueryButton)
{
    click(c().Text1[0]);
    ASSERT_TRUE(wait_until([&] { return c().Text1[0].hasFocus(); }));
    xdotool({"key", "--clearmodifiers", "ctrl+a", "BackSpace"});
    ASSERT_TRUE(wait_until([&] { return c().Text1[0].text().isEmpty(); }));

    // xdotool maps 中 onto a spare key for the moment it types it.
    xdotool({"type", "--delay", "50", QStringLiteral("中  ")});  // the query trims the spaces
    ASSERT_TRUE(wait_until([&] { return c().Text1[0].text() == QStringLiteral("中  "); }))
        << c().Text1[0].text().toStdString();

    click(*c().Command4);
    ASSERT_TRUE(wait_until([&] { return c().Text1[0].text() == QStringLiteral("中"); }));
    EXPECT_EQ(answers(form()), expected_answers(form(), u"中"));
    EXPECT_TRUE(c().Text1[1].text().contains(QStringLiteral("zhōng")));
    EXPECT_EQ(c().Text1[4].text(), QStringLiteral("5448"));
}

TEST_F(MainWindowOnX, LetterSyllableAndCharacterClicksLeadToTheCharacter)
{
    click(c().Command1[kLetterZ]);
    ASSERT_TRUE(wait_until([&] { return c().Command2[0].text().startsWith('z'); }));
    EXPECT_EQ(c().Text1[0].text(), c().Command3[0].text());
    EXPECT_EQ(answers(form()), expected_answers(form(), c().Command3[0].text().toStdU16String()));

    const int zhong = static_cast<int>(captions(c().Command2).indexOf(QStringLiteral("zhong")));
    ASSERT_GE(zhong, 0);
    click(c().Command2[zhong]);
    ASSERT_TRUE(wait_until([&] { return c().Command3[0].tag() == QStringLiteral("zhōng"); }));
    EXPECT_EQ(c().Text1[0].text(), c().Command3[0].text());

    const int zhong_button = static_cast<int>(captions(c().Command3).indexOf(QStringLiteral("中")));
    ASSERT_GE(zhong_button, 0);
    click(c().Command3[zhong_button]);
    ASSERT_TRUE(wait_until([&] { return c().Text1[0].text() == QStringLiteral("中"); }));
    EXPECT_EQ(answers(form()), expected_answers(form(), u"中"));
}

}  // namespace
}  // namespace zivaro
