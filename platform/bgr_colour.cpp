#include "platform/bgr_colour.h"

#include <QWidget>

namespace zivaro {

void set_palette_colour(QWidget& widget, QPalette::ColorRole role, std::uint32_t bgr)
{
    QPalette p = widget.palette();
    p.setColor(role, from_bgr(bgr));
    widget.setPalette(p);
}

}  // namespace zivaro
