// The main window on a real X server, driven from outside by real key and
// mouse events (xdotool), with the real dictionaries. Run by scripts/with-xvfb.
#include <QApplication>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

#include "dictionary/answer_text.h"
#include "dictionary/special_answers.h"
#include "mainwindow/testing/main_window_test_support.h"
#include "platform/testing/spare_keys.h"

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

QStringList expected_answers(const MainWindow& window, std::u16string_view character)
{
    QStringList list;
    for (LookupKind kind : kAllLookupKinds) {
        list.append(QString::fromStdU16String(answer_text(window.dictionary(), kind, character)));
    }
    return list;
}

class MainWindowOnX : public testing::Test {
protected:
    MainWindowOnX() : started_(ZIVARO_PROGRAM_DIR) {}

    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_FALSE(answer_text(window().dictionary(), LookupKind::Pinyin, u"中") == kMissing)
            << "dictionaries not generated";
        window().show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
        window().activateWindow();  // no window manager gives it the focus
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
        const QString keys_problem = put_on_spare_keys(QStringLiteral("中国"));
        ASSERT_TRUE(keys_problem.isEmpty()) << keys_problem.toStdString();
    }

    MainWindow& window() { return started_.window; }
    BrowserPanel& browser() { return started_.window.browser_panel(); }
    QueryPanel& query() { return started_.window.query_panel(); }

    StartedMainWindow started_;
};

TEST_F(MainWindowOnX, TypedCharacterIsLookedUpByTheQueryButton)
{
    click(query().input_box());
    ASSERT_TRUE(wait_until([&] { return query().input_box().hasFocus(); }));
    xdotool({"key", "--clearmodifiers", "ctrl+a", "BackSpace"});
    ASSERT_TRUE(wait_until([&] { return query().input_box().text().isEmpty(); }));

    xdotool({"type", "--delay", "50", QStringLiteral("中  ")});  // the query trims the spaces
    ASSERT_TRUE(wait_until([&] { return query().input_box().text() == QStringLiteral("中  "); }))
        << query().input_box().text().toStdString();

    click(query().look_up_button());
    ASSERT_TRUE(wait_until([&] { return query().input_box().text() == QStringLiteral("中"); }));
    EXPECT_EQ(answers(window()), expected_answers(window(), u"中"));
    EXPECT_TRUE(query().answer_box(LookupKind::Pinyin).text().contains(QStringLiteral("zhōng")));
    EXPECT_EQ(query().answer_box(LookupKind::Quwei).text(), QStringLiteral("5448"));
}

TEST_F(MainWindowOnX, EnterInTheInputBoxLooksUp)
{
    xdotool({"mousemove", "0", "0"});  // away first: a click waits for ever on a pointer already there
    click(query().input_box());
    ASSERT_TRUE(wait_until([&] { return query().input_box().hasFocus(); }));
    xdotool({"key", "--clearmodifiers", "ctrl+a", "BackSpace"});
    xdotool({"type", "--delay", "50", QStringLiteral("国")});
    ASSERT_TRUE(wait_until([&] { return query().input_box().text() == QStringLiteral("国"); }));
    xdotool({"key", "Return"});
    ASSERT_TRUE(wait_until([&] { return query().answer_box(LookupKind::Quwei).text() == QStringLiteral("2590"); }));
    EXPECT_EQ(answers(window()), expected_answers(window(), u"国"));
}

TEST_F(MainWindowOnX, CtrlOOpensATextFileInBatchModeAndCtrlQTakesTheOneWayOut)
{
    int dialogs = 0;
    window().set_open_file_dialog([&](QWidget&, const QString&, const QString&, const QString&) {
        ++dialogs;
        return QString();
    });

    window().show_batch_mode();
    xdotool({"key", "--clearmodifiers", "ctrl+o"});
    EXPECT_TRUE(wait_until([&] { return dialogs == 1; }));
    window().show_single_character_mode();  // where the item is off
    xdotool({"key", "--clearmodifiers", "ctrl+o"});
    QTest::qWait(300);
    EXPECT_EQ(dialogs, 1);

    xdotool({"key", "--clearmodifiers", "ctrl+q"});
    EXPECT_TRUE(wait_until([&] { return !window().isVisible(); })) << "Ctrl+Q did not close the window";
    EXPECT_FALSE(started_.services.has_tray_icon());
}

// F1 asks for the help in both modes; with no browser on the desktop the help
// shows in the program's own window.
TEST_F(MainWindowOnX, F1OpensTheHelpInOurOwnWindowWhenNoBrowserDoes)
{
    started_.services.scripted_open_fails = true;
    window().show_batch_mode();
    xdotool({"key", "F1"});
    ASSERT_TRUE(wait_until([&] { return window().page_opener().help_window() != nullptr; }));
    const HelpWindow& help = *window().page_opener().help_window();
    EXPECT_TRUE(wait_until([&] { return help.isVisible(); }));
    EXPECT_TRUE(help.browser().source().toLocalFile().endsWith(QStringLiteral("/help/index.html")));
    EXPECT_FALSE(help.browser().toPlainText().isEmpty());

    window().page_opener().help_window()->close();
    window().show_single_character_mode();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
    started_.services.calls.clear();
    xdotool({"key", "F1"});
    EXPECT_TRUE(wait_until([&] { return help.isVisible(); }));
    EXPECT_EQ(started_.services.calls_of(QStringLiteral("open_address")).size(), 1U);
}

TEST_F(MainWindowOnX, LetterSyllableAndCharacterClicksLeadToTheCharacter)
{
    click(browser().letter_button(kLetterZ));
    ASSERT_TRUE(wait_until([&] { return browser().syllable_button(0).text().startsWith('z'); }));
    EXPECT_EQ(query().input_box().text(), browser().character_button(0).text());
    EXPECT_EQ(answers(window()), expected_answers(window(), browser().character_button(0).text().toStdU16String()));

    const int zhong = static_cast<int>(captions(browser(), Grid::Syllables).indexOf(QStringLiteral("zhong")));
    ASSERT_GE(zhong, 0);
    click(browser().syllable_button(zhong));
    ASSERT_TRUE(wait_until([&] { return browser().character_button(0).toolTip() == QStringLiteral("拼音：zhōng  "); }));
    EXPECT_EQ(query().input_box().text(), browser().character_button(0).text());

    const int zhong_button = static_cast<int>(captions(browser(), Grid::Characters).indexOf(QStringLiteral("中")));
    ASSERT_GE(zhong_button, 0);
    click(browser().character_button(zhong_button));
    ASSERT_TRUE(wait_until([&] { return query().input_box().text() == QStringLiteral("中"); }));
    EXPECT_EQ(answers(window()), expected_answers(window(), u"中"));
}

}  // namespace
}  // namespace zivaro
