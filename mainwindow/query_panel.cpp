// The single-character query: the input box, the query button and the four
// answer boxes.
#include "mainwindow/main_window.h"
#include "dictionary/lookup_kind.h"
#include "dictionary/character_query.h"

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
    const CharacterQuery query = query_character(dictionary_, c_.Text1[0].text().toStdU16String());
    c_.Text1[0].setText(QString::fromStdU16String(query.character));
    for (const AnswerBox& box : kAnswerBoxes) {
        c_.Text1[box.text1_index].setText(QString::fromStdU16String(query.answer(box.kind)));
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
