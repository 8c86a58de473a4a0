#include "platform/colour_button.h"

#include <QPainter>

namespace zivaro {

ColourButton::ColourButton(const QColor& colour, QWidget* parent) : QPushButton(parent), colour_(colour)
{
    setAutoDefault(false);
}

void ColourButton::set_colour(const QColor& colour)
{
    if (colour != colour_) {
        colour_ = colour;
        update();
    }
}

void ColourButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect face = rect();
    painter.fillRect(face, colour_);

    // A raised bevel, sunk while the button is held down.
    const bool sunk = isDown();
    const QColor light = sunk ? QColor(64, 64, 64) : QColor(255, 255, 255);
    const QColor dark = sunk ? QColor(255, 255, 255) : QColor(64, 64, 64);
    painter.setPen(light);
    painter.drawLine(face.topLeft(), face.topRight());
    painter.drawLine(face.topLeft(), face.bottomLeft());
    painter.setPen(dark);
    painter.drawLine(face.bottomLeft(), face.bottomRight());
    painter.drawLine(face.topRight(), face.bottomRight());

    painter.setPen(palette().color(QPalette::ButtonText));
    painter.setFont(font());
    painter.drawText(face.translated(sunk ? 1 : 0, sunk ? 1 : 0), Qt::AlignCenter, text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
        painter.drawRect(face.adjusted(3, 3, -4, -4));
    }
}

}  // namespace zivaro
