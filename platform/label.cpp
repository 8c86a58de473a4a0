#include "platform/label.h"

#include "platform/bgr_colour.h"

namespace zivaro {

QLabel* make_label(const QString& caption, std::uint32_t text_bgr, const QFont& font, QWidget* parent)
{
    auto* label = new QLabel(caption, parent);
    label->setFont(font);
    set_palette_colour(*label, QPalette::WindowText, text_bgr);
    return label;
}

}  // namespace zivaro
