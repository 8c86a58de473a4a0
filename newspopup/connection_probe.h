#pragma once

#include <QString>
#include <cstdint>

#include "platform/desktop_services.h"

namespace zivaro {

// True when the computer reaches the internet, as the desktop's network
// information reports it; no way to tell, or any error, means offline.
// `flags` gets 0, since Linux reports no connection flags; `name` gets the
// name of the network-information backend that answered, or stays empty.
bool is_online(DesktopServices& desktop, std::uint32_t& flags, QString& name);

}  // namespace zivaro
