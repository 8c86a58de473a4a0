#include "platform/plain_text_area.h"

#include <QScopeGuard>
#include <QTextCursor>
#include <utility>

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
    std::optional<QString> whole = text;
    replace_text([&whole] { return std::exchange(whole, std::nullopt); });
}

// As the document's own setPlainText does it, no undo step and one edit
// block; the editor's setter would give the new text the typing format.
void PlainTextArea::replace_text(const std::function<std::optional<QString>()>& next_piece)
{
    const QTextCharFormat typing = currentCharFormat();
    QTextDocument& text = *document();
    const bool undoing = text.isUndoRedoEnabled();
    text.setUndoRedoEnabled(false);
    QTextCursor cursor(&text);
    // Emptied within the block, the whole new text is one change, which the
    // layout takes for a new document and lays out a screen at a time.
    cursor.beginEditBlock();
    text.clear();
    const auto end_edit = qScopeGuard([&] {
        cursor.endEditBlock();
        text.setUndoRedoEnabled(undoing);
        setCurrentCharFormat(typing);
    });
    while (const std::optional<QString> piece = next_piece()) {
        cursor.insertText(*piece);
    }
}

}  // namespace zivaro
