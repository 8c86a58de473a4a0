#include "newspopup/news_scheduler.h"

#include <QElapsedTimer>
#include <QTest>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>
#include <vector>

#include "newspopup/news_popup.h"
#include "newspopup/testing/popup_test_environment.h"

namespace zivaro {
namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

constexpr int kStepPatience = 30000;  // milliseconds a busy machine may need for a step

// The program as the scheduler sees it, with a second of one millisecond: a
// connection, a seeded generator, and a log of the steps with the time each
// came at in those seconds.
struct FakeProgram {
    bool online = true;
    bool probe_fails = false;
    int probes = 0;
    QRandomGenerator random{190};
    Log log;
    std::vector<qint64> step_times;
    std::function<void()> on_load = [] {};
    QElapsedTimer clock;

    NewsScheduler scheduler{{
        .connected =
            [this] {
                ++probes;
                if (probe_fails) {
                    throw std::runtime_error("no network library");
                }
                return online;
            },
        .load_popup =
            [this] {
                note("load");
                on_load();
            },
        .show_popup = [this] { note("show"); },
        .random = &random,
        .second = 1ms,
    }};

    FakeProgram() { clock.start(); }

    void note(const std::string& step)
    {
        log.push_back(step);
        step_times.push_back(clock.elapsed());
    }

    bool wait_for_steps(std::size_t count)
    {
        return QTest::qWaitFor([&] { return log.size() >= count; }, kStepPatience);
    }
};

TEST(NewsScheduler, TheFirstWaitIsDrawnFrom190To309Seconds)
{
    std::chrono::milliseconds shortest = 1h;
    std::chrono::milliseconds longest = 0ms;
    for (quint32 seed = 0; seed < 1000; ++seed) {
        QRandomGenerator random(seed);
        NewsScheduler scheduler(
            {.connected = [] { return true; }, .load_popup = [] {}, .show_popup = [] {}, .random = &random});
        scheduler.hold(true);  // the wait is drawn but does not run
        scheduler.start();
        shortest = std::min(shortest, scheduler.time_to_next_step());
        longest = std::max(longest, scheduler.time_to_next_step());
    }
    EXPECT_EQ(shortest, 190s);
    EXPECT_EQ(longest, 309s);
}

TEST(NewsScheduler, OnlineItLoadsThePopUpAfterTheDrawnWaitAndShowsItTwoSecondsLater)
{
    FakeProgram program;
    const std::chrono::milliseconds drawn = [&] {
        program.scheduler.hold(true);
        program.scheduler.start();
        return program.scheduler.time_to_next_step();
    }();
    program.clock.restart();
    program.scheduler.hold(false);

    ASSERT_TRUE(program.wait_for_steps(2));
    EXPECT_EQ(program.log, (Log{"load", "show"}));
    // Timers never fire early, however busy the machine.
    EXPECT_GE(program.step_times[0], drawn.count());
    EXPECT_GE(program.step_times[1] - program.step_times[0], 2);
    EXPECT_TRUE(program.scheduler.is_finished());
    EXPECT_FALSE(program.scheduler.is_waiting());
    program.scheduler.start();
    QTest::qWait(400);
    EXPECT_EQ(program.log.size(), 2U) << "once per run";
}

TEST(NewsScheduler, WhileTheBanIsOnTheWaitStandsStillAndGoesOnOnceLifted)
{
    FakeProgram program;
    program.scheduler.hold(true);
    program.scheduler.start();
    const std::chrono::milliseconds drawn = program.scheduler.time_to_next_step();

    QTest::qWait(400);  // longer than any drawn wait
    EXPECT_TRUE(program.log.empty());
    EXPECT_EQ(program.probes, 0);
    EXPECT_EQ(program.scheduler.time_to_next_step(), drawn);

    program.scheduler.hold(false);
    ASSERT_TRUE(program.wait_for_steps(2));
    EXPECT_EQ(program.log, (Log{"load", "show"}));
}

TEST(NewsScheduler, ABanBetweenLoadAndShowHoldsTheShowUntilLifted)
{
    FakeProgram program;
    program.on_load = [&] { program.scheduler.hold(true); };
    program.scheduler.start();
    ASSERT_TRUE(program.wait_for_steps(1));

    QTest::qWait(200);
    EXPECT_EQ(program.log, Log{"load"});
    EXPECT_FALSE(program.scheduler.is_waiting());

    program.on_load = [] {};
    program.scheduler.hold(false);
    ASSERT_TRUE(program.wait_for_steps(2));
    EXPECT_EQ(program.log, (Log{"load", "show"}));
}

TEST(NewsScheduler, OfflineTheStepsWaitForTheConnection)
{
    const struct {
        const char* name;
        bool online;
        bool probe_fails;
    } cases[] = {{"offline", false, false}, {"probe fails", true, true}};
    for (const auto& c : cases) {
        FakeProgram program;
        program.online = c.online;
        program.probe_fails = c.probe_fails;
        program.scheduler.start();

        EXPECT_TRUE(QTest::qWaitFor([&] { return program.probes >= 3; }, kStepPatience)) << c.name;
        EXPECT_TRUE(program.log.empty()) << c.name;
        EXPECT_TRUE(program.scheduler.is_waiting()) << c.name;

        program.online = true;
        program.probe_fails = false;
        ASSERT_TRUE(program.wait_for_steps(2)) << c.name;
        EXPECT_EQ(program.log, (Log{"load", "show"})) << c.name;
    }
}

// The scheduler wired as the program wires it, to the real pop-up.
class ProgramScheduler : public testing::Test {
protected:
    void SetUp() override { env_.desktop.scripted_connected = true; }
    void TearDown() override
    {
        popup_.reset();
        run_pending_deletes();
    }

    static NewsSchedulerLinks quick(NewsSchedulerLinks links)
    {
        links.second = 1ms;
        return links;
    }

    bool run_to_the_end()
    {
        scheduler_.start();
        return QTest::qWaitFor([this] { return scheduler_.is_finished(); }, kStepPatience);
    }

    PopupTestEnvironment env_;
    std::unique_ptr<NewsPopup> popup_ = std::make_unique<NewsPopup>(env_.environment(), QUrl());
    NewsScheduler scheduler_{quick(program_scheduler_links(*popup_, env_.desktop))};
};

TEST_F(ProgramScheduler, ShowsThePopUpPlacedInTheCorner)
{
    ASSERT_TRUE(run_to_the_end());
    ASSERT_NE(popup_->window(), nullptr);
    EXPECT_TRUE(popup_->window()->isVisible());
    EXPECT_EQ(popup_->window()->pos(), QPoint(1022, 723));
    EXPECT_EQ(env_.desktop.calls_of(QStringLiteral("work_area")).size(), 1U) << "loaded once";
}

TEST_F(ProgramScheduler, APopUpOpenOnItsStepsStaysAsItIs)
{
    popup_->show();
    NewsPopupWindow* window = popup_->window();
    window->move(100, 80);

    ASSERT_TRUE(run_to_the_end());

    EXPECT_EQ(popup_->window(), window);
    EXPECT_EQ(window->pos(), QPoint(100, 80));
}

TEST_F(ProgramScheduler, APopUpClosedBeforeTheLoadComesBackFresh)
{
    popup_->show();
    QPointer<NewsPopupWindow> first = popup_->window();
    first->move(100, 80);
    first->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }, kStepPatience));

    ASSERT_TRUE(run_to_the_end());

    ASSERT_NE(popup_->window(), nullptr);
    EXPECT_TRUE(popup_->window()->isVisible());
    EXPECT_EQ(popup_->window()->pos(), QPoint(1022, 723));
}

TEST_F(ProgramScheduler, AnOfflineComputerNeverGetsThePopUp)
{
    env_.desktop.scripted_connected = false;
    scheduler_.start();
    ASSERT_TRUE(QTest::qWaitFor([this] { return env_.desktop.calls_of(QStringLiteral("is_connected")).size() >= 3; },
                                kStepPatience));
    EXPECT_EQ(popup_->window(), nullptr);
}

}  // namespace
}  // namespace zivaro
