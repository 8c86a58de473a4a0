#include "platform/rich_text_box.h"

#include <QTextCursor>

#include "platform/bgr_colour.h"

namespace zivaro {

RichTextBox::RichTextBox(std::uint32_t background_bgr, const QFont& font, QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);  // pasted text arrives plain, as in a text file
    setFont(font);
    set_palette_colour(*this, QPalette::Base, background_bgr);
}

void RichTextBox::set_selection_colour(std::uint32_t bgr)
{
    // Through the cursor, so that without a selection only text typed from now
    // on takes the colour, not the word the caret stands in.
    QTextCharFormat format;
    format.setForeground(from_bgr(bgr));
    QTextCursor cursor = textCursor();
    cursor.mergeCharFormat(format);
    setTextCursor(cursor);
}

void RichTextBox::replace_text(const QString& text)
{
    const QTextCharFormat typing = currentCharFormat();
    document()->setPlainText(text);  // the editor's own setter would give the new text the typing format
    setCurrentCharFormat(typing);
}

}  // namespace zivaro
