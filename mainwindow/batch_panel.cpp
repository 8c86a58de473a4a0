#include "mainwindow/batch_panel.h"

#include "mainwindow/batch_text.h"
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

}  // namespace

BatchPanel::BatchPanel(const Dictionary& dictionary, QWidget* parent)
    : QWidget(parent), dictionary_(dictionary),
      input_frame_(panel_parts::captioned_frame(layout::kBatchInputFrame, this)),
      input_area_(text_area(layout::kBatchInputArea, layout::kBatchInputColour, input_frame_)),
      output_frame_(panel_parts::captioned_frame(layout::kBatchOutputFrame, this)),
      output_area_(text_area(layout::kBatchOutputArea, layout::kBatchOutputColour, output_frame_))
{
    setGeometry(layout::kBatchPanel);
    convert_buttons_.setExclusive(false);
    for (std::size_t k = 0; k < std::size(kAllLookupKinds); ++k) {
        convert_buttons_.addButton(panel_parts::command_button(layout::kConvertButtons[k], this), static_cast<int>(k));
    }
    for (std::size_t line = 0; line < notes_.size(); ++line) {
        notes_[line] = panel_parts::label(layout::kBatchNotes[line], layout::kNoteColour, ui_font(), output_frame_);
    }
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
    const QString output = convert_batch_text(dictionary_, kind, input_area_->toPlainText());
    output_frame_->setTitle(QStringLiteral("转换结果(") + convert_button(kind).text() + QStringLiteral("):"));
    output_area_->replace_text(output);
}

void BatchPanel::replace_input(const QString& text)
{
    input_area_->replace_text(text);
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
