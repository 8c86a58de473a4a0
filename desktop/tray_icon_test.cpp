#include "desktop/tray_icon.h"

#include <QMenu>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "platform/testing/recording_desktop_services.h"

namespace zivaro {
namespace {

constexpr int kMouseMove = 0x200;

// A window and its tray menu with the icon added; every state the window goes
// through is remembered, as the window's resize handler does.
struct TrayFixture {
    TrayFixture()
    {
        QPixmap picture(16, 16);
        picture.fill(Qt::darkBlue);
        form.setWindowIcon(QIcon(picture));
        form.setGeometry(100, 100, 400, 300);
        tray.add(form, menu);
    }

    void go_through(const std::vector<WindowState>& states)
    {
        form.show();
        for (WindowState state : states) {
            set_window_state(form, state);
            tray.remember_window_state(window_state_of(form));
        }
    }

    RecordingDesktopServices services;
    QWidget form;
    QMenu menu{QStringLiteral("托盘")};
    TrayIcon tray{services};
};

enum class Outcome { PassedOn, Restored, MenuShown };

struct DecisionCase {
    const char* name;
    std::vector<WindowState> states;  // empty: the window is hidden
    int message;
    int code;
    Outcome outcome;
    WindowState state_after;
};

class TrayIconClick : public testing::TestWithParam<DecisionCase> {};

TEST_P(TrayIconClick, DecidesByButtonAndWindowState)
{
    const DecisionCase& c = GetParam();
    TrayFixture f;
    if (!c.states.empty()) {
        f.go_through(c.states);
    }

    const bool handled = f.tray.handle_click(c.message, c.code);

    EXPECT_EQ(handled, c.outcome != Outcome::PassedOn);
    EXPECT_EQ(f.services.calls_of(QStringLiteral("show_menu_at_pointer")).size(),
              c.outcome == Outcome::MenuShown ? 1u : 0u);
    EXPECT_EQ(window_state_of(f.form), c.state_after);
    EXPECT_EQ(f.form.isVisible(), !c.states.empty() || c.outcome == Outcome::Restored);
}

using enum WindowState;
INSTANTIATE_TEST_SUITE_P(
    Clicks, TrayIconClick,
    testing::Values(
        DecisionCase{"left_up_on_a_shown_window_changes_nothing", {Normal}, kTrayCallbackMessage, kLeftButtonUp,
                     Outcome::PassedOn, Normal},
        DecisionCase{"left_up_on_a_maximised_window_changes_nothing", {Maximised}, kTrayCallbackMessage,
                     kLeftButtonUp, Outcome::PassedOn, Maximised},
        DecisionCase{"left_up_restores_a_minimised_window", {Normal, Minimised}, kTrayCallbackMessage,
                     kLeftButtonUp, Outcome::Restored, Normal},
        DecisionCase{"left_up_restores_a_minimised_maximised_window_to_normal", {Maximised, Minimised},
                     kTrayCallbackMessage, kLeftButtonUp, Outcome::Restored, Normal},
        DecisionCase{"left_up_shows_a_hidden_window", {}, kTrayCallbackMessage, kLeftButtonUp, Outcome::Restored,
                     Normal},
        DecisionCase{"right_up_on_a_shown_window_shows_the_menu", {Normal}, kTrayCallbackMessage, kRightButtonUp,
                     Outcome::MenuShown, Normal},
        DecisionCase{"right_up_on_a_maximised_window_shows_the_menu", {Maximised}, kTrayCallbackMessage,
                     kRightButtonUp, Outcome::MenuShown, Maximised},
        DecisionCase{"right_up_on_a_minimised_window_shows_the_menu", {Normal, Minimised}, kTrayCallbackMessage,
                     kRightButtonUp, Outcome::MenuShown, Minimised},
        DecisionCase{"right_up_on_a_hidden_window_shows_the_menu", {}, kTrayCallbackMessage, kRightButtonUp,
                     Outcome::MenuShown, Normal},
        DecisionCase{"left_down_is_passed_on", {Normal, Minimised}, kTrayCallbackMessage, kLeftButtonDown,
                     Outcome::PassedOn, Minimised},
        DecisionCase{"double_click_is_passed_on", {Normal, Minimised}, kTrayCallbackMessage,
                     kLeftButtonDoubleClick, Outcome::PassedOn, Minimised},
        DecisionCase{"middle_up_is_passed_on", {Normal, Minimised}, kTrayCallbackMessage, kMiddleButtonUp,
                     Outcome::PassedOn, Minimised},
        DecisionCase{"another_message_with_a_button_code_is_passed_on", {Normal, Minimised}, kMouseMove,
                     kLeftButtonUp, Outcome::PassedOn, Minimised}),
    [](const testing::TestParamInfo<DecisionCase>& test) { return std::string(test.param.name); });

TEST(TrayIcon, MinimisedIsNeverRememberedAsTheStateToRestore)
{
    struct Case {
        WindowState current;
        WindowState remembered;
    };
    for (const Case& c : {Case{Normal, Normal}, Case{Minimised, Normal}, Case{Maximised, Maximised}}) {
        RecordingDesktopServices services;
        TrayIcon tray(services);
        tray.remember_window_state(Maximised);
        tray.remember_window_state(c.current);
        EXPECT_EQ(tray.restore_state(), c.remembered) << static_cast<int>(c.current);
    }
}

TEST(TrayIcon, TheIconCarriesTheWindowPictureItsTipAndItsClicksUntilRemoved)
{
    TrayFixture f;
    f.go_through({Normal, Minimised});
    f.tray.set_tip(QStringLiteral("Zivaro 5.30"));

    f.services.click_tray_icon(kLeftButtonUp);  // the desktop delivers the click
    EXPECT_FALSE(f.form.isMinimized());

    f.tray.remove();
    set_window_state(f.form, Minimised);
    f.services.click_tray_icon(kLeftButtonUp);  // no icon, so no click arrives
    EXPECT_TRUE(f.form.isMinimized());

    EXPECT_EQ(f.services.calls,
              (std::vector<RecordingDesktopServices::Call>{
                  {QStringLiteral("add_tray_icon"), {QStringLiteral("picture")}},
                  {QStringLiteral("set_tray_tip"), {QStringLiteral("Zivaro 5.30")}},
                  {QStringLiteral("remove_tray_icon"), {}},
              }));
}

}  // namespace
}  // namespace zivaro
