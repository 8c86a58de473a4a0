#include "platform/application_services.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include "platform/twips.h"

namespace zivaro {
namespace {

TEST(ApplicationServices, ProgramFolderHoldsTheRunningProgram)
{
    const auto program = program_folder() / QCoreApplication::applicationFilePath().section('/', -1).toStdString();
    EXPECT_TRUE(std::filesystem::exists(program)) << program;
}

TEST(ApplicationServices, ScreenMetricsAgreeWithTheTwipsScale)
{
    const ScreenMetrics metrics = screen_metrics();
    const TwipsScale scale = TwipsScale::of_primary_screen();
    EXPECT_DOUBLE_EQ(metrics.twips_per_pixel_x, scale.twips_per_pixel_x());
    EXPECT_GT(metrics.width_twips, 0);
    EXPECT_EQ(scale.x(metrics.width_twips), QGuiApplication::primaryScreen()->size().width());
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

    EXPECT_GE(clock.elapsed(), 100);
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_GE(ticks, 3);
}

}  // namespace
}  // namespace zivaro
