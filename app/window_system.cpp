#include "app/window_system.h"

#include <cstdlib>
#include <xcb/xcb.h>

namespace zivaro {
namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool x_display_answers()
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
}

}  // namespace

WindowSystem find_window_system()
{
    if (!variable(kPlatformVariable).empty()) return {};
    const std::string display = variable("DISPLAY");
    if (!display.empty() && x_display_answers()) return {.problem = {}, .x_display = true};
    if (!variable("WAYLAND_DISPLAY").empty()) return {};
    if (display.empty()) return {"no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)"};
    return {"the X display \"" + display + "\" does not answer"};
}

void choose_platform(const WindowSystem& system)
{
    if (system.x_display) ::setenv(kPlatformVariable, "xcb", 1);
}

void forget_platform_choice(const WindowSystem& system)
{
    if (system.x_display) ::unsetenv(kPlatformVariable);
}

}  // namespace zivaro
