#pragma once

#include "platform/desktop_services.h"

class QWidget;

namespace zivaro {

// Puts one of the program's windows above every ordinary window, its own and
// other programs', keeping its place and size; it stays there until closed.
void keep_window_on_top(QWidget& form, DesktopServices& services);

}  // namespace zivaro
