#pragma once

#include <QPointer>
#include <QString>

#include "desktop/window_state.h"
#include "platform/desktop_services.h"

class QMenu;
class QWidget;

namespace zivaro {

// The main window's notification-area icon: added at start-up with the
// window's own icon and the caption as its tip, removed on the way out. It
// decides what a click on it does.
class TrayIcon {
public:
    explicit TrayIcon(DesktopServices& services);

    void add(QWidget& window, QMenu& menu);
    void set_tip(const QString& text);
    void remove();

    // A left click brings back a window that is out of sight, a right click
    // opens the menu; true when the click was acted on. Every other click, and
    // a left click on a shown window, is left alone.
    bool handle_click(TrayClick click);

    // Keeps the state that a click on the icon restores: a minimised window
    // comes back normal, so minimised is never stored.
    void remember_window_state(WindowState state);
    WindowState restore_state() const { return restore_state_; }

private:
    void restore_window();

    DesktopServices& services_;
    QPointer<QWidget> window_;
    QPointer<QMenu> menu_;
    WindowState restore_state_ = WindowState::Normal;
};

}  // namespace zivaro
