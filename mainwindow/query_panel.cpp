#include "mainwindow/query_panel.h"

#include "dictionary/character_query.h"
#include "dictionary/lookups/typed_code.h"
#include "dictionary/trim_spaces.h"
#include "mainwindow/main_window_layout.h"
#include "mainwindow/panel_parts.h"
#include "platform/fonts.h"

namespace zivaro {
namespace {

// The room a line edit keeps on either side of its text.
constexpr int kLineEditMargin = 2;

}  // namespace

QueryPanel::QueryPanel(const Dictionary& dictionary, QWidget* parent)
    : QWidget(parent), dictionary_(dictionary),
      input_prompt_(
          panel_parts::label(layout::kInputPrompt, layout::kBlack, song_font(layout::kSmallPoints, true), this)),
      input_box_(new ColouredLineEdit(ColouredLineEdit::Access::Editable, layout::kGreen,
                                      song_font(layout::kLargePoints), this)),
      look_up_button_(panel_parts::command_button(layout::kLookUpButton, this)),
      result_frame_(panel_parts::captioned_frame(layout::kResultFrame, this))
{
    setGeometry(layout::kQueryPanel);
    input_box_->setGeometry(layout::kInputBox);
    const QFont label_font = song_font(layout::kSmallPoints, true);
    const QFont answer_font = song_font(layout::kLargePoints);
    for (std::size_t k = 0; k < answer_boxes_.size(); ++k) {
        answer_labels_[k] = panel_parts::label(layout::kAnswers[k].label, layout::kBlack, label_font, result_frame_);
    }
    for (std::size_t k = 0; k < answer_boxes_.size(); ++k) {
        answer_boxes_[k] =
            new ColouredLineEdit(ColouredLineEdit::Access::ReadOnly, layout::kRed, answer_font, result_frame_);
        answer_boxes_[k]->setGeometry(layout::kAnswers[k].box);
    }
    connect(look_up_button_, &QPushButton::clicked, this, &QueryPanel::look_up_input);
    connect(input_box_, &QLineEdit::returnPressed, this, &QueryPanel::look_up_input);
    set_tab_order();
}

void QueryPanel::look_up_character(const QString& character)
{
    input_box_->setText(character);
    look_up_input();
}

void QueryPanel::look_up_input()
{
    const std::u16string typed = input_box_->text().toStdU16String();
    if (look_up_code(trim_spaces(typed))) return;
    for (ColouredLineEdit* box : answer_boxes_) {
        show_answer(*box, QString());
    }
    const CharacterQuery query = query_character(dictionary_, input_box_->text().toStdU16String());
    input_box_->setText(QString::fromStdU16String(query.text));
    for (LookupKind kind : kAllLookupKinds) {
        show_answer(answer_box(kind), QString::fromStdU16String(query.answer(kind)));
    }
}

// The browser shows what a code finds, the syllable's own page for pinyin;
// the first found is then answered, whatever the browser chose on its way.
bool QueryPanel::look_up_code(std::u16string_view typed)
{
    const auto match = match_typed_code(dictionary_, typed);
    if (!match) return false;
    if (match->kind == LookupKind::Pinyin) {
        emit syllable_typed(QString::fromStdU16String(match->syllable));
    } else {
        QStringList texts;
        for (const std::u16string& text : match->texts) texts.push_back(QString::fromStdU16String(text));
        emit texts_found(texts);
    }
    look_up_character(QString::fromStdU16String(match->texts.front()));
    return true;
}

// An answer shows from its beginning; one too long for its box is shown whole
// in the box's tooltip.
void QueryPanel::show_answer(ColouredLineEdit& box, const QString& answer)
{
    box.setText(answer);
    box.setCursorPosition(0);
    const int room = box.contentsRect().width() - 2 * kLineEditMargin;
    box.setToolTip(box.fontMetrics().horizontalAdvance(answer.trimmed()) > room ? answer.trimmed() : QString());
}

void QueryPanel::focus_input()
{
    input_box_->setFocus();
    input_box_->setCursorPosition(static_cast<int>(input_box_->text().size()));
}

// The input, the query button, then the answers as they are read: the top
// row left to right, then the bottom row.
void QueryPanel::set_tab_order()
{
    QWidget* previous = look_up_button_;
    setTabOrder(input_box_, look_up_button_);
    for (LookupKind kind : {LookupKind::Pinyin, LookupKind::Quwei, LookupKind::Wubi86, LookupKind::Wubi98}) {
        setTabOrder(previous, &answer_box(kind));
        previous = &answer_box(kind);
    }
}

}  // namespace zivaro
