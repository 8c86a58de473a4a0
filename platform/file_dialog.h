#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace zivaro {

// Turns a filter of description and pattern pairs, every piece separated from
// the next by "|" ("文本文件| *.txt|所有文件(*.*)|*.*"), into Qt's name-filter form
// ("文本文件 (*.txt);;所有文件(*.*) (*)"). Blanks around patterns are dropped,
// several patterns of one entry may be separated by ";", and "*.*" means every
// file, also those without a dot in their name. A description without a
// pattern is left out.
QString qt_name_filter(const QString& pairs);

// Asks the user for a file to open; an empty name when cancelled. The window
// takes one of these so that tests can answer in the user's place.
using OpenFileDialog = std::function<QString(QWidget& parent, const QString& title, const QString& pairs)>;

// The desktop's own Open dialog, showing the descriptions as written.
QString show_open_file_dialog(QWidget& parent, const QString& title, const QString& pairs);

}  // namespace zivaro
