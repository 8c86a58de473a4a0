#pragma once

#include <QRect>
#include <chrono>

namespace zivaro {

// The primary screen's whole area in logical pixels; empty when there is none.
QRect primary_screen_geometry();

// Lets every event that is waiting run, then returns.
void process_pending_events();

// Waits the given time while every event that arrives meanwhile runs, so
// that the window stays responsive; unlike a clock-of-day loop it neither
// spins nor trips over midnight.
void let_events_run_for(std::chrono::milliseconds time);

// Ends the program at once: no window is closed or destroyed and no handler
// runs any more.
[[noreturn]] void end_process_at_once();

// Gives every window the same style, one that draws the face colours of buttons.
void use_toolkit_style();

}  // namespace zivaro
