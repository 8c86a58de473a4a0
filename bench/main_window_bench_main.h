#pragma once

#include <functional>

namespace zivaro {
class MainWindow;
}

namespace zivaro::bench {

// Lets every posted and pending event run: a click's redraw included.
void settle();

// The main window the benchmarks of this program work on.
MainWindow& bench_window();

// Runs the benchmarks against one shown main window over the recording
// desktop, with the real dictionaries, on Qt's offscreen platform unless
// QT_QPA_PLATFORM names another; `prepare` readies the window first.
int run_main_window_benchmarks(int argc, char** argv, const std::function<void(MainWindow&)>& prepare = {});

}  // namespace zivaro::bench
