#include "platform/captioned_frame.h"

#include "platform/bgr_colour.h"

namespace zivaro {

CaptionedFrame::CaptionedFrame(const QString& caption, std::uint32_t caption_bgr, const QFont& caption_font,
                               QWidget* parent)
    : QGroupBox(caption, parent)
{
    setFont(caption_font);
    set_palette_colour(*this, QPalette::WindowText, caption_bgr);
}

}  // namespace zivaro
