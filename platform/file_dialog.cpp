#include "platform/file_dialog.h"

#include <QFileDialog>

namespace zivaro {

QString show_open_file_dialog(QWidget& parent, const QString& title, const QString& name_filter, const QString& folder)
{
    return QFileDialog::getOpenFileName(&parent, title, folder, name_filter, nullptr,
                                        QFileDialog::HideNameFilterDetails | QFileDialog::DontUseNativeDialog);
}

QString show_save_file_dialog(QWidget& parent, const QString& title, const QString& name_filter,
                              const QString& suggested)
{
    return QFileDialog::getSaveFileName(&parent, title, suggested, name_filter, nullptr,
                                        QFileDialog::HideNameFilterDetails | QFileDialog::DontUseNativeDialog);
}

}  // namespace zivaro
