#pragma once

#include <QCoreApplication>
#include <QEvent>

#include "newspopup/popup_environment.h"
#include "platform/testing/recording_desktop_services.h"

namespace zivaro {

// A desktop of 1280 × 1024 pixels with a recording double and a generator
// seeded the same way in every run.
struct PopupTestEnvironment {
    RecordingDesktopServices desktop;
    QRect screen{0, 0, 1280, 1024};
    QRandomGenerator random{5448};

    PopupEnvironment environment()
    {
        return {.desktop = desktop, .screen = [this] { return screen; }, .random = &random};
    }
};

// Lets windows that asked to be destroyed go.
inline void run_pending_deletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace zivaro
