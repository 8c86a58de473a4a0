// Zivaro on a real X server with a window manager and a real notification area
// (scripts/with-desktop), driven by real key and mouse events (xdotool): the
// icon, its tip and its clicks, the menus' news pop-up and About box, and the
// program ending along its one way out.
#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QSet>
#include <QTest>
#include <QToolTip>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>

#include "app/program_icon.h"
#include "installation/installation.h"
#include "installation/testing/program_run.h"
#include "mainwindow/main_window.h"
#include "platform/qt_desktop_services.h"
#include "platform/testing/spare_keys.h"
#include "version/testing/release_under_test.h"

namespace zivaro {
namespace {

bool wait_until(const std::function<bool()>& condition, int milliseconds = 5000)
{
    return QTest::qWaitFor(condition, milliseconds);
}

// Runs a desktop tool while this program keeps handling its events, and
// returns what it printed.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = wait_until([&] { return process.state() == QProcess::NotRunning; }, 10000);
    EXPECT_TRUE(finished && process.exitCode() == 0)
        << program.toStdString() << ' ' << arguments.join(' ').toStdString() << ": "
        << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// What a desktop tool printed, or nothing when it failed: windows that come
// and go (menus, tips) may vanish between two questions.
QString output_of(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    const bool finished = wait_until([&] { return process.state() == QProcess::NotRunning; }, 10000);
    return finished && process.exitCode() == 0 ? QString::fromUtf8(process.readAllStandardOutput()) : QString();
}

// True when a shown window's title matches `name`; finding none is no failure.
bool window_shown(const QString& name)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", name});
    return process.waitForFinished(10000) && process.exitCode() == 0;
}

QString hex(WId window)
{
    return QStringLiteral("0x%1").arg(window, 0, 16);
}

void xdotool(const QStringList& arguments)
{
    run(QStringLiteral("xdotool"), arguments);
}

// Not "--sync": it waits for ever when the pointer is already there.
void click_at(QPoint at, int button)
{
    xdotool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", QString::number(button)});
}

// The line of `xwininfo` that names a window's parent, as "0x… "name"".
QString parent_of(const QString& window)
{
    const QString info = run(QStringLiteral("xwininfo"), {"-children", "-id", window});
    const QRegularExpressionMatch match =
        QRegularExpression(QStringLiteral("Parent window id: (0x[0-9a-f]+)( \"[^\"]*\")?")).match(info);
    return match.hasMatch() ? match.captured(1) + match.captured(2) : QString();
}

// True when the window sits inside the notification area's panel.
bool is_embedded_in_panel(WId window)
{
    QString current = hex(window);
    for (int depth = 0; depth < 6; ++depth) {
        const QString parent = parent_of(current);
        if (parent.isEmpty() || parent.contains(QStringLiteral("(the root window)"))) {
            return false;
        }
        if (parent.endsWith(QStringLiteral("\"panel\""))) {
            return true;
        }
        current = parent.section(u' ', 0, 0);
    }
    return false;
}

bool is_viewable(WId window)
{
    return run(QStringLiteral("xwininfo"), {"-id", hex(window)}).contains(QStringLiteral("IsViewable"));
}

// The window that the notification area embeds for our icon.
QWidget* tray_icon_window()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (QByteArray(widget->metaObject()->className()) == "QSystemTrayIconSys") {
            return widget;
        }
    }
    return nullptr;
}

// The main window in this process over the real desktop services.
class ZivaroOnDesktop : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        QApplication::setWindowIcon(program_icon());  // as the program does before showing its window
        window_.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window_));
        window_.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        ASSERT_TRUE(wait_until([] { return tray_icon_window() != nullptr && tray_icon_window()->isVisible(); }))
            << "the icon was not embedded";
        // The window moves the focus into its input box a moment after it is
        // made. Qt drops a tip that is about to show when the focus moves, so
        // on a quick machine a hover before then would never show one.
        ASSERT_TRUE(wait_until([this] { return window_.query_panel().input_box().hasFocus(); }))
            << "the input box never got the focus";
    }

    QPoint icon_centre() const
    {
        const QWidget* icon = tray_icon_window();
        return icon->mapToGlobal(icon->rect().center());
    }

    QtDesktopServices services_;
    MainWindow window_{ProgramFolders::portable(ZIVARO_PROGRAM_DIR), services_};
};

TEST_F(ZivaroOnDesktop, IconSitsInTheNotificationAreaWithTheCaptionAsItsTip)
{
    EXPECT_TRUE(is_embedded_in_panel(tray_icon_window()->winId()));
    const QWidget* icon = tray_icon_window();
    const QImage drawn = QGuiApplication::primaryScreen()
                             ->grabWindow(0, icon->mapToGlobal(QPoint()).x(), icon->mapToGlobal(QPoint()).y(),
                                          icon->width(), icon->height())
                             .toImage();
    QSet<QRgb> colours;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            colours.insert(drawn.pixel(x, y));
        }
    }
    EXPECT_GT(colours.size(), 8) << "the icon shows a picture, not a blank square";

    xdotool({"mousemove", "--sync", QString::number(icon_centre().x()), QString::number(icon_centre().y())});
    EXPECT_TRUE(wait_until([] { return QToolTip::isVisible(); })) << "no tip on hovering the icon";
    EXPECT_EQ(QToolTip::text(), QStringLiteral("Zivaro " ZIVARO_TESTED_VERSION_TEXT));
}

TEST_F(ZivaroOnDesktop, LeftClickOnTheIconBringsBackTheMinimisedWindowRightClickOpensTheMenu)
{
    xdotool({"windowminimize", "--sync", hex(window_.winId())});
    ASSERT_TRUE(wait_until([&] { return window_.isMinimized() && !is_viewable(window_.winId()); }));

    click_at(icon_centre(), 1);
    ASSERT_TRUE(wait_until([&] { return !window_.isMinimized() && is_viewable(window_.winId()); }))
        << "the window did not come back";

    QMenu& menu = *window_.menus().tray_menu;
    click_at(icon_centre(), 3);
    ASSERT_TRUE(wait_until([&] { return menu.isVisible(); })) << "no tray menu";
    EXPECT_LT((menu.geometry().center() - icon_centre()).manhattanLength(), 400) << "the menu opens at the pointer";
    xdotool({"key", "Escape"});
    EXPECT_TRUE(wait_until([&] { return !menu.isVisible(); }));
    EXPECT_FALSE(window_.isMinimized());
}

TEST_F(ZivaroOnDesktop, NewsFromTheHelpMenuSitsInTheCornerAboveTheWindowAndFadesWhenClosed)
{
    // The main window under the corner, so that the pop-up must be above it.
    const QRect work_area = QGuiApplication::primaryScreen()->availableGeometry();
    window_.move(work_area.right() - window_.frameGeometry().width(),
                 work_area.bottom() - window_.frameGeometry().height());
    QTest::qWait(200);

    xdotool({"key", "--clearmodifiers", "alt+h"});
    ASSERT_TRUE(wait_until([&] { return window_.menus().help_menu->isVisible(); })) << "no Help menu";
    xdotool({"key", "w"});
    ASSERT_TRUE(wait_until(
        [&] { return window_.news_popup().window() != nullptr && window_.news_popup().window()->isVisible(); }));
    QPointer<NewsPopupWindow> popup = window_.news_popup().window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.data()));
    ASSERT_TRUE(wait_until([&] { return !popup->reveal_timer().isActive(); }));  // the wipe is done
    QTest::qWait(300);

    const QRect place = popup->frameGeometry();
    EXPECT_EQ(place.right(), QGuiApplication::primaryScreen()->geometry().right());
    EXPECT_EQ(place.bottom(), work_area.bottom()) << "the pop-up stands on the notification area's panel";
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QColor title = screen.pixelColor(place.topLeft() + QPoint(128, 3));
    EXPECT_GT(title.blue(), title.red() + 80) << "the pop-up's title band is seen over the main window";

    std::vector<double> fade;
    QObject::connect(popup->windowHandle(), &QWindow::opacityChanged, [&](qreal opacity) { fade.push_back(opacity); });
    const QWidget* close_spot = popup->close_spot();
    click_at(close_spot->mapToGlobal(close_spot->rect().center()), 1);
    ASSERT_TRUE(wait_until([&] { return popup.isNull(); })) << "the pop-up did not go";
    ASSERT_FALSE(fade.empty());
    EXPECT_TRUE(std::is_sorted(fade.rbegin(), fade.rend())) << "it only ever grows fainter";
    EXPECT_NEAR(fade.back(), 15 / 255.0, 1e-3);
    EXPECT_EQ(window_.news_popup().window(), nullptr);
    QTest::qWait(200);
    const QColor after =
        QGuiApplication::primaryScreen()->grabWindow(0).toImage().pixelColor(place.topLeft() + QPoint(128, 3));
    EXPECT_LT(after.blue(), after.red() + 80) << "gone from the screen";
}

// Closed by the window manager, as Alt+F4 does, the pop-up fades the same way.
TEST_F(ZivaroOnDesktop, NewsClosedByTheWindowManagerFadesToo)
{
    window_.show_news();
    QPointer<NewsPopupWindow> popup = window_.news_popup().window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup.data()));
    std::vector<double> fade;
    QObject::connect(popup->windowHandle(), &QWindow::opacityChanged, [&](qreal opacity) { fade.push_back(opacity); });

    run(QStringLiteral("wmctrl"), {"-i", "-c", hex(popup->winId())});

    ASSERT_TRUE(wait_until([&] { return popup.isNull(); })) << "the pop-up did not go";
    ASSERT_FALSE(fade.empty()) << "it went without fading";
    EXPECT_NEAR(fade.back(), 15 / 255.0, 1e-3);
}

TEST_F(ZivaroOnDesktop, AboutFromTheHelpMenuShowsTheVersionInThreeLinesBesideTheProgramsIcon)
{
    // The box runs its own event loop from inside the key press that opens
    // it; a timer running in that loop reads it and closes it with Return,
    // however long the desktop takes to get there.
    QString title;
    QString text;
    bool shows_program_icon = false;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        closer.stop();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(box));
        title = box->windowTitle();
        text = box->text();
        shows_program_icon = box->icon() == QMessageBox::NoIcon && !box->iconPixmap().isNull();
        xdotool({"key", "Return"});
    });
    closer.start();

    xdotool({"key", "--clearmodifiers", "alt+h"});
    // A key sent before the menu is up would go to the window instead.
    ASSERT_TRUE(wait_until([&] { return window_.menus().help_menu->isVisible(); })) << "no Help menu";
    xdotool({"key", "g"});
    ASSERT_TRUE(wait_until([&] { return !title.isEmpty() && QApplication::activeModalWidget() == nullptr; }));
    EXPECT_EQ(title, QStringLiteral("关于Zivaro..."));
    EXPECT_EQ(text, QStringLiteral("  Zivaro\n\n  版本号: " ZIVARO_TESTED_VERSION_TEXT "\n"));
    EXPECT_TRUE(shows_program_icon);
}

// The real program in its own process.
class ZivaroProgram : public testing::Test {
protected:
    void SetUp() override
    {
        // Before the program starts: no change of the keyboard map reaches it.
        const QString keys_problem = put_on_spare_keys(QStringLiteral("中"));
        ASSERT_TRUE(keys_problem.isEmpty()) << keys_problem.toStdString();
        program_.start(QStringLiteral(ZIVARO_PROGRAM), {});
        ASSERT_TRUE(program_.waitForStarted());
        const QString found =
            run(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Zivaro "});
        window_ = found.section(u'\n', 0, 0);
        ASSERT_FALSE(window_.isEmpty());
        ASSERT_TRUE(wait_until([this] { return !icon_windows().isEmpty(); })) << "the icon was not embedded";
    }

    void TearDown() override
    {
        if (program_.state() != QProcess::NotRunning) {
            program_.kill();
            program_.waitForFinished();
        }
    }

    // The program's windows inside the notification area's panel.
    QStringList icon_windows()
    {
        const QString panel = run(QStringLiteral("xdotool"), {"search", "--name", "^panel$"}).section(u'\n', 0, 0);
        QStringList icons;
        for (const QString& line : run(QStringLiteral("xwininfo"), {"-tree", "-id", panel}).split(u'\n')) {
            if (line.contains(QStringLiteral("(\"zivaro\" \"zivaro\")"))) {
                icons.append(line.trimmed().section(u' ', 0, 0));
            }
        }
        return icons;
    }

    static QRect geometry_of(const QString& window)
    {
        const QString shell = output_of(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
        const auto value = [&](const char* name) {
            return QRegularExpression(QStringLiteral("\\b%1=(\\d+)").arg(QLatin1String(name)))
                .match(shell)
                .captured(1)
                .toInt();
        };
        return QRect(value("X"), value("Y"), value("WIDTH"), value("HEIGHT"));
    }

    // A menu is the program's one shown window besides the main one that is
    // larger than a tip.
    bool menu_open()
    {
        const QString shown = output_of(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--class", "zivaro"});
        for (const QString& window : shown.split(u'\n', Qt::SkipEmptyParts)) {
            const QRect place = geometry_of(window);
            if (window != window_ && place.height() > 60 && place.width() > 60 && place.width() < 400) {
                return true;
            }
        }
        return false;
    }

    // Waits for the program to end, as long as a busy machine may need; how
    // long it took, or -1.
    qint64 time_to_end(const QElapsedTimer& clock)
    {
        if (!wait_until([this] { return program_.state() == QProcess::NotRunning; }, 30000)) {
            return -1;
        }
        return clock.elapsed();
    }

    QProcess program_;
    QString window_;
};

TEST_F(ZivaroProgram, TheCloseBoxEndsTheProgramAndTakesTheIconAway)
{
    QElapsedTimer clock;
    clock.start();
    run(QStringLiteral("wmctrl"), {"-i", "-c", window_});  // as the close box asks

    ASSERT_GE(time_to_end(clock), 0) << "still running";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_TRUE(wait_until([this] { return icon_windows().isEmpty(); }, 2000)) << "the icon stayed";
}

// A whole session: a lookup, a conversion, the news pop-up, then the close box.
// The program ends normally; built with the sanitizers it also checks, as it
// ends, that nothing of ours leaked, and a leak would make its exit code 23.
TEST_F(ZivaroProgram, ASessionEndsCleanly)
{
    // A point of the main window's client area, in pixels at 96 dpi.
    const auto click_in_window = [&](int x, int y) {
        xdotool({"mousemove", "--window", window_, QString::number(x), QString::number(y), "click", "1"});
    };
    xdotool({"windowactivate", "--sync", window_});  // the keys below go to the focused window
    xdotool({"type", "--window", window_, QStringLiteral("中")});
    click_in_window(412, 456);                      // 查 询
    xdotool({"key", "--clearmodifiers", "alt+s"});  // 批量转换
    click_in_window(108, 268);                      // 转换为拼音
    xdotool({"key", "--clearmodifiers", "alt+h"});
    ASSERT_TRUE(wait_until([this] { return menu_open(); }, 10000)) << "no Help menu";  // before its key, or it is lost
    xdotool({"key", "w"});                                                             // 新闻资讯
    ASSERT_TRUE(wait_until([] { return window_shown(QStringLiteral("新闻资讯")); }, 10000)) << "no news pop-up";

    QElapsedTimer clock;
    clock.start();
    run(QStringLiteral("wmctrl"), {"-i", "-c", window_});
    ASSERT_GE(time_to_end(clock), 0) << "still running";
    EXPECT_EQ(program_.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program_.exitCode(), 0) << program_.readAllStandardError().toStdString();
}

// The window manager draws the frame: it must offer no way to grow the window.
TEST_F(ZivaroProgram, TheWindowCannotBeMaximised)
{
    const QString actions = run(QStringLiteral("xprop"), {"-id", window_, "_NET_WM_ALLOWED_ACTIONS"});
    EXPECT_TRUE(actions.contains(QStringLiteral("_NET_WM_ACTION_MINIMIZE"))) << actions.toStdString();
    EXPECT_FALSE(actions.contains(QStringLiteral("MAXIMIZE"))) << actions.toStdString();
    EXPECT_FALSE(actions.contains(QStringLiteral("_NET_WM_ACTION_RESIZE"))) << actions.toStdString();

    const QString before = run(QStringLiteral("xdotool"), {"getwindowgeometry", window_}).section(u'\n', 2);
    run(QStringLiteral("wmctrl"), {"-i", "-r", window_, "-b", "add,maximized_vert,maximized_horz"});
    QTest::qWait(500);
    EXPECT_EQ(run(QStringLiteral("xdotool"), {"getwindowgeometry", window_}).section(u'\n', 2), before);
}

TEST_F(ZivaroProgram, TheTrayMenusExitEndsTheProgram)
{
    click_at(geometry_of(icon_windows().first()).center(), 3);
    ASSERT_TRUE(wait_until([this] { return menu_open(); })) << "no tray menu";
    QElapsedTimer clock;
    clock.start();
    xdotool({"key", "f"});  // "退出(&F)"

    const qint64 ended = time_to_end(clock);
    ASSERT_GE(ended, 0) << "still running: the tray menu's exit did not work";
    EXPECT_EQ(program_.exitCode(), 0);
    EXPECT_TRUE(wait_until([this] { return icon_windows().isEmpty(); }, 10000)) << "the icon stayed";
}

// The program copied alone, without its data: it must say so, not open blank.
TEST(CopiedProgramWithoutData, SaysWhichFoldersItTriedInABoxAndOnStandardErrorThenExitsTwo)
{
    const test_support::TempDir top;
    const std::filesystem::path program = top.path() / "bin/zivaro";
    std::filesystem::create_directories(program.parent_path());
    std::filesystem::copy_file(ZIVARO_PROGRAM, program);

    QProcess copy;
    copy.start(QString::fromStdString(program.string()), {});
    ASSERT_TRUE(copy.waitForStarted());
    const QString box = run(QStringLiteral("xdotool"), {"search", "--sync", "--onlyvisible", "--name", "^Zivaro$"})
                            .section(u'\n', 0, 0);
    ASSERT_FALSE(box.isEmpty()) << "no message box";
    xdotool({"windowactivate", "--sync", box});
    xdotool({"key", "Return"});
    ASSERT_TRUE(wait_until([&] { return copy.state() == QProcess::NotRunning; }, 10000)) << "the box did not close";
    EXPECT_EQ(copy.exitCode(), 2);
    const std::string message = data_not_found_message({top.path() / "bin", top.path() / "share/zivaro"});
    EXPECT_NE(copy.readAllStandardError().toStdString().find("zivaro: " + message + "\n"), std::string::npos);
}

}  // namespace
}  // namespace zivaro
