#pragma once

#include <QSystemTrayIcon>
#include <memory>

#include "platform/desktop_services.h"

namespace zivaro {

// The desktop services over Qt on a Linux desktop.
class QtDesktopServices : public DesktopServices {
public:
    QtDesktopServices();
    ~QtDesktopServices() override;

    void open_file(const std::filesystem::path& path) override;
    void open_address(const QUrl& address) override;
    void add_tray_icon(const QIcon& icon, TrayCallback callback) override;
    void set_tray_tip(const QString& tip) override;
    void remove_tray_icon() override;
    void show_menu_at_pointer(QMenu& menu) override;
    void keep_on_top(QWidget& window) override;
    void set_window_alpha(QWidget& window, int alpha) override;
    void show_only_rectangle(QWidget& window, const QRect& rectangle) override;
    QRect work_area() override;
    void start_window_drag(QWidget& window) override;
    bool is_connected() override;
    std::optional<QRect> notification_area() override;
    QPoint pointer_position() override;
    void move_pointer(QPoint position) override;
    QSize small_icon_size() override;
    void repaint_notification_area() override;

private:
    std::unique_ptr<QSystemTrayIcon> tray_icon_;
};

// The mouse-event code that a click on the notification-area icon delivers.
int tray_code_for(QSystemTrayIcon::ActivationReason reason);

}  // namespace zivaro
