#include "platform/application_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(ApplicationServices, ScreenGeometryIsThePrimaryScreens)
{
    EXPECT_EQ(primary_screen_geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_FALSE(primary_screen_geometry().isEmpty());
}

TEST(ApplicationServices, PendingEventsRun)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    process_pending_events();
    EXPECT_TRUE(ran);
}

TEST(ApplicationServices, EventsRunDuringAWaitThatLastsItsTime)
{
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(10);
    QElapsedTimer clock;
    clock.start();

    let_events_run_for(std::chrono::milliseconds(100));

    // Timers never fire early, so the wait lasts at least its time however
    // busy the machine is; how much longer it takes is for benchmarks to tell.
    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_GE(ticks, 3);
}

}  // namespace
}  // namespace zivaro
