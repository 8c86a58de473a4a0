#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace zivaro {

// Asks the user for a file to open, starting in `folder` and offering the
// files that `name_filter` (Qt's form: "文本文件 (*.txt);;所有文件 (*)") lets
// through; an empty name when cancelled. The window takes one of these so that
// tests can answer in the user's place.
using OpenFileDialog =
    std::function<QString(QWidget& parent, const QString& title, const QString& name_filter, const QString& folder)>;

// Qt's own Open dialog, which speaks the window's language on every desktop,
// showing the filters' descriptions as written.
QString show_open_file_dialog(QWidget& parent, const QString& title, const QString& name_filter, const QString& folder);

// Asks the user where to save a file, offering the path `suggested` (its
// folder and name) and asking before an existing file is replaced; an empty
// name when cancelled. Answered like the Open dialog.
using SaveFileDialog = OpenFileDialog;

QString show_save_file_dialog(QWidget& parent, const QString& title, const QString& name_filter,
                              const QString& suggested);

}  // namespace zivaro
