#include "rich_text_box.h"

#include "bgr_colour.h"

namespace zivaro {

RichTextBox::RichTextBox(std::uint32_t background_bgr, const QFont& font, QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);  // pasted text arrives plain, as in a text file
    setFont(font);
    set_palette_colour(*this, QPalette::Base, background_bgr);
}

void RichTextBox::set_selection_colour(std::uint32_t bgr)
{
    setTextColor(from_bgr(bgr));
}

}  // namespace zivaro
