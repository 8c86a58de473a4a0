#include "platform/qt_desktop_services.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QMimeDatabase>
#include <QNetworkInformation>
#include <QProcess>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace zivaro {
namespace {

constexpr int kQueryTimeout = 5000;  // milliseconds; xdg-mime reads a few small files

}  // namespace

QtDesktopServices::QtDesktopServices() = default;
QtDesktopServices::~QtDesktopServices() = default;

TrayClick tray_click_for(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger: return TrayClick::Left;
    case QSystemTrayIcon::DoubleClick: return TrayClick::LeftDouble;
    case QSystemTrayIcon::MiddleClick: return TrayClick::Middle;
    case QSystemTrayIcon::Context:
    case QSystemTrayIcon::Unknown: break;
    }
    return TrayClick::Right;
}

void QtDesktopServices::open_file(const std::filesystem::path& path, OpenFailed failed)
{
    opener_.open(QString::fromStdU16String(path.u16string()), std::move(failed));
}

void QtDesktopServices::open_address(const QUrl& address, OpenFailed failed)
{
    opener_.open(address.toString(QUrl::FullyEncoded), std::move(failed));
}

// xdg-mime answers as the desktop's own file managers do, from the user's and
// the system's default applications and the programs installed for a type.
bool QtDesktopServices::has_program_for(const std::filesystem::path& file)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(QString::fromStdU16String(file.u16string()));
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type.name()});
    if (!query.waitForFinished(kQueryTimeout) || query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0) {
        query.kill();
        return false;
    }
    return !query.readAllStandardOutput().trimmed().isEmpty();
}

void QtDesktopServices::add_tray_icon(const QIcon& icon, TrayCallback callback)
{
    tray_icon_ = std::make_unique<QSystemTrayIcon>(icon);
    QObject::connect(tray_icon_.get(), &QSystemTrayIcon::activated,
                     [callback = std::move(callback)](QSystemTrayIcon::ActivationReason reason) {
                         callback(tray_click_for(reason));
                     });
    tray_icon_->show();
}

void QtDesktopServices::set_tray_tip(const QString& tip)
{
    if (tray_icon_) {
        tray_icon_->setToolTip(tip);
    }
}

void QtDesktopServices::remove_tray_icon()
{
    tray_icon_.reset();
}

void QtDesktopServices::show_menu_at_pointer(QMenu& menu)
{
    menu.popup(QCursor::pos());
}

void QtDesktopServices::keep_on_top(QWidget& window)
{
    const bool was_shown = window.isVisible();
    window.setWindowFlag(Qt::WindowStaysOnTopHint, true);  // may hide a shown window
    if (was_shown) {
        window.show();
    }
    window.raise();
    window.activateWindow();
}

void QtDesktopServices::show_only_rectangle(QWidget& window, const QRect& rectangle)
{
    window.setMask(QRegion(rectangle));
    // Under a window manager the part a growing mask uncovers is not always
    // repainted, and would show what lay beneath the window.
    window.update();
}

QRect QtDesktopServices::work_area()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

void QtDesktopServices::start_window_drag(QWidget& window)
{
    if (QWindow* handle = window.windowHandle()) {
        handle->startSystemMove();
    }
}

bool QtDesktopServices::is_connected()
{
    if (QNetworkInformation::instance() == nullptr &&
        !QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability)) {
        return false;
    }
    return QNetworkInformation::instance()->reachability() == QNetworkInformation::Reachability::Online;
}

}  // namespace zivaro
