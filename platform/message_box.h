#pragma once

#include <QString>

class QWidget;

namespace zivaro {

// A modal box with the warning icon, the plain text given and an OK button;
// returns when the user closes it.
void show_warning_box(QWidget& parent, const QString& title, const QString& text);

}  // namespace zivaro
