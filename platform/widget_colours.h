#pragma once

#include <QColor>
#include <QPalette>

class QWidget;

namespace zivaro {

// Gives one colour role of a widget's palette its own colour.
void set_palette_colour(QWidget& widget, QPalette::ColorRole role, const QColor& colour);

}  // namespace zivaro
