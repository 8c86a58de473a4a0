#include "message_box.h"

#include <QMessageBox>

namespace zivaro {

QString message_box_display_text(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

void show_exclamation_box(QWidget& parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Warning, title, message_box_display_text(text), QMessageBox::Ok, &parent);
    box.setTextFormat(Qt::PlainText);  // the text is never read as markup
    box.exec();
}

}  // namespace zivaro
