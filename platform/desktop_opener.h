#pragma once

#include <QObject>
#include <QString>

#include "platform/desktop_services.h"

namespace zivaro {

// Hands files and addresses to xdg-open, as the desktop's own programs do, and
// tells when nothing opened one: xdg-open missing, or ending at once with a
// failure (no program for the type, or one that would not start).
class DesktopOpener : public QObject {
public:
    // `target` is a path or an address, passed as one argument, never through
    // a shell.
    void open(const QString& target, OpenFailed failed);
};

}  // namespace zivaro
