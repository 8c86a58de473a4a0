#pragma once

#include <string>

namespace zivaro {

// Qt's messages while the application object is made are held: when its
// connection to the display fails (see choose_platform), they only repeat the
// reason the program then gives in its own line. release_qt_messages() gives
// them out, or drops them when that line is said instead.
void hold_qt_messages();
void release_qt_messages(bool give_out);

// The one line for a display Qt could not connect to, naming DISPLAY if set.
std::string lost_display_problem();

}  // namespace zivaro
