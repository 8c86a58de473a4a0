#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zivaro {

// The exit statuses of the window program.
inline constexpr int kExitNoWindow = 1;     // no graphical display
inline constexpr int kExitBadUsage = 2;     // an argument it does not know
inline constexpr int kExitMissingData = 2;  // the dictionaries cannot be found

// What the program prints and the status it exits with, without a window.
struct PrintAndExit {
    std::string text;
    bool to_standard_error;
    int status;
};

// --help and --version, answered before Qt looks for a display; any other
// argument is left for Qt, which takes its own options (-platform, -style...).
std::optional<PrintAndExit> answer_before_window(const std::vector<std::string>& arguments);

// The arguments that are left once Qt took its own: none is ours.
std::optional<PrintAndExit> answer_leftover_arguments(const std::vector<std::string>& leftovers);

}  // namespace zivaro
