#pragma once

#include <QColor>
#include <QTextEdit>
#include <functional>
#include <optional>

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

    // The same with the text given in pieces, in order, until `next_piece`
    // gives none: the box takes each as it comes and shows them as one change.
    void replace_text(const std::function<std::optional<QString>()>& next_piece);
};

}  // namespace zivaro
