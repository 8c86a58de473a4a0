#pragma once

#include <QString>

class QWidget;

namespace zivaro {

// A modal box with the warning icon, the plain text given and an OK button;
// returns when the user closes it.
void show_warning_box(QWidget& parent, const QString& title, const QString& text);

// The same with the program's own icon (the application's window icon), for
// what the program says about itself rather than a warning.
void show_program_box(QWidget& parent, const QString& title, const QString& text);

// The same with the error icon, for a program that has no window to show.
void show_error_box(const QString& title, const QString& text);

}  // namespace zivaro
