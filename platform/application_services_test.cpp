#include "application_services.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <gtest/gtest.h>

#include "twips.h"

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

TEST(ApplicationServices, PendingEventsRunAndTheClockMoves)
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    process_pending_events();
    EXPECT_TRUE(ran);

    const double now = time_of_day_seconds();
    EXPECT_GE(now, 0.0);
    EXPECT_LT(now, 86400.0);
}

}  // namespace
}  // namespace zivaro
