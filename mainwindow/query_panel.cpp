// The single-character query: the input box, the query button and the four
// answer boxes.
#include "mainwindow/main_window.h"
#include "dictionary/lookup_kind.h"
#include "dictionary/query_text.h"

namespace zivaro {
namespace {

struct AnswerBox {
    LookupKind kind;
    int text1_index;
};
constexpr AnswerBox kAnswerBoxes[] = {
    {LookupKind::Pinyin, 1}, {LookupKind::Wubi86, 2}, {LookupKind::Wubi98, 3}, {LookupKind::Quwei, 4}};

}  // namespace

void MainWindow::Command4_Click()
{
    for (const AnswerBox& box : kAnswerBoxes) {
        c_.Text1[box.text1_index].clear();
    }
    // Only ASCII spaces are trimmed: a full-width space is a character to look up.
    const std::u16string input = c_.Text1[0].text().toStdU16String();
    c_.Text1[0].setText(QString::fromStdU16String(std::u16string(first_character(trim_spaces(input)))));

    const std::u16string text = c_.Text1[0].text().toStdU16String();
    for (const AnswerBox& box : kAnswerBoxes) {
        c_.Text1[box.text1_index].setText(QString::fromStdU16String(dictionary_.look_up(box.kind, text)));
    }
}

void MainWindow::Command3_Click(int index)
{
    c_.Text1[0].setText(c_.Command3[index].text());
    Command4_Click();
}

void MainWindow::Timer1_Timer()
{
    TextBox& input = c_.Text1[0];
    input.setFocus();
    input.setCursorPosition(static_cast<int>(input.text().size()));  // caret at the end, nothing selected
    Timer1.stop();
}

}  // namespace zivaro
