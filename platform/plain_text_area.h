#pragma once

#include <QColor>
#include <QPlainTextEdit>
#include <functional>
#include <optional>

class QTextBlock;

namespace zivaro {

// A multi-line box for plain text on a coloured background, made for long
// texts: it lays out only the blocks on show, and shows a line longer than
// kDisplayBlockLength in blocks of at most that many characters, so that a
// text of one huge line lays out as fast as one of many lines. The breaks
// between those blocks are the display's only: the box's text, what it copies
// and what a drag takes hold none of them.
class PlainTextArea : public QPlainTextEdit {
public:
    static constexpr int kDisplayBlockLength = 4096;

    PlainTextArea(const QColor& background, const QFont& font, QWidget* parent);

    // The text as it was given or typed, lines broken by LF.
    QString text() const;

    // Whether `block` goes on with the line of the block before it, broken
    // off for the display only.
    static bool continues_line(const QTextBlock& block);

    // The colour given to selected text and to text typed at the caret.
    void set_typing_colour(const QColor& colour);

    // Replaces the whole text. The new text takes the box's own colour, all of
    // it alike, and text typed afterwards still takes the typing colour.
    void replace_text(const QString& text);

    // The same with the text given in pieces, in order, until `next_piece`
    // gives none: the box takes each as it comes and shows them as one change.
    void replace_text(const std::function<std::optional<QString>()>& next_piece);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    void insertFromMimeData(const QMimeData* source) override;
    void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace zivaro
