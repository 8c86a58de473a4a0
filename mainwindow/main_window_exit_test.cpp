// The notification icon through the real window, and the one way out.
#include <QElapsedTimer>
#include <QMenu>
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
        window().set_process_end([this] {
            if (ended_at_ < 0) {
                ended_at_ = clock_.elapsed();
            }
        });
        window().show();
        services().calls.clear();
        clock_.start();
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

    FixtureProgramFolder folder_;
    StartedMainWindow started_;
    QElapsedTimer clock_;
    qint64 ended_at_ = -1;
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

TEST_F(ExitTest, CloseIsRefusedRemovesTheIconAndEndsTheProcessATickLater)
{
    EXPECT_FALSE(window().close());

    EXPECT_TRUE(window().isVisible());
    EXPECT_TRUE(window().is_exiting());
    EXPECT_TRUE(window().exit_timer().isActive());
    EXPECT_EQ(window().exit_timer().interval(), 100);
    EXPECT_FALSE(services().has_tray_icon());
    EXPECT_EQ(exit_calls(), (Calls{{"remove_tray_icon", {}}}));
    EXPECT_EQ(ended_at_, -1);

    // However busy the machine, the end comes from the timer, never earlier.
    ASSERT_TRUE(QTest::qWaitFor([this] { return ended_at_ >= 0; }, 30000));
    EXPECT_GE(ended_at_, 90);
}

TEST_F(ExitTest, ASecondCloseWhileClosingRepeatsTheStepsWithoutPuttingTheEndOff)
{
    window().close();
    const int first_timer = window().exit_timer().timerId();
    window().close();

    EXPECT_EQ(exit_calls(), (Calls{{"remove_tray_icon", {}}, {"remove_tray_icon", {}}}));
    EXPECT_EQ(window().exit_timer().timerId(), first_timer) << "restarting the timer would put the end off";
    ASSERT_TRUE(QTest::qWaitFor([this] { return ended_at_ >= 0; }, 30000));
}

TEST_F(ExitTest, TheEndTimerDoesNothingUntilTheProgramIsClosing)
{
    window().end_process_if_exiting();
    EXPECT_EQ(ended_at_, -1);
    EXPECT_TRUE(services().has_tray_icon());
}

struct ExitCommand {
    const char* name;
    QAction* MainWindowMenus::*item;
};

class ExitCommandTest : public ExitTest, public testing::WithParamInterface<ExitCommand> {};

TEST_P(ExitCommandTest, LetsEventsRunForATenthOfASecondThenClosesTheWindow)
{
    bool exiting_while_waiting = false;
    bool icon_while_waiting = false;
    QTimer::singleShot(20, [&] {
        exiting_while_waiting = window().is_exiting();
        icon_while_waiting = services().has_tray_icon();
    });

    (window().menus().*GetParam().item)->trigger();

    EXPECT_GE(clock_.elapsed(), 100);
    EXPECT_TRUE(exiting_while_waiting);
    EXPECT_TRUE(icon_while_waiting);  // the close comes after the wait
    EXPECT_FALSE(services().has_tray_icon());
    EXPECT_TRUE(window().exit_timer().isActive());
    EXPECT_TRUE(window().isVisible());
}

INSTANTIATE_TEST_SUITE_P(Menus, ExitCommandTest,
                         testing::Values(ExitCommand{"tray", &MainWindowMenus::tray_exit},
                                         ExitCommand{"file", &MainWindowMenus::exit}),
                         [](const testing::TestParamInfo<ExitCommand>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zivaro
