#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <functional>

#include "newspopup/popup_environment.h"
#include "platform/testing/recording_desktop_services.h"

namespace zivaro {

// A desktop of 1280 × 1024 pixels with a recording double, a random
// draw the test sets, and a hook that runs between fade steps.
struct PopupTestEnvironment {
    RecordingDesktopServices desktop;
    QRect screen{0, 0, 1280, 1024};
    double random_value = 0.35;
    int seeds = 0;
    std::function<void()> between_fade_steps = [] {};

    PopupEnvironment environment()
    {
        return {.desktop = desktop,
                .screen = [this] { return screen; },
                .seed_random = [this] { ++seeds; },
                .random = [this] { return random_value; },
                .process_events = [this] { between_fade_steps(); }};
    }
};

// Lets windows that asked to be destroyed go.
inline void run_pending_deletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zivaro
