#pragma once

#include <QLabel>
#include <QString>
#include <QWidget>
#include <array>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"
#include "platform/captioned_frame.h"
#include "platform/colour_button.h"
#include "platform/coloured_line_edit.h"

namespace zivaro {

// The single-character query: an input box, the query button, and a box for
// each kind of answer.
class QueryPanel : public QWidget {
public:
    QueryPanel(const Dictionary& dictionary, QWidget* parent);

    // Puts `character` into the input box and looks it up.
    void look_up_character(const QString& character);

    // Keeps the input's first character, without the spaces around it, and
    // shows its four answers; a new query never leaves an old answer standing.
    // The query button and Enter in the input box run it.
    void look_up_input();

    // Puts the caret at the end of the input box, nothing selected.
    void focus_input();

    ColouredLineEdit& input_box() const { return *input_box_; }
    ColourButton& look_up_button() const { return *look_up_button_; }
    ColouredLineEdit& answer_box(LookupKind kind) const { return *answer_boxes_[static_cast<std::size_t>(kind)]; }
    QLabel& answer_label(LookupKind kind) const { return *answer_labels_[static_cast<std::size_t>(kind)]; }

private:
    static void show_answer(ColouredLineEdit& box, const QString& answer);
    void set_tab_order();

    const Dictionary& dictionary_;
    QLabel* input_prompt_;
    ColouredLineEdit* input_box_;
    ColourButton* look_up_button_;
    CaptionedFrame* result_frame_;
    std::array<QLabel*, std::size(kAllLookupKinds)> answer_labels_{};
    std::array<ColouredLineEdit*, std::size(kAllLookupKinds)> answer_boxes_{};
};

}  // namespace zivaro
