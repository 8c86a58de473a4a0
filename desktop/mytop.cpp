#include "desktop/mytop.h"

namespace zivaro {

void keep_window_on_top(QWidget& form, DesktopServices& services)
{
    services.keep_on_top(form);
}

}  // namespace zivaro
