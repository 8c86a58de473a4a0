#pragma once

#include <string>

namespace zivaro {

// Where the window can be shown. Qt, left alone, aborts the program with a
// core dump when it finds no display; this says why instead.
//
// Without a choice of the user's (QT_QPA_PLATFORM), an X display that answers
// is used, which on a Wayland session is XWayland's: the news pop-up places
// itself in the screen's corner and stays above the other windows, which
// Wayland leaves to the compositor. A Wayland session without an X server is
// Qt's Wayland platform's, which may not be installed.
struct WindowSystem {
    std::string problem;     // why no window can be opened; empty when one can
    bool x_display = false;  // Qt is to use the X display that answered
    bool wayland_display = false;  // Qt is to use WAYLAND_DISPLAY, with no X display answering
    std::string user_platform;  // QT_QPA_PLATFORM as the user set it
};

WindowSystem find_window_system();

// Tells Qt to use the X display when `system` chose it, for the application
// object made next; forget_platform_choice() takes that back once it is made,
// so that programs we start (a browser) choose for themselves.
//
// Qt ends the program with abort() when the platform it is told to use finds
// no display (an X server that stopped answering after our check, or the
// user's QT_QPA_PLATFORM naming one that cannot connect). With a fallback named
// after it, Qt starts on that instead, and platform_was_lost() tells.
void choose_platform(const WindowSystem& system);
void forget_platform_choice(const WindowSystem& system);
bool platform_was_lost(const WindowSystem& system, const std::string& running_platform);

// The one line for a platform that was lost, naming the display it could not
// connect to.
std::string lost_platform_problem(const WindowSystem& system);

}  // namespace zivaro
