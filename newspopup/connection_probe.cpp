#include "newspopup/connection_probe.h"

#include <QNetworkInformation>

namespace zivaro {

bool is_online(DesktopServices& desktop, std::uint32_t& flags, QString& name)
{
    flags = 0;
    try {
        const bool connected = desktop.is_connected();
        if (const QNetworkInformation* information = QNetworkInformation::instance()) {
            name = information->backendName();
        }
        return connected;
    } catch (...) {
        return false;
    }
}

}  // namespace zivaro
