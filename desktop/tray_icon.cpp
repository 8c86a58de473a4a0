#include "desktop/tray_icon.h"

#include <QMenu>
#include <QWidget>

namespace zivaro {

TrayIcon::TrayIcon(DesktopServices& services) : services_(services) {}

void TrayIcon::add(QWidget& window, QMenu& menu)
{
    window_ = &window;
    menu_ = &menu;
    services_.add_tray_icon(window.windowIcon(), [this](TrayClick click) { handle_click(click); });
}

void TrayIcon::set_tip(const QString& text)
{
    services_.set_tray_tip(text);
}

void TrayIcon::remove()
{
    services_.remove_tray_icon();
}

void TrayIcon::remember_window_state(WindowState state)
{
    restore_state_ = state == WindowState::Minimised ? WindowState::Normal : state;
}

bool TrayIcon::handle_click(TrayClick click)
{
    if (!window_) {
        return false;
    }
    if (click == TrayClick::Left && (!window_->isVisible() || window_->isMinimized())) {
        restore_window();
        return true;
    }
    if (click == TrayClick::Right && menu_) {
        services_.show_menu_at_pointer(*menu_);
        return true;
    }
    return false;
}

void TrayIcon::restore_window()
{
    set_window_state(*window_, restore_state_);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

}  // namespace zivaro
