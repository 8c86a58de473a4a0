#pragma once

#include <QString>

class QWidget;

namespace zivaro {

// The text of a message box for display: its lines are separated by a lone CR,
// which Qt would show as nothing, so every CR becomes a line break.
QString message_box_display_text(const QString& text);

// A modal box with the exclamation icon and an OK button; returns when the
// user closes it.
void show_exclamation_box(QWidget& parent, const QString& title, const QString& text);

}  // namespace zivaro
