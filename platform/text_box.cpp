#include "platform/text_box.h"

#include "platform/bgr_colour.h"

namespace zivaro {

TextBox::TextBox(Access access, std::uint32_t text_bgr, const QFont& font, QWidget* parent) : QLineEdit(parent)
{
    setFont(font);
    setAlignment(Qt::AlignCenter);
    setReadOnly(access == Access::Locked);
    set_palette_colour(*this, QPalette::Text, text_bgr);
}

}  // namespace zivaro
