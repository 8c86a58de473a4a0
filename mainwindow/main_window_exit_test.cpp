// The notification icon through the real window, and the one way out.
#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

#include "desktop/window_state.h"
#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"

namespace zivaro {
namespace {

using Calls = std::vector<RecordingDesktopServices::Call>;

class ExitTest : public testing::Test {
protected:
    ExitTest() : started_(folder_.path())
    {
        window().show();
        services().calls.clear();
    }

    MainWindow& window() { return started_.window; }
    RecordingDesktopServices& services() { return started_.services; }

    // The calls of the way out, without the scheduler's connection probes.
    Calls exit_calls() const
    {
        Calls calls = started_.services.calls;
        std::erase_if(calls, [](const auto& call) { return call.operation == QStringLiteral("is_connected"); });
        return calls;
    }

    // Runs the program's event loop until something ends it, as main() does;
    // true when that was the program quitting, not the test giving up.
    static bool event_loop_quits_after(const std::function<void()>& action)
    {
        QTimer patience;
        patience.setSingleShot(true);
        QObject::connect(&patience, &QTimer::timeout, [] { QCoreApplication::exit(kGaveUp); });
        patience.start(30000);
        QTimer::singleShot(0, action);
        return QApplication::exec() == 0;
    }

    static constexpr int kGaveUp = 99;

    FixtureProgramFolder folder_;
    StartedMainWindow started_;
};

TEST_F(ExitTest, TheIconBringsBackTheMinimisedWindowNormalEvenAfterMaximised)
{
    set_window_state(window(), WindowState::Maximised);
    EXPECT_EQ(window().tray_icon().restore_state(), WindowState::Maximised);
    set_window_state(window(), WindowState::Minimised);
    EXPECT_EQ(window().tray_icon().restore_state(), WindowState::Normal);

    services().click_tray_icon(TrayClick::Right);
    EXPECT_TRUE(window().isMinimized());
    services().click_tray_icon(TrayClick::Left);

    EXPECT_EQ(window_state_of(window()), WindowState::Normal);
    EXPECT_TRUE(window().isVisible());
    EXPECT_EQ(exit_calls(), (Calls{{"show_menu_at_pointer", {"托盘"}}}));
}

TEST_F(ExitTest, StartUpMinimisedRemembersTheNormalState)
{
    RecordingDesktopServices services;
    MainWindow minimised(ProgramFolders::portable(folder_.path()), services);
    minimised.setWindowState(Qt::WindowMinimized);
    minimised.start_up();
    EXPECT_EQ(minimised.tray_icon().restore_state(), WindowState::Normal);
}

TEST_F(ExitTest, EveryCloseTakesTheIconAwayAndClosesTheWindow)
{
    EXPECT_TRUE(window().close());

    EXPECT_FALSE(window().isVisible());
    EXPECT_FALSE(services().has_tray_icon());
    EXPECT_EQ(exit_calls(), (Calls{{"remove_tray_icon", {}}}));
}

struct WayOut {
    const char* name;
    std::function<void(MainWindow&)> take;
};

class WayOutTest : public ExitTest, public testing::WithParamInterface<WayOut> {};

// Whatever else is open, a news pop-up fading or not, a message box, the
// program ends.
TEST_P(WayOutTest, EndsTheProgramWithTheIconGoneWhateverElseIsOpen)
{
    window().show_news();
    QPointer<NewsPopupWindow> popup = window().news_popup().window();

    ASSERT_TRUE(event_loop_quits_after([this] { GetParam().take(window()); }));

    EXPECT_FALSE(services().has_tray_icon());
    EXPECT_FALSE(window().isVisible());
    EXPECT_TRUE(popup.isNull() || !popup->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Ways, WayOutTest,
    testing::Values(WayOut{"close_box", [](MainWindow& window) { window.close(); }},
                    WayOut{"tray_exit", [](MainWindow& window) { window.menus().tray_exit->trigger(); }},
                    WayOut{"file_exit", [](MainWindow& window) { window.menus().exit->trigger(); }},
                    WayOut{"exit_while_the_popup_fades",
                           [](MainWindow& window) {
                               window.news_popup().window()->close_with_fade();
                               window.menus().exit->trigger();
                           }},
                    WayOut{"tray_exit_while_the_about_box_is_open",
                           [](MainWindow& window) {
                               QTimer::singleShot(0, [&window] { window.menus().tray_exit->trigger(); });
                               window.menus().about->trigger();
                           }}),
    [](const testing::TestParamInfo<WayOut>& test) { return std::string(test.param.name); });

// Until the exit command's short wait is over, the program goes on as before.
TEST_F(ExitTest, TheExitCommandClosesTheWindowAfterAMomentsWait)
{
    window().menus().exit->trigger();
    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(services().has_tray_icon());

    ASSERT_TRUE(QTest::qWaitFor([this] { return !window().isVisible(); }, 30000));
    EXPECT_FALSE(services().has_tray_icon());
}

}  // namespace
}  // namespace zivaro
