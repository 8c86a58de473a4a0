#pragma once

#include <functional>

#include "platform/application_services.h"
#include "platform/desktop_services.h"
#include "platform/shared_random.h"

namespace zivaro {

// What the news pop-up takes from the system. The program keeps the defaults;
// tests script the screen, the random draw and what runs between fade steps.
struct PopupEnvironment {
    DesktopServices& desktop;
    std::function<QRect()> screen = primary_screen_geometry;
    std::function<void()> seed_random = seed_random_from_clock;
    std::function<double()> random = next_random;
    std::function<void()> process_events = process_pending_events;
};

}  // namespace zivaro
