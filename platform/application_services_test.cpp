#include "platform/application_services.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(ApplicationServices, ScreenGeometryIsThePrimaryScreens)
{
    EXPECT_EQ(primary_screen_geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_FALSE(primary_screen_geometry().isEmpty());
}

}  // namespace
}  // namespace zivaro
