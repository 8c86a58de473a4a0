#pragma once

#include <QMessageBox>
#include <QString>

namespace zivaro {

// What a modal message box showed, read while it was open.
struct ShownMessageBox {
    bool found = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QMessageBox::StandardButtons buttons;
    QString ok_text;
    int width = 0;
    QImage picture;  // the box's icon as drawn
};

// Reads the message box that the next action opens, as soon as it is open,
// then presses its OK button. Call it just before that action; `shown` is
// filled once the box has closed.
void read_and_close_next_message_box(ShownMessageBox& shown);

}  // namespace zivaro
