#include "text_file.h"

#include <QFile>
#include <string_view>

#include "text_encoding.h"

namespace zivaro {

std::optional<QString> read_text_file(const QString& path)
{
    if (path.isEmpty()) {
        return std::nullopt;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {  // also refuses a directory
        return std::nullopt;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return std::nullopt;
    }
    const std::u16string text = decode_text_file(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    return QString::fromStdU16String(text);
}

}  // namespace zivaro
