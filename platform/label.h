#pragma once

#include <QColor>
#include <QLabel>

namespace zivaro {

// A label on a transparent background in its own text colour and font.
QLabel* make_label(const QString& caption, const QColor& text_colour, const QFont& font, QWidget* parent);

}  // namespace zivaro
