#include "text_file.h"

#include <QFile>
#include <QFileInfo>
#include <string_view>

#include "text_encoding.h"

namespace zivaro {

std::optional<QString> read_text_file(const QString& path)
{
    if (path.isEmpty()) {
        return std::nullopt;
    }
    if (!QFileInfo(path).isFile()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    // One byte more than allowed tells a file that grew past the limit.
    const QByteArray bytes = file.read(kLargestTextFile + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() > kLargestTextFile) {
        return std::nullopt;
    }
    const std::u16string text = decode_text_file(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString::fromStdU16String(text);
}

}  // namespace zivaro
