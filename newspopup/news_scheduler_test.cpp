#include "newspopup/news_scheduler.h"

#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "newspopup/ban/news_ban.h"
#include "newspopup/news_popup.h"
#include "newspopup/testing/popup_test_environment.h"

namespace zivaro {
namespace {

// The main window as the scheduler sees it: a ban, a connection, a random
// number, and a log of what it was asked to do with the counted tick.
struct FakeWindow {
    bool ban = false;
    bool online = true;
    bool probe_fails = false;
    double random_value = 0.0;
    int probes = 0;
    int draws = 0;
    bool timer_running = true;
    std::vector<std::string> log;

    NewsScheduler scheduler{{
        .ban_on = [this] { return ban; },
        .connected =
            [this] {
                ++probes;
                if (probe_fails) {
                    throw std::runtime_error("no network library");
                }
                return online;
            },
        .random =
            [this] {
                ++draws;
                return random_value;
            },
        .load_popup = [this] { note("load"); },
        .show_popup = [this] { note("show"); },
        .stop_timer =
            [this] {
                note("stop");
                timer_running = false;
            },
    }};

    void note(const std::string& what) { log.push_back(what + " " + std::to_string(scheduler.counted_seconds())); }

    // Ticks as the timer would: never once it has been stopped.
    void tick(int times)
    {
        for (int i = 0; i < times && timer_running; ++i) {
            scheduler.tick();
        }
    }
};

using Log = std::vector<std::string>;

TEST(NewsScheduler, TheDelayIsDrawnOnceFrom180To299)
{
    const struct {
        double random;
        int delay;
    } cases[] = {{0.0, 180}, {0.5, 240}, {0.999999, 299}};
    for (const auto& c : cases) {
        FakeWindow window;
        window.random_value = c.random;
        window.tick(50);
        EXPECT_EQ(window.scheduler.delay_seconds(), c.delay) << c.random;
        EXPECT_EQ(window.draws, 1) << c.random;
    }
}

TEST(NewsScheduler, OnlineItLoadsAtDelayPlus10AndShowsAndStopsAtDelayPlus12)
{
    const struct {
        double random;
        Log log;
    } cases[] = {
        {0.0, {"load 190", "show 192", "stop 192"}},
        {0.999999, {"load 309", "show 311", "stop 311"}},
    };
    for (const auto& c : cases) {
        FakeWindow window;
        window.random_value = c.random;
        window.tick(1000);
        EXPECT_EQ(window.log, c.log) << c.random;
        EXPECT_FALSE(window.timer_running);
    }
}

TEST(NewsScheduler, WhileTheBanIsOnNothingHappensAtAll)
{
    FakeWindow window;
    window.ban = true;
    window.tick(1000);
    EXPECT_EQ(window.probes, 0);
    EXPECT_EQ(window.draws, 0);
    EXPECT_EQ(window.scheduler.delay_seconds(), 0);
    EXPECT_EQ(window.scheduler.counted_seconds(), 0);
    EXPECT_TRUE(window.log.empty());
}

TEST(NewsScheduler, OfflineTicksDrawTheDelayButAreNotCounted)
{
    const struct {
        const char* name;
        bool online;
        bool probe_fails;
    } cases[] = {{"offline", false, false}, {"probe fails", true, true}};
    for (const auto& c : cases) {
        FakeWindow window;
        window.online = c.online;
        window.probe_fails = c.probe_fails;
        window.tick(1000);
        EXPECT_EQ(window.draws, 1) << c.name;
        EXPECT_EQ(window.probes, 1000) << c.name;
        EXPECT_EQ(window.scheduler.counted_seconds(), 0) << c.name;
        EXPECT_TRUE(window.log.empty()) << c.name;
    }
}

TEST(NewsScheduler, OnlyConnectedTicksWithTheBanOffMoveItOn)
{
    FakeWindow window;
    for (int second = 0; window.timer_running && second < 2000; ++second) {
        window.online = second % 3 != 0;
        window.ban = second % 7 == 0;
        window.tick(1);
    }
    EXPECT_EQ(window.log, (Log{"load 190", "show 192", "stop 192"}));
}

TEST(NewsScheduler, ABanBetweenLoadAndShowHoldsTheShowUntilLifted)
{
    FakeWindow window;
    window.tick(190);
    ASSERT_EQ(window.log, Log{"load 190"});

    window.ban = true;
    window.tick(500);
    EXPECT_EQ(window.log, Log{"load 190"});
    EXPECT_EQ(window.scheduler.counted_seconds(), 190);

    window.ban = false;
    window.tick(2);
    EXPECT_EQ(window.log, (Log{"load 190", "show 192", "stop 192"}));
}

// The scheduler wired as the program wires it, to the real pop-up and ban.
class ProgramScheduler : public testing::Test {
protected:
    void SetUp() override { env_.desktop.scripted_connected = true; }
    void TearDown() override
    {
        popup_.reset();
        run_pending_deletes();
    }

    // Ticks until the timer stops; false when it never does.
    bool tick_until_stopped()
    {
        for (int second = 0; second < 400 && timer_.isActive(); ++second) {
            scheduler_.tick();
        }
        return !timer_.isActive();
    }

    PopupTestEnvironment env_;
    std::unique_ptr<NewsPopup> popup_ = std::make_unique<NewsPopup>(env_.environment(), QUrl());
    NewsBan ban_{std::filesystem::path("/nonexistent-folder/v.sz")};
    QTimer timer_;
    NewsScheduler scheduler_{program_scheduler_links(ban_, *popup_, env_.desktop, timer_)};
};

TEST_F(ProgramScheduler, ShowsThePopUpOnceAndStopsTheTimer)
{
    timer_.start(1000);
    ASSERT_TRUE(tick_until_stopped());
    ASSERT_NE(popup_->window(), nullptr);
    EXPECT_TRUE(popup_->window()->isVisible());
    EXPECT_EQ(env_.desktop.calls_of(QStringLiteral("work_area")).size(), 1U);
    EXPECT_GE(scheduler_.counted_seconds(), 192);
    EXPECT_LE(scheduler_.counted_seconds(), 311);
}

TEST_F(ProgramScheduler, APopUpOpenOnItsTicksStaysAsItIs)
{
    timer_.start(1000);
    popup_->show();
    NewsPopupWindow* window = popup_->window();
    window->move(100, 80);

    ASSERT_TRUE(tick_until_stopped());

    EXPECT_EQ(popup_->window(), window);
    EXPECT_EQ(window->pos(), QPoint(100, 80));
}

TEST_F(ProgramScheduler, APopUpClosedBeforeTheLoadTickComesBackFresh)
{
    timer_.start(1000);
    popup_->show();
    QPointer<NewsPopupWindow> first = popup_->window();
    first->move(100, 80);
    first->close_with_fade();
    run_pending_deletes();
    ASSERT_TRUE(first.isNull());

    ASSERT_TRUE(tick_until_stopped());

    ASSERT_NE(popup_->window(), nullptr);
    EXPECT_TRUE(popup_->window()->isVisible());
    EXPECT_EQ(popup_->window()->pos(), QPoint(1022, 723));
}

TEST_F(ProgramScheduler, TheBanStopsTheCountAndAnOfflineComputerNeverGetsThePopUp)
{
    timer_.start(1000);
    ban_.toggle();
    EXPECT_FALSE(tick_until_stopped());
    EXPECT_EQ(scheduler_.counted_seconds(), 0);
    EXPECT_TRUE(env_.desktop.calls_of(QStringLiteral("is_connected")).empty());

    ban_.toggle();
    env_.desktop.scripted_connected = false;
    EXPECT_FALSE(tick_until_stopped());
    EXPECT_EQ(popup_->window(), nullptr);
}

}  // namespace
}  // namespace zivaro
