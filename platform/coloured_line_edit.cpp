#include "platform/coloured_line_edit.h"

#include "platform/widget_colours.h"

namespace zivaro {

ColouredLineEdit::ColouredLineEdit(Access access, const QColor& text_colour, const QFont& font, QWidget* parent)
    : QLineEdit(parent)
{
    setFont(font);
    setAlignment(Qt::AlignCenter);
    setReadOnly(access == Access::ReadOnly);
    set_palette_colour(*this, QPalette::Text, text_colour);
}

}  // namespace zivaro
