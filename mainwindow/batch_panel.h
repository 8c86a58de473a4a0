#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QWidget>
#include <array>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"
#include "mainwindow/main_window_layout.h"
#include "platform/captioned_frame.h"
#include "platform/colour_button.h"
#include "platform/plain_text_area.h"

namespace zivaro {

// Batch conversion: a text typed, pasted or opened into the input area is
// converted, with the kind of code of the button pressed, into the output area.
class BatchPanel : public QWidget {
public:
    BatchPanel(const Dictionary& dictionary, QWidget* parent);

    // Converts the whole input into the output, replacing what it held, and
    // names the kind in the output's heading.
    void convert_input(LookupKind kind);

    // Puts an opened text into the input area in place of what it held; the
    // output, which belonged to the old text, is emptied.
    void replace_input(const QString& text);

    // Text typed into either area from now on takes the typing colour.
    void use_typing_colour();

    PlainTextArea& input_area() const { return *input_area_; }
    PlainTextArea& output_area() const { return *output_area_; }
    CaptionedFrame& output_frame() const { return *output_frame_; }
    ColourButton& convert_button(LookupKind kind) const;
    QLabel& note(int line) const { return *notes_.at(static_cast<std::size_t>(line)); }

private:
    const Dictionary& dictionary_;
    CaptionedFrame* input_frame_;
    PlainTextArea* input_area_;
    CaptionedFrame* output_frame_;
    PlainTextArea* output_area_;
    QButtonGroup convert_buttons_;  // the kind's index in kAllLookupKinds is the id
    std::array<QLabel*, std::size(layout::kBatchNotes)> notes_{};
};

}  // namespace zivaro
