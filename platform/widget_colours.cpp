#include "platform/widget_colours.h"

#include <QWidget>

namespace zivaro {

void set_palette_colour(QWidget& widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, colour);
    widget.setPalette(palette);
}

}  // namespace zivaro
