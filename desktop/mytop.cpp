#include "desktop/mytop.h"

namespace zivaro {

void zhiding_chuangkou(QWidget& form, DesktopServices& services)
{
    services.keep_on_top(form);
}

}  // namespace zivaro
