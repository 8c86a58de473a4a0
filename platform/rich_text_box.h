#pragma once

#include <QTextEdit>
#include <cstdint>

namespace zivaro {

// A multi-line box for plain text on a coloured background.
class RichTextBox : public QTextEdit {
public:
    RichTextBox(std::uint32_t background_bgr, const QFont& font, QWidget* parent);

    // The colour given to selected text and to text typed at the caret.
    void set_selection_colour(std::uint32_t bgr);

    // Replaces the whole text. The new text takes the box's own colour, all of
    // it alike, and text typed afterwards still takes the selection colour.
    void replace_text(const QString& text);
};

}  // namespace zivaro
