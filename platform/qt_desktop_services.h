#pragma once

#include <QSystemTrayIcon>
#include <memory>

#include "platform/desktop_opener.h"
#include "platform/desktop_services.h"

namespace zivaro {

// The desktop services over Qt on a Linux desktop.
class QtDesktopServices : public DesktopServices {
public:
    QtDesktopServices();
    ~QtDesktopServices() override;

    void open_file(const std::filesystem::path& path, OpenFailed failed) override;
    void open_address(const QUrl& address, OpenFailed failed) override;
    bool has_program_for(const std::filesystem::path& file) override;
    void add_tray_icon(const QIcon& icon, TrayCallback callback) override;
    void set_tray_tip(const QString& tip) override;
    void remove_tray_icon() override;
    void show_menu_at_pointer(QMenu& menu) override;
    void keep_on_top(QWidget& window) override;
    void show_only_rectangle(QWidget& window, const QRect& rectangle) override;
    QRect work_area() override;
    void start_window_drag(QWidget& window) override;
    bool is_connected() override;

private:
    DesktopOpener opener_;
    std::unique_ptr<QSystemTrayIcon> tray_icon_;
};

// The click that a notification-area activation stands for: Qt reports a
// right click as the request for a context menu.
TrayClick tray_click_for(QSystemTrayIcon::ActivationReason reason);

}  // namespace zivaro
