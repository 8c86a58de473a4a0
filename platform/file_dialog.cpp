#include "platform/file_dialog.h"

#include <QFileDialog>

namespace zivaro {

QString show_open_file_dialog(QWidget& parent, const QString& title, const QString& name_filter)
{
    return QFileDialog::getOpenFileName(&parent, title, QString(), name_filter, nullptr,
                                        QFileDialog::HideNameFilterDetails);
}

}  // namespace zivaro
