#pragma once

#include <Qt>

class QWidget;

namespace zivaro {

// A window's state as the program keeps it: 0 normal, 1 minimised, 2 maximised.
enum class WindowState : short { Normal = 0, Minimised = 1, Maximised = 2 };

WindowState window_state_of(const QWidget& window);
void set_window_state(QWidget& window, WindowState state);

}  // namespace zivaro
