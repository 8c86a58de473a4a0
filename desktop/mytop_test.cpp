#include "desktop/mytop.h"

#include <QWidget>
#include <gtest/gtest.h>

#include "platform/qt_desktop_services.h"

namespace zivaro {
namespace {

TEST(KeepWindowOnTop, AWindowOnTopAlreadyKeepsItsPlaceSizeAndVisibility)
{
    QtDesktopServices services;
    QWidget form;
    form.setGeometry(300, 200, 258, 261);
    form.show();

    for (int time = 1; time <= 2; ++time) {
        keep_window_on_top(form, services);
        EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << time;
        EXPECT_TRUE(form.isVisible()) << time;
        EXPECT_EQ(form.geometry(), QRect(300, 200, 258, 261)) << time;
    }
}

TEST(KeepWindowOnTop, AHiddenBorderlessWindowStaysHiddenUntilShownAndKeepsItsPlace)
{
    QtDesktopServices services;
    QWidget form(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    form.setGeometry(40, 50, 120, 80);

    keep_window_on_top(form, services);
    EXPECT_FALSE(form.isVisible());

    form.show();
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(form.geometry(), QRect(40, 50, 120, 80));
}

}  // namespace
}  // namespace zivaro
