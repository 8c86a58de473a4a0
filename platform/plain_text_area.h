#pragma once

#include <QColor>
#include <QTextEdit>

namespace zivaro {

// A multi-line box for plain text on a coloured background.
class PlainTextArea : public QTextEdit {
public:
    PlainTextArea(const QColor& background, const QFont& font, QWidget* parent);

    // The colour given to selected text and to text typed at the caret.
    void set_typing_colour(const QColor& colour);

    // Replaces the whole text. The new text takes the box's own colour, all of
    // it alike, and text typed afterwards still takes the typing colour.
    void replace_text(const QString& text);
};

}  // namespace zivaro
