#include "mainwindow/batch_text.h"

#include "dictionary/conversion/text_converter.h"

namespace zivaro {

QString convert_batch_text(const Dictionary& dictionary, LookupKind kind, const QString& input)
{
    TextConverter converter(dictionary, ConversionOptions{.read = {kind}, .segment = {}, .layout = {}});
    converter.feed(std::u16string_view(reinterpret_cast<const char16_t*>(input.utf16()),
                                       static_cast<std::size_t>(input.size())));
    converter.finish();
    const std::string_view converted = converter.output();
    QString output = QString::fromUtf8(converted.data(), static_cast<qsizetype>(converted.size()));
    output += u'\n';
    if (!input.contains(u'\n')) output += u'\n';
    return output;
}

}  // namespace zivaro
