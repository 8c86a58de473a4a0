#include "mainwindow/text_file.h"

#include <QFile>
#include <string>

#include "dictionary/whole_file.h"

namespace zivaro {

namespace {

// The reasons of read_whole_file that are ours, not the system's, in Chinese.
QString reason_for_the_user(const std::string& reason)
{
    if (reason == "File too large") {
        return QStringLiteral("文件大于 %1 MB，窗口打不开；更大的文本请用 zivaro-cli convert 转换")
            .arg(kLargestTextFile >> 20);
    }
    if (reason == "not a regular file") return QStringLiteral("它不是普通文件（例如设备或管道），无法整个读入");
    return QString::fromStdString(reason);
}

}  // namespace

std::optional<OpenedText> read_text_file(const QString& path, QString& problem)
{
    std::string bytes;
    if (const auto failure = read_whole_file(QFile::encodeName(path).toStdString(), bytes, kLargestTextFile)) {
        problem = reason_for_the_user(*failure);
        return std::nullopt;
    }
    return OpenedText{.text = QString::fromStdU16String(decode_text_file(bytes)),
                      .encoding = detect_encoding(bytes, true).encoding};
}

}  // namespace zivaro
