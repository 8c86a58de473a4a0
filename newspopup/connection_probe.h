#pragma once

#include "platform/desktop_services.h"

namespace zivaro {

// True when the computer reaches the internet, as the desktop's network
// information reports it; no way to tell, or any error, means offline.
bool is_online(DesktopServices& desktop);

}  // namespace zivaro
