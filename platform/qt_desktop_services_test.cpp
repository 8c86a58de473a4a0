#include "platform/qt_desktop_services.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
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

// A desktop of folders of our own, as xdg-mime reads it: the installed
// programs' entries and the user's default applications.
class DesktopDefaults : public testing::Test {
protected:
    DesktopDefaults()
    {
        const QDir root(root_.path());
        root.mkpath(QStringLiteral("data/applications"));
        root.mkpath(QStringLiteral("config"));
        // The system's types of files stay known, to xdg-mime as to Qt.
        QFile::link(QStringLiteral("/usr/share/mime"), root.filePath(QStringLiteral("data/mime")));
        const struct {
            const char* name;
            QString value;
        } variables[] = {
            {"XDG_DATA_HOME", root.filePath(QStringLiteral("data"))},
            {"XDG_DATA_DIRS", root.filePath(QStringLiteral("data"))},
            {"XDG_CONFIG_HOME", root.filePath(QStringLiteral("config"))},
            {"XDG_CONFIG_DIRS", root.filePath(QStringLiteral("config"))},
        };
        for (const auto& variable : variables) {
            saved_.append({variable.name, qgetenv(variable.name)});
            qputenv(variable.name, variable.value.toUtf8());
        }
        for (const char* name : {"XDG_CURRENT_DESKTOP", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"}) {
            saved_.append({name, qgetenv(name)});
            qunsetenv(name);
        }
    }
    ~DesktopDefaults() override
    {
        for (const auto& [name, value] : saved_) {
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

    void install_chm_viewer() const
    {
        write(QStringLiteral("data/applications/chm-viewer.desktop"),
              "[Desktop Entry]\nType=Application\nName=CHM viewer\nExec=true %f\n"
              "MimeType=application/vnd.ms-htmlhelp;\n");
        write(QStringLiteral("config/mimeapps.list"),
              "[Default Applications]\napplication/vnd.ms-htmlhelp=chm-viewer.desktop\n");
    }

    QTemporaryDir root_;

private:
    void write(const QString& name, const QByteArray& text) const
    {
        QFile file(QDir(root_.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QList<QPair<const char*, QByteArray>> saved_;
};

TEST_F(DesktopDefaults, HasProgramForAFileOnlyWhenTheDesktopHasADefaultForItsType)
{
    QtDesktopServices services;
    const std::filesystem::path help = std::filesystem::path(root_.path().toStdString()) / "Zivaro帮助.chm";
    EXPECT_FALSE(services.has_program_for(help));
    install_chm_viewer();
    EXPECT_TRUE(services.has_program_for(help));
    EXPECT_FALSE(services.has_program_for(std::filesystem::path(root_.path().toStdString()) / "page.zivaro-none"));
}

TEST(QtDesktopServices, WindowOperationsChangeTheWindowAndKeepItsPlace)
{
    QtDesktopServices services;
    QWidget window;
    window.setGeometry(100, 120, 258, 261);
    window.show();

    services.show_only_rectangle(window, QRect(0, 160, 258, 101));
    EXPECT_EQ(window.mask(), QRegion(0, 160, 258, 101));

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
