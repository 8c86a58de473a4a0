#include "platform/testing/message_box_reader.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

namespace zivaro {

void read_and_close_next_message_box(ShownMessageBox& shown)
{
    QTimer::singleShot(0, [&shown] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        shown = {.found = true,
                 .title = box->windowTitle(),
                 .text = box->text(),
                 .icon = box->icon(),
                 .format = box->textFormat(),
                 .buttons = box->standardButtons(),
                 .ok_text = box->button(QMessageBox::Ok) != nullptr ? box->button(QMessageBox::Ok)->text() : QString(),
                 .width = box->width(),
                 .picture = box->iconPixmap().toImage()};
        box->button(QMessageBox::Ok)->click();
    });
}

}  // namespace zivaro
