#pragma once

#include <QColor>
#include <QGroupBox>

namespace zivaro {

// A frame with its caption set in the frame's line, in a colour and font of its
// own. Children inherit the caption colour for their window text, so labels
// inside set theirs explicitly.
class CaptionedFrame : public QGroupBox {
public:
    CaptionedFrame(const QString& caption, const QColor& caption_colour, const QFont& caption_font, QWidget* parent);
};

}  // namespace zivaro
