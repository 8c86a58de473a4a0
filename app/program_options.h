#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zivaro {

// The exit statuses of the window program.
inline constexpr int kExitNoWindow = 1;     // no graphical display
inline constexpr int kExitOutputFailure = 1;  // the help or the version could not be written
inline constexpr int kExitBadUsage = 2;     // an argument it does not know
inline constexpr int kExitMissingData = 2;  // the dictionaries cannot be found

// What the program prints and the status it exits with, without a window.
struct PrintAndExit {
    std::string text;
    bool to_standard_error;
    int status;
};

// --help and --version, and an argument that is neither ours nor one of Qt's
// own options (-platform, -style...), answered before a display is looked
// for; Qt's options are left for Qt.
std::optional<PrintAndExit> answer_before_window(const std::vector<std::string>& arguments);

// The arguments that are left once Qt took its own: none is ours.
std::optional<PrintAndExit> answer_leftover_arguments(const std::vector<std::string>& leftovers);

}  // namespace zivaro
