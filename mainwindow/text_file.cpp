#include "mainwindow/text_file.h"

#include <QFile>
#include <string>

#include "dictionary/decoding_rule.h"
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

// Why the decoding rule refuses a file's bytes, in the user's words.
QString reason_for_the_user(const DecodingRefusal& refusal)
{
    const QString encoding = QString::fromUtf8(encoding_label(refusal.encoding));
    switch (refusal.fault) {
    case DecodingFault::NotText:
        return QStringLiteral("它不是文本：从第 %1 字节起像是二进制数据，既不是 UTF-8 也不是 GBK 编码的文字")
            .arg(refusal.offset);
    case DecodingFault::CutShort:
        return QStringLiteral("文件在第 %1 字节处断在一个 %2 字符的中间，也许没有存完整").arg(refusal.offset).arg(encoding);
    case DecodingFault::TurnsUtf8:
        return QStringLiteral("文件前面是 GBK 编码，从第 %1 字节起却是 UTF-8 编码；请把两部分分别存成文件再打开")
            .arg(refusal.offset);
    case DecodingFault::Undecodable: break;
    }
    return QStringLiteral("第 %1 字节起不是有效的 %2 编码，文件也许已损坏").arg(refusal.offset).arg(encoding);
}

}  // namespace

std::optional<OpenedText> read_text_file(const QString& path, QString& problem)
{
    std::string bytes;
    if (const auto failure = read_whole_file(QFile::encodeName(path).toStdString(), bytes, kLargestTextFile)) {
        problem = reason_for_the_user(*failure);
        return std::nullopt;
    }
    const DecodedText decoded = decode_text_file(bytes);
    if (decoded.refusal) {
        problem = reason_for_the_user(*decoded.refusal);
        return std::nullopt;
    }
    return OpenedText{.text = QString::fromStdU16String(decoded.text), .encoding = decoded.encoding};
}

}  // namespace zivaro
