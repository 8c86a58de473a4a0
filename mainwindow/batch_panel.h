#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "dictionary/conversion/conversion_options.h"
#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"
#include "dictionary/text_encoding.h"
#include "mainwindow/main_window_layout.h"
#include "platform/captioned_frame.h"
#include "platform/colour_button.h"
#include "platform/plain_text_area.h"

namespace zivaro {

// Batch conversion: a text typed, pasted or opened into the input area is
// converted, with the kind of code of the button pressed and the forms the
// menu chose, into the output area, which only shows it.
class BatchPanel : public QWidget {
public:
    BatchPanel(const Dictionary& dictionary, QWidget* parent);

    // Converts the whole input into the output, replacing what it held, and
    // names the kind in the output's heading.
    void convert_input(LookupKind kind);

    // The forms of every conversion from now on (their kind aside); a result
    // on show is converted again into them, the notes say what they do, and
    // the pinyin button names zhuyin when pinyin is written in it.
    void set_forms(const ConversionOptions& forms);
    const ConversionOptions& forms() const { return forms_; }

    // The user's own words, which win in every pinyin conversion by words.
    void set_user_words(std::shared_ptr<const UserWords> words) { user_words_ = std::move(words); }

    // Puts a text opened from a file in `encoding` into the input area in
    // place of what it held; the output, which belonged to the old text, is
    // emptied.
    void replace_input(const QString& text, TextEncoding encoding);

    // The encoding of the file the input came from; UTF-8 for a text typed.
    TextEncoding input_encoding() const { return input_encoding_; }

    // The result on show and the options it was made with, as the dictionary
    // honoured them; nothing before the first conversion and after an opened
    // text emptied the output.
    struct Result {
        QStringList pieces;  // as converted; joined only when the text is asked for
        ConversionOptions options;
        QString text() const { return pieces.join(QString()); }
    };
    const std::optional<Result>& result() const { return result_; }

    // Text typed into either area from now on takes the typing colour.
    void use_typing_colour();

    PlainTextArea& input_area() const { return *input_area_; }
    PlainTextArea& output_area() const { return *output_area_; }
    CaptionedFrame& output_frame() const { return *output_frame_; }
    ColourButton& convert_button(LookupKind kind) const;
    QLabel& note(int line) const { return *notes_.at(static_cast<std::size_t>(line)); }

private:
    void show_forms();

    const Dictionary& dictionary_;
    CaptionedFrame* input_frame_;
    PlainTextArea* input_area_;
    CaptionedFrame* output_frame_;
    PlainTextArea* output_area_;
    QButtonGroup convert_buttons_;  // the kind's index in kAllLookupKinds is the id
    std::array<QLabel*, std::size(layout::kBatchNotes)> notes_{};
    ConversionOptions forms_;
    std::shared_ptr<const UserWords> user_words_;
    TextEncoding input_encoding_ = TextEncoding::Utf8;
    std::optional<Result> result_;
};

}  // namespace zivaro
