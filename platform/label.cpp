#include "platform/label.h"

#include "platform/widget_colours.h"

namespace zivaro {

QLabel* make_label(const QString& caption, const QColor& text_colour, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(font);
    set_palette_colour(*label, QPalette::WindowText, text_colour);
    return label;
}

}  // namespace zivaro
