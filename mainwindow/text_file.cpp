#include "mainwindow/text_file.h"

#include <QFile>
#include <string>

#include "dictionary/text_encoding.h"
#include "dictionary/whole_file.h"

namespace zivaro {

std::optional<QString> read_text_file(const QString& path)
{
    std::string bytes;
    if (path.isEmpty() || read_whole_file(QFile::encodeName(path).toStdString(), bytes, kLargestTextFile)) {
        return std::nullopt;
    }
    return QString::fromStdU16String(decode_text_file(bytes));
}

}  // namespace zivaro
