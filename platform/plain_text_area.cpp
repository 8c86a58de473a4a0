#include "platform/plain_text_area.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScopeGuard>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <utility>

#include "platform/widget_colours.h"

namespace zivaro {
namespace {

// Marks a block that goes on with the line of the block before it: the break
// between them is the display's, not the text's.
constexpr int kContinuesLine = QTextFormat::UserProperty;

QTextBlockFormat continuing_block()
{
    QTextBlockFormat format;
    format.setProperty(kContinuesLine, true);
    return format;
}

// The text from `from` to `to` in the document, the display's breaks left out.
QString text_between(const QTextDocument& document, int from, int to)
{
    QString text;
    for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() <= to; block = block.next()) {
        if (block.position() > from && !PlainTextArea::continues_line(block)) text += u'\n';
        const int start = std::max(from, block.position()) - block.position();
        const int end = std::min(to, block.position() + block.length() - 1) - block.position();
        text += QStringView(block.text()).sliced(start, end - start);
    }
    return text;
}

// Where to end a display block of `line`, which holds more than `room`
// characters: after the last space near the limit, so that words stay whole,
// else at the limit, never between the halves of a surrogate pair.
qsizetype display_break(QStringView line, qsizetype room)
{
    const qsizetype space = line.first(room).lastIndexOf(u' ');
    if (space >= room - room / 8 && space >= 0) return space + 1;
    return room > 1 && line[room - 1].isHighSurrogate() ? room - 1 : room;
}

// Inserts plain text at the cursor as the document's setPlainText would, a
// line break for LF, CR LF, CR or a paragraph separator, each line in blocks
// of at most kDisplayBlockLength characters. `shown` is how many characters
// the cursor's block holds already.
void insert_lines(QTextCursor& cursor, QStringView text, qsizetype shown)
{
    constexpr auto is_break = [](QChar c) { return c == u'\n' || c == u'\r' || c == QChar::ParagraphSeparator; };
    while (true) {
        const auto end = std::find_if(text.begin(), text.end(), is_break);
        QStringView line = text.first(end - text.begin());
        while (!line.isEmpty() && line.size() > PlainTextArea::kDisplayBlockLength - shown) {
            const qsizetype cut =
                display_break(line, std::max<qsizetype>(PlainTextArea::kDisplayBlockLength - shown, 1));
            cursor.insertText(line.first(cut).toString());
            cursor.insertBlock(continuing_block());
            line = line.sliced(cut);
            shown = 0;
        }
        cursor.insertText(line.toString());
        shown += line.size();
        if (end == text.end()) return;
        qsizetype next = end - text.begin() + 1;
        if (*end == u'\r' && next < text.size() && text[next] == u'\n') ++next;
        cursor.insertBlock(QTextBlockFormat());
        shown = 0;
        text = text.sliced(next);
    }
}

}  // namespace

PlainTextArea::PlainTextArea(const QColor& background, const QFont& font, QWidget* parent) : QPlainTextEdit(parent)
{
    setFont(font);
    set_palette_colour(*this, QPalette::Base, background);
}

bool PlainTextArea::continues_line(const QTextBlock& block)
{
    return block.blockFormat().boolProperty(kContinuesLine);
}

QString PlainTextArea::text() const
{
    return text_between(*document(), 0, document()->characterCount() - 1);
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
    qsizetype shown = 0;
    while (const std::optional<QString> piece = next_piece()) {
        insert_lines(cursor, *piece, shown);
        shown = cursor.block().length() - 1;
    }
}

QMimeData* PlainTextArea::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    auto* copied = new QMimeData;
    copied->setText(text_between(*document(), selection.selectionStart(), selection.selectionEnd()));
    return copied;
}

// Pasted and dropped text breaks its lines as the text given to the box does;
// the editor's own insertion would give its new blocks the format of the one
// the caret stands in, which may go on with the line before.
void PlainTextArea::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly() || !source->hasText()) return;
    QTextCursor cursor = textCursor();
    cursor.beginEditBlock();
    cursor.removeSelectedText();
    insert_lines(cursor, source->text(), cursor.block().length() - 1);
    cursor.endEditBlock();
    setTextCursor(cursor);
    ensureCursorVisible();
}

// Enter, with or without Shift, starts a line of the text; the editor's own
// would give the new block the format of the caret's, or add a line separator.
// Backspace and Delete at a break of the display's delete the character
// beyond it, as they would in the line as a user reads it.
void PlainTextArea::keyPressEvent(QKeyEvent* event)
{
    if (isReadOnly()) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    QTextCursor cursor = textCursor();
    const bool at_display_break_before =
        !cursor.hasSelection() && cursor.atBlockStart() && continues_line(cursor.block());
    const bool at_display_break_after =
        !cursor.hasSelection() && cursor.atBlockEnd() && continues_line(cursor.block().next());
    if (event->matches(QKeySequence::InsertParagraphSeparator) || event->matches(QKeySequence::InsertLineSeparator)) {
        cursor.insertBlock(QTextBlockFormat());
    } else if (event->key() == Qt::Key_Backspace && event->modifiers() == Qt::NoModifier && at_display_break_before) {
        cursor.movePosition(QTextCursor::PreviousCharacter);
        cursor.deletePreviousChar();
    } else if (event->matches(QKeySequence::Delete) && at_display_break_after) {
        cursor.movePosition(QTextCursor::NextCharacter);
        cursor.deleteChar();
    } else {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    setTextCursor(cursor);
    ensureCursorVisible();
    event->accept();
}

}  // namespace zivaro
