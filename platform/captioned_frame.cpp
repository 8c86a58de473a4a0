#include "platform/captioned_frame.h"

#include "platform/widget_colours.h"

namespace zivaro {

CaptionedFrame::CaptionedFrame(const QString& caption, const QColor& caption_colour, const QFont& caption_font,
                               QWidget* parent)
    : QGroupBox(caption, parent)
{
    setFont(caption_font);
    set_palette_colour(*this, QPalette::WindowText, caption_colour);
}

}  // namespace zivaro
