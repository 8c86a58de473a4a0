#include "desktop/window_state.h"

#include <QWidget>

namespace zivaro {

WindowState window_state_of(const QWidget& window)
{
    if (window.isMinimized()) {
        return WindowState::Minimised;
    }
    if (window.isMaximized()) {
        return WindowState::Maximised;
    }
    return WindowState::Normal;
}

void set_window_state(QWidget& window, WindowState state)
{
    Qt::WindowStates states = window.windowState() & ~(Qt::WindowMinimized | Qt::WindowMaximized);
    if (state == WindowState::Minimised) {
        states |= Qt::WindowMinimized;
    } else if (state == WindowState::Maximised) {
        states |= Qt::WindowMaximized;
    }
    window.setWindowState(states);
}

}  // namespace zivaro
