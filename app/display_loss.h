#pragma once

namespace zivaro {

// Qt ends the program with abort() and a core dump when its own connection to
// the display fails as the application object is made: find_window_system's
// check answered, but the server stopped answering before Qt connected (a
// flaky or closing X server), or the user's QT_QPA_PLATFORM names a platform
// that finds no display. From this call until application_made(), such an end
// is instead the one line every other display problem gives, and `status`.
// Qt's messages meanwhile are held, since a failed connection comes with
// warnings that only repeat the reason, and given out by application_made().
void end_quietly_when_qt_finds_no_display(int status);
void application_made();

}  // namespace zivaro
