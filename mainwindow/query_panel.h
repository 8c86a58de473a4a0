#pragma once

#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <string_view>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"
#include "platform/captioned_frame.h"
#include "platform/colour_button.h"
#include "platform/coloured_line_edit.h"

namespace zivaro {

// The single-character query: an input box, the query button, and a box for
// each kind of answer. Letters or digits typed into the box are a code
// (dictionary/lookups/typed_code.h): what it finds is announced for the
// browser's grid and the first of it answered.
class QueryPanel : public QWidget {
    Q_OBJECT

public:
    QueryPanel(const Dictionary& dictionary, QWidget* parent);

    // Puts `character` into the input box and looks it up.
    void look_up_character(const QString& character);

    // Keeps the input, without the spaces around it, when it is a word, else
    // its first character, and shows its four answers; a new query never
    // leaves an old answer standing. A code typed instead answers the first
    // text it finds. The query button and Enter in the input box run it.
    void look_up_input();

    // Puts the caret at the end of the input box, nothing selected.
    void focus_input();

    ColouredLineEdit& input_box() const { return *input_box_; }
    ColourButton& look_up_button() const { return *look_up_button_; }
    ColouredLineEdit& answer_box(LookupKind kind) const { return *answer_boxes_[static_cast<std::size_t>(kind)]; }
    QLabel& answer_label(LookupKind kind) const { return *answer_labels_[static_cast<std::size_t>(kind)]; }

signals:
    // A pinyin syllable was typed (in the dictionary's spelling, ü as v).
    void syllable_typed(const QString& syllable);
    // A Wubi or quwei code was typed: the characters and words it finds.
    void texts_found(const QStringList& texts);

private:
    bool look_up_code(std::u16string_view typed);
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
