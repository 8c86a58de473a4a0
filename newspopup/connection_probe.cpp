#include "newspopup/connection_probe.h"

namespace zivaro {

bool is_online(DesktopServices& desktop)
{
    try {
        return desktop.is_connected();
    } catch (...) {
        return false;
    }
}

}  // namespace zivaro
