#pragma once

#include <QPointer>
#include <QString>

#include "platform/desktop_services.h"
#include "desktop/window_state.h"

class QMenu;
class QWidget;

namespace zivaro {

// The notification-area icon of the main window: added at start-up with the
// window's own icon, given the caption as its tip, removed on the way out. Its
// mouse events arrive at `handle_click` as the callback message with the
// button-up code, and the decisions about them are made here.
class TrayIcon {
public:
    explicit TrayIcon(DesktopServices& services);

    void add(QWidget& form, QMenu& menu);
    void set_tip(const QString& text);
    void remove();

    // Handles one message of the icon. True when it was the icon's left or right
    // button-up and was acted on; everything else is passed on unhandled.
    bool handle_click(int message, int code);

    // Keeps the state that a click on the icon restores: a minimised window
    // comes back normal, so minimised is never stored.
    void remember_window_state(WindowState state);
    WindowState restore_state() const { return restore_state_; }

private:
    void restore_window();

    DesktopServices& services_;
    QPointer<QWidget> form_;
    QPointer<QMenu> menu_;
    WindowState restore_state_ = WindowState::Normal;
};

}  // namespace zivaro
