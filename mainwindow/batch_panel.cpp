/*
 * Builds the batch panel's widgets at fixed layout places and turns a convert button press into a
 * background conversion streamed into the read-only output area. The options are forms_ plus the
 * user's words, with the button's kind applied. The pieces fill the area as they arrive and, after
 * the last, become result_ together with the options as the dictionary normalised them. New forms
 * redo the last kind, and a newly opened text drops the result.
 */
#include "mainwindow/batch_panel.h"

#include "dictionary/conversion/output_forms.h"
#include "mainwindow/background_batch_conversion.h"
#include "mainwindow/panel_parts.h"
#include "platform/busy_pointer.h"
#include "platform/fonts.h"

namespace zivaro {
namespace {

PlainTextArea* text_area(const QRect& place, const QColor& background, QWidget* parent)
{
    auto* area = new PlainTextArea(background, song_font(layout::kSmallPoints), parent);
    area->setGeometry(place);
    return area;
}

// The result is only shown: what the user reads there is what Save writes.
PlainTextArea* result_area(QWidget* parent)
{
    PlainTextArea* area = text_area(layout::kBatchOutputArea, layout::kBatchOutputColour, parent);
    area->setReadOnly(true);
    // Selection by mouse and keyboard stays on, so the result can be copied, while editing is off.
    area->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return area;
}

// What the pinyin button converts into.
QString reading_name(const ConversionOptions& forms)
{
    return forms.read.script == ReadingScript::Zhuyin ? QStringLiteral("注音") : QStringLiteral("拼音");
}

// The notes under the result, saying what the conversion does with the forms
// chosen.
std::array<QString, std::size(layout::kBatchNotes)> notes_for(const ConversionOptions& forms)
{
    // The first note follows by_words and the third follows keep_non_chinese or a format other
    // than items; the second is always the layout caption, and %1 takes 拼音 or 注音.
    const QString first = forms.segment.by_words ? QStringLiteral("说明：1、%1批量转换按词语判断多音字；")
                                                 : QStringLiteral("说明：1、%1批量转换逐字取最常用的读音；");
    return {
        first.arg(reading_name(forms)),
        QString::fromUtf8(layout::kBatchNotes[1].caption),
        forms.layout.keep_non_chinese || forms.layout.format != OutputFormat::Items ? QStringLiteral("3、非汉字和编码软件的数据库没有收录的字都原样保留。")
                                      : QString::fromUtf8(layout::kBatchNotes[2].caption),
    };
}

}  // namespace

BatchPanel::BatchPanel(const Dictionary& dictionary, QWidget* parent)
    : QWidget(parent), dictionary_(dictionary),
      input_frame_(panel_parts::captioned_frame(layout::kBatchInputFrame, this)),
      input_area_(text_area(layout::kBatchInputArea, layout::kBatchInputColour, input_frame_)),
      output_frame_(panel_parts::captioned_frame(layout::kBatchOutputFrame, this)),
      output_area_(result_area(output_frame_))
{
    setGeometry(layout::kBatchPanel);
    // Exclusivity is turned off; each button's id is its index in kAllLookupKinds, which the
    // idClicked handler maps back to a kind.
    convert_buttons_.setExclusive(false);
    for (std::size_t k = 0; k < std::size(kAllLookupKinds); ++k) {
        convert_buttons_.addButton(panel_parts::command_button(layout::kConvertButtons[k], this), static_cast<int>(k));
    }
    for (std::size_t line = 0; line < notes_.size(); ++line) {
        notes_[line] = panel_parts::label(layout::kBatchNotes[line], layout::kNoteColour, ui_font(), output_frame_);
    }
    show_forms();
    connect(&convert_buttons_, &QButtonGroup::idClicked, this,
            [this](int id) { convert_input(kAllLookupKinds[static_cast<std::size_t>(id)]); });
}

ColourButton& BatchPanel::convert_button(LookupKind kind) const
{
    return panel_parts::grid_button(convert_buttons_, static_cast<int>(kind));
}

void BatchPanel::convert_input(LookupKind kind)
{
    const BusyPointer busy;
    ConversionOptions with_words = forms_;
    with_words.segment.user_words = user_words_;
    // The user words go into a copy, so forms_ itself never holds them; forms_for_kind then
    // applies the pressed button's kind.
    const ConversionOptions options = forms_for_kind(with_words, kind);
    // The worker starts converting here, before the output area is touched, and is joined when
    // conversion leaves scope at the end of this call.
    BackgroundBatchConversion conversion(dictionary_, options, input_area_->text());
    // Only a whole result can be saved: it is set once the last piece is in,
    // before the area says it changed, so a conversion that fails halfway
    // leaves nothing to save.
    result_.reset();
    output_frame_->setTitle(QStringLiteral("转换结果(") + convert_button(kind).text() + QStringLiteral("):"));
    output_area_->replace_text([&conversion, &options, this] {
        std::optional<QString> piece = conversion.next_piece();
        if (!piece) {
            // An empty answer means every piece was taken, so take_all_pieces now holds the whole
            // text; it is stored before that empty answer reaches the area.
            result_ = Result{.pieces = conversion.take_all_pieces(), .options = options.normalized(dictionary_)};
        }
        return piece;
    });
}

void BatchPanel::set_forms(const ConversionOptions& forms)
{
    forms_ = forms;
    show_forms();
    // A result on show keeps the kind it was made with, so the output is redone in the new forms
    // under the same button.
    if (result_) convert_input(result_->options.read.kind);
}

void BatchPanel::show_forms()
{
    convert_button(LookupKind::Pinyin).setText(QStringLiteral("转换为") + reading_name(forms_));
    const auto texts = notes_for(forms_);
    for (std::size_t line = 0; line < notes_.size(); ++line) {
        notes_[line]->setText(texts[line]);
    }
}

void BatchPanel::replace_input(const QString& text, TextEncoding encoding)
{
    input_area_->replace_text(text);
    input_encoding_ = encoding;
    // The result is dropped before the output empties, so nothing converted from the old text can
    // be saved.
    result_.reset();
    output_area_->replace_text(QString());
    output_frame_->setTitle(QString::fromUtf8(layout::kBatchOutputFrame.caption));
}

void BatchPanel::use_typing_colour()
{
    for (PlainTextArea* area : {input_area_, output_area_}) {
        area->set_typing_colour(layout::kBatchTypingColour);
    }
}

}  // namespace zivaro
