#include "platform/qt_desktop_services.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(TrayCode, ClicksOnTheIconArriveAsTheMouseCodesTheWindowExpects)
{
    struct Case {
        QSystemTrayIcon::ActivationReason reason;
        int code;
    };
    const Case cases[] = {
        {QSystemTrayIcon::Trigger, kLeftButtonUp},
        {QSystemTrayIcon::Context, kRightButtonUp},
        {QSystemTrayIcon::DoubleClick, kLeftButtonDoubleClick},
        {QSystemTrayIcon::MiddleClick, kMiddleButtonUp},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tray_code_for(c.reason), c.code) << c.reason;
    }
    EXPECT_EQ(kLeftButtonUp, 0x202);
    EXPECT_EQ(kRightButtonUp, 0x205);
    EXPECT_EQ(kTrayCallbackMessage, 2025);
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

TEST(QtDesktopServices, WorkAreaIsTheScreensAndThereIsNoTrayToSweep)
{
    QtDesktopServices services;
    EXPECT_EQ(services.work_area(), QGuiApplication::primaryScreen()->availableGeometry());
    EXPECT_FALSE(services.notification_area().has_value());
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
