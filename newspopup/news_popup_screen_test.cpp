// The pop-up on a real X server with the real desktop services: where it
// lands, what it looks like, and that closing it takes it off the screen.
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "newspopup/news_popup.h"
#include "platform/qt_desktop_services.h"

namespace zivaro {
namespace {

QImage grab_screen()
{
    return QGuiApplication::primaryScreen()->grabWindow(0).toImage();
}

bool is_title_blue(QColor colour)
{
    return colour.blue() > 150 && colour.blue() > colour.red() + 80;
}

bool is_near_white(QColor colour)
{
    return colour.red() > 220 && colour.green() > 220 && colour.blue() > 220;
}

TEST(NewsPopupOnScreen, ShownOnDemandItSitsInTheCornerFullyDrawnAndGoesWhenClosed)
{
    QtDesktopServices desktop;
    NewsPopup popup(PopupEnvironment{.desktop = desktop}, QUrl());
    popup.show();
    QPointer<NewsPopupWindow> window = popup.window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.data()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->reveal_timer().isActive(); }, 2000));
    QTest::qWait(300);  // the last band's paint

    const QRect work_area = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect place = window->geometry();
    EXPECT_EQ(place.size(), QSize(258, 261));
    EXPECT_EQ(place.right(), QGuiApplication::primaryScreen()->geometry().right());
    EXPECT_EQ(place.bottom(), work_area.bottom());
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));

    const QImage screen = grab_screen();
    screen.save(QStringLiteral(ZIVARO_SCREENSHOT));
    const QPoint origin = place.topLeft();
    EXPECT_TRUE(is_title_blue(screen.pixelColor(origin + QPoint(128, 3)))) << "the title band";
    EXPECT_TRUE(is_near_white(screen.pixelColor(origin + QPoint(244, 8)))) << "the close cross";
    int drawn = 0;
    for (int y = 30; y < 240; y += 5) {
        for (int x = 10; x < 240; x += 5) {
            drawn += is_near_white(screen.pixelColor(origin + QPoint(x, y))) ? 0 : 1;
        }
    }
    EXPECT_GT(drawn, 200) << "the picture fills the content area";

    QTest::mouseClick(window->close_spot(), Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 30000));  // the fade, on a busy machine too
    QTest::qWait(300);
    EXPECT_FALSE(is_title_blue(grab_screen().pixelColor(origin + QPoint(128, 3)))) << "gone from the screen";
    EXPECT_EQ(popup.window(), nullptr);
}

}  // namespace
}  // namespace zivaro
