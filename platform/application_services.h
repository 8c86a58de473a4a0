#pragma once

#include <filesystem>

namespace zivaro {

// The folder that holds the running program: its data files lie beside it.
std::filesystem::path program_folder();

// The primary screen in twips, and how many twips one pixel takes on each axis.
struct ScreenMetrics {
    int width_twips;
    int height_twips;
    double twips_per_pixel_x;
    double twips_per_pixel_y;
};
ScreenMetrics screen_metrics();

// Lets every event that is waiting run, then returns.
void process_pending_events();

// Seconds since midnight, with fractions.
double time_of_day_seconds();

// Gives every window the same style, one that draws the face colours of buttons.
void use_toolkit_style();

}  // namespace zivaro
