#include "platform/plain_text_area.h"

#include <QTextCursor>

#include "platform/widget_colours.h"

namespace zivaro {

PlainTextArea::PlainTextArea(const QColor& background, const QFont& font, QWidget* parent) : QTextEdit(parent)
{
    setAcceptRichText(false);  // pasted text arrives plain, as in a text file
    setFont(font);
    set_palette_colour(*this, QPalette::Base, background);
}

void PlainTextArea::set_typing_colour(const QColor& colour)
{
    // Through the cursor, so that without a selection only text typed from now
    // on takes the colour, not the word the caret stands in.
    QTextCharFormat format;
    format.setForeground(colour);
    QTextCursor cursor = textCursor();
    cursor.mergeCharFormat(format);
    setTextCursor(cursor);
}

void PlainTextArea::replace_text(const QString& text)
{
    const QTextCharFormat typing = currentCharFormat();
    document()->setPlainText(text);  // the editor's own setter would give the new text the typing format
    setCurrentCharFormat(typing);
}

}  // namespace zivaro
