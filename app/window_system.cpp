#include "app/window_system.h"

#include "app/display_loss.h"

#include <cstdlib>
#include <utility>
#include <xcb/xcb.h>

namespace zivaro {
namespace {

constexpr char kPlatformVariable[] = "QT_QPA_PLATFORM";
constexpr char kFallbackPlatform[] = "offscreen";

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

WindowSystem no_window(std::string problem)
{
    return {.problem = std::move(problem), .x_display = false, .wayland_display = false, .user_platform = {}};
}

// The platform Qt is told to use first, without its options; empty when Qt
// chooses for itself.
std::string named_platform(const WindowSystem& system)
{
    if (system.x_display) return "xcb";
    if (system.wayland_display) return "wayland";
    return system.user_platform.substr(0, system.user_platform.find_first_of(";:"));
}

}  // namespace

WindowSystem find_window_system()
{
    if (const std::string platform = variable(kPlatformVariable); !platform.empty()) {
        return {.problem = {}, .x_display = false, .wayland_display = false, .user_platform = platform};
    }
    const std::string display = variable("DISPLAY");
    if (!display.empty() && x_display_answers()) {
        return {.problem = {}, .x_display = true, .wayland_display = false, .user_platform = {}};
    }
    if (!variable("WAYLAND_DISPLAY").empty()) {
        return {.problem = {}, .x_display = false, .wayland_display = true, .user_platform = {}};
    }
    if (display.empty()) return no_window("no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)");
    return no_window("the X display \"" + display + "\" does not answer");
}

void choose_platform(const WindowSystem& system)
{
    const std::string platform = named_platform(system);
    if (platform.empty() || platform == kFallbackPlatform || system.user_platform.find(';') != std::string::npos) return;
    const std::string options = system.user_platform.empty() ? "" : system.user_platform.substr(platform.size());
    ::setenv(kPlatformVariable, (platform + options + ";" + kFallbackPlatform).c_str(), 1);
}

void forget_platform_choice(const WindowSystem& system)
{
    if (system.x_display || system.wayland_display) {
        ::unsetenv(kPlatformVariable);
    } else if (!system.user_platform.empty()) {
        ::setenv(kPlatformVariable, system.user_platform.c_str(), 1);
    }
}

bool platform_was_lost(const WindowSystem& system, const std::string& running_platform)
{
    const std::string platform = named_platform(system);
    return !platform.empty() && running_platform != platform;
}

std::string lost_platform_problem(const WindowSystem& system)
{
    if (named_platform(system).starts_with("wayland")) {
        const std::string display = variable("WAYLAND_DISPLAY");
        const std::string named = display.empty() ? "" : " \"" + display + '"';
        return "Qt could not connect to the Wayland display" + named + " (is Qt's Wayland platform plugin installed?)";
    }
    return lost_display_problem();
}

}  // namespace zivaro
