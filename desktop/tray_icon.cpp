#include "desktop/tray_icon.h"

#include <QMenu>
#include <QWidget>

namespace zivaro {

TrayIcon::TrayIcon(DesktopServices& services) : services_(services) {}

void TrayIcon::add(QWidget& form, QMenu& menu)
{
    form_ = &form;
    menu_ = &menu;
    services_.add_tray_icon(form.windowIcon(), [this](int message, int code) { handle_click(message, code); });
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

bool TrayIcon::handle_click(int message, int code)
{
    if (message != kTrayCallbackMessage || !form_) {
        return false;
    }
    // A left click only brings back a window that is out of sight; on a shown
    // window it is passed on like any other mouse event.
    if (code == kLeftButtonUp && (!form_->isVisible() || form_->isMinimized())) {
        restore_window();
        return true;
    }
    if (code == kRightButtonUp && menu_) {
        services_.show_menu_at_pointer(*menu_);
        return true;
    }
    return false;
}

void TrayIcon::restore_window()
{
    set_window_state(*form_, restore_state_);
    form_->show();
    form_->raise();
    form_->activateWindow();
}

}  // namespace zivaro
