#pragma once

#include <QRandomGenerator>
#include <functional>

#include "platform/application_services.h"
#include "platform/desktop_services.h"

namespace zivaro {

// What the news pop-up takes from the system. The program keeps the defaults;
// tests script the screen and seed the generator.
struct PopupEnvironment {
    DesktopServices& desktop;
    std::function<QRect()> screen = primary_screen_geometry;
    QRandomGenerator* random = QRandomGenerator::global();
};

}  // namespace zivaro
