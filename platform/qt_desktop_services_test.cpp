#include "platform/qt_desktop_services.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(TrayClick, EveryActivationOfTheIconIsOneOfOurClicks)
{
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        TrayClick click;
    };
    const Case cases[] = {
        {QSystemTrayIcon::Trigger, TrayClick::Left},           {QSystemTrayIcon::Context, TrayClick::Right},
        {QSystemTrayIcon::DoubleClick, TrayClick::LeftDouble}, {QSystemTrayIcon::MiddleClick, TrayClick::Middle},
        {QSystemTrayIcon::Unknown, TrayClick::Right},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tray_click_for(c.reason), c.click) << c.reason;
    }
}

TEST(QtDesktopServices, WindowOperationsChangeTheWindowAndKeepItsPlace)
{
    QtDesktopServices services;
    QWidget window;
    window.setGeometry(100, 120, 258, 261);
    window.show();

    services.show_only_rectangle(window, QRect(0, 160, 258, 101));
    EXPECT_EQ(window.mask(), QRegion(0, 160, 258, 101));

    services.set_window_alpha(window, 15);
    EXPECT_NEAR(window.windowOpacity(), 15 / 255.0, 0.01);

    services.keep_on_top(window);
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.geometry().size(), QSize(258, 261));
}

TEST(QtDesktopServices, WorkAreaIsTheScreens)
{
    QtDesktopServices services;
    EXPECT_EQ(services.work_area(), QGuiApplication::primaryScreen()->availableGeometry());
}

TEST(QtDesktopServices, KeepOnTopKeepsAShownWindowsPlaceSizeAndVisibility)
{
    QtDesktopServices services;
    QWidget window;
    window.setGeometry(300, 200, 258, 261);
    window.show();
    for (int time = 1; time <= 2; ++time) {
        services.keep_on_top(window);
        EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << time;
        EXPECT_TRUE(window.isVisible()) << time;
        EXPECT_EQ(window.geometry(), QRect(300, 200, 258, 261)) << time;
    }
}

TEST(QtDesktopServices, KeepOnTopLeavesAHiddenBorderlessWindowHiddenUntilShownInItsPlace)
{
    QtDesktopServices services;
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(40, 50, 120, 80);
    services.keep_on_top(window);
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_EQ(window.geometry(), QRect(40, 50, 120, 80));
}

TEST(QtDesktopServices, TrayOperationsWithoutAnIconDoNothing)
{
    QtDesktopServices services;
    services.set_tray_tip(QStringLiteral("Zivaro 5.30"));
    services.remove_tray_icon();
    services.remove_tray_icon();
    SUCCEED();
}

}  // namespace
}  // namespace zivaro
