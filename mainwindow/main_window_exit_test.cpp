// The notification icon through the real window, and the one way out.
#include <QElapsedTimer>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"
#include "desktop/window_state.h"

namespace zivaro {
namespace {

using Calls = std::vector<RecordingDesktopServices::Call>;

class ExitTest : public testing::Test {
protected:
    ExitTest() : loaded_(folder_.path())
    {
        form().set_process_end([this] {
            if (ended_at_ < 0) {
                ended_at_ = clock_.elapsed();
            }
        });
        form().show();
        services().calls.clear();
        clock_.start();
    }

    MainWindow& form() { return loaded_.form; }
    RecordingDesktopServices& services() { return loaded_.services; }

    // The calls of the way out, without the scheduler's connection probes.
    Calls exit_calls() const
    {
        Calls calls = loaded_.services.calls;
        std::erase_if(calls, [](const auto& call) { return call.operation == QStringLiteral("is_connected"); });
        return calls;
    }

    FixtureProgramFolder folder_;
    StartedMainWindow loaded_;
    QElapsedTimer clock_;
    qint64 ended_at_ = -1;
};

TEST_F(ExitTest, TheIconBringsBackTheMinimisedWindowNormalEvenAfterMaximised)
{
    set_window_state(form(), WindowState::Maximised);
    EXPECT_EQ(form().tray().restore_state(), WindowState::Maximised);
    set_window_state(form(), WindowState::Minimised);
    EXPECT_EQ(form().tray().restore_state(), WindowState::Normal);

    services().click_tray_icon(kRightButtonUp);
    EXPECT_TRUE(form().isMinimized());
    services().click_tray_icon(kLeftButtonUp);

    EXPECT_EQ(window_state_of(form()), WindowState::Normal);
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(exit_calls(), (Calls{{"show_menu_at_pointer", {"托盘"}}}));
}

TEST_F(ExitTest, StartUpMinimisedRemembersTheNormalState)
{
    RecordingDesktopServices services;
    MainWindow minimised(folder_.path(), services);
    minimised.setWindowState(Qt::WindowMinimized);
    minimised.Form_Load();
    EXPECT_EQ(minimised.tray().restore_state(), WindowState::Normal);
}

TEST_F(ExitTest, CloseIsRefusedRemovesTheIconSweepsAndEndsTheProcessATickLater)
{
    services().scripted_notification_area = QRect(0, 0, 16, 16);
    services().scripted_pointer = QPoint(7, 8);

    EXPECT_FALSE(form().close());

    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(form().guanbi_biaozhi(), QStringLiteral("关闭"));
    EXPECT_TRUE(form().timer_end().isActive());
    EXPECT_FALSE(services().has_tray_icon());
    EXPECT_EQ(exit_calls(), (Calls{{"remove_tray_icon", {}},
                                   {"notification_area", {}},
                                   {"pointer_position", {}},
                                   {"small_icon_size", {}},
                                   {"move_pointer", {"0,0"}},
                                   {"move_pointer", {"16,0"}},
                                   {"move_pointer", {"0,16"}},
                                   {"move_pointer", {"16,16"}},
                                   {"move_pointer", {"7,8"}},
                                   {"repaint_notification_area", {}}}));
    EXPECT_EQ(ended_at_, -1);

    ASSERT_TRUE(QTest::qWaitFor([this] { return ended_at_ >= 0; }, 2000));
    EXPECT_GE(ended_at_, 90);
    EXPECT_LT(ended_at_, 1000);
}

TEST_F(ExitTest, ASecondCloseWhileClosingRepeatsTheStepsWithoutPuttingTheEndOff)
{
    form().close();
    QTest::qWait(60);
    form().close();

    EXPECT_EQ(exit_calls(), (Calls{{"remove_tray_icon", {}},
                                   {"notification_area", {}},
                                   {"remove_tray_icon", {}},
                                   {"notification_area", {}}}));
    ASSERT_TRUE(QTest::qWaitFor([this] { return ended_at_ >= 0; }, 2000));
    EXPECT_LT(ended_at_, 150);  // 100 ms after the first close, not the second
}

TEST_F(ExitTest, TheEndTimerDoesNothingUntilTheProgramIsClosing)
{
    form().Timer_end_Timer();
    EXPECT_EQ(ended_at_, -1);
    EXPECT_TRUE(services().has_tray_icon());
}

struct ExitCommand {
    const char* name;
    QAction& (*item)(MainWindowMenus&);
};

class ExitCommandTest : public ExitTest, public testing::WithParamInterface<ExitCommand> {};

TEST_P(ExitCommandTest, LetsEventsRunForATenthOfASecondThenClosesTheWindow)
{
    QString flag_while_waiting;
    bool icon_while_waiting = false;
    QTimer::singleShot(20, [&] {
        flag_while_waiting = form().guanbi_biaozhi();
        icon_while_waiting = services().has_tray_icon();
    });

    GetParam().item(form().menus()).trigger();

    EXPECT_GE(clock_.elapsed(), 100);
    EXPECT_EQ(flag_while_waiting, QStringLiteral("关闭"));
    EXPECT_TRUE(icon_while_waiting);  // the close comes after the wait
    EXPECT_FALSE(services().has_tray_icon());
    EXPECT_TRUE(form().timer_end().isActive());
    EXPECT_TRUE(form().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Menus, ExitCommandTest,
    testing::Values(ExitCommand{"tray", [](MainWindowMenus& m) -> QAction& { return m.qtx_tuopan1[4]; }},
                    ExitCommand{"file", [](MainWindowMenus& m) -> QAction& { return m.wenjian1[2]; }}),
    [](const testing::TestParamInfo<ExitCommand>& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace zivaro
