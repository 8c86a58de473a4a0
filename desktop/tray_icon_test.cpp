#include "desktop/tray_icon.h"

#include <QMenu>
#include <QPixmap>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

#include "platform/testing/recording_desktop_services.h"

namespace zivaro {
namespace {

// A window and its tray menu with the icon added; every state the window goes
// through is remembered, as the window's resize handler does.
struct TrayFixture {
    TrayFixture()
    {
        QPixmap picture(16, 16);
        picture.fill(Qt::darkBlue);
        window.setWindowIcon(QIcon(picture));
        window.setGeometry(100, 100, 400, 300);
        tray.add(window, menu);
    }

    void go_through(const std::vector<WindowState>& states)
    {
        window.show();
        for (WindowState state : states) {
            set_window_state(window, state);
            tray.remember_window_state(window_state_of(window));
        }
    }

    RecordingDesktopServices services;
    QWidget window;
    QMenu menu{QStringLiteral("托盘")};
    TrayIcon tray{services};
};

enum class Outcome { PassedOn, Restored, MenuShown };

struct DecisionCase {
    const char* name;
    std::vector<WindowState> states;  // empty: the window is hidden
    TrayClick click;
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

    const bool handled = f.tray.handle_click(c.click);

    EXPECT_EQ(handled, c.outcome != Outcome::PassedOn);
    EXPECT_EQ(f.services.calls_of(QStringLiteral("show_menu_at_pointer")).size(),
              c.outcome == Outcome::MenuShown ? 1u : 0u);
    EXPECT_EQ(window_state_of(f.window), c.state_after);
    EXPECT_EQ(f.window.isVisible(), !c.states.empty() || c.outcome == Outcome::Restored);
}

using enum WindowState;
INSTANTIATE_TEST_SUITE_P(
    Clicks, TrayIconClick,
    testing::Values(
        DecisionCase{
            "left_click_on_a_shown_window_changes_nothing", {Normal}, TrayClick::Left, Outcome::PassedOn, Normal},
        DecisionCase{"left_click_on_a_maximised_window_changes_nothing",
                     {Maximised},
                     TrayClick::Left,
                     Outcome::PassedOn,
                     Maximised},
        DecisionCase{
            "left_click_restores_a_minimised_window", {Normal, Minimised}, TrayClick::Left, Outcome::Restored, Normal},
        DecisionCase{"left_click_restores_a_minimised_maximised_window_to_normal",
                     {Maximised, Minimised},
                     TrayClick::Left,
                     Outcome::Restored,
                     Normal},
        DecisionCase{"left_click_shows_a_hidden_window", {}, TrayClick::Left, Outcome::Restored, Normal},
        DecisionCase{
            "right_click_on_a_shown_window_shows_the_menu", {Normal}, TrayClick::Right, Outcome::MenuShown, Normal},
        DecisionCase{"right_click_on_a_maximised_window_shows_the_menu",
                     {Maximised},
                     TrayClick::Right,
                     Outcome::MenuShown,
                     Maximised},
        DecisionCase{"right_click_on_a_minimised_window_shows_the_menu",
                     {Normal, Minimised},
                     TrayClick::Right,
                     Outcome::MenuShown,
                     Minimised},
        DecisionCase{"right_click_on_a_hidden_window_shows_the_menu", {}, TrayClick::Right, Outcome::MenuShown, Normal},
        DecisionCase{
            "double_click_is_passed_on", {Normal, Minimised}, TrayClick::LeftDouble, Outcome::PassedOn, Minimised},
        DecisionCase{
            "middle_click_is_passed_on", {Normal, Minimised}, TrayClick::Middle, Outcome::PassedOn, Minimised}),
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

    f.services.click_tray_icon(TrayClick::Left);  // the desktop delivers the click
    EXPECT_FALSE(f.window.isMinimized());

    f.tray.remove();
    set_window_state(f.window, Minimised);
    f.services.click_tray_icon(TrayClick::Left);  // no icon, so no click arrives
    EXPECT_TRUE(f.window.isMinimized());

    EXPECT_EQ(f.services.calls, (std::vector<RecordingDesktopServices::Call>{
                                    {QStringLiteral("add_tray_icon"), {QStringLiteral("picture")}},
                                    {QStringLiteral("set_tray_tip"), {QStringLiteral("Zivaro 5.30")}},
                                    {QStringLiteral("remove_tray_icon"), {}},
                                }));
}

}  // namespace
}  // namespace zivaro
