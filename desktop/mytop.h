#pragma once

#include "platform/desktop_services.h"

class QWidget;

namespace zivaro {

// Puts one of the program's windows above every ordinary window, its own and
// other programs', keeping its place and size; it stays there until closed.
void zhiding_chuangkou(QWidget& form, DesktopServices& services);

}  // namespace zivaro
