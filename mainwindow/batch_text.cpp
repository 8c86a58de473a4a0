#include "mainwindow/batch_text.h"

#include "dictionary/conversion/text_converter.h"

namespace zivaro {

namespace {

// The converter takes the text in pieces, so that what it holds at once
// stays small however long the text is.
constexpr std::size_t kPieceUnits = 1 << 16;

void take_output(TextConverter& converter, QString& output)
{
    const std::string_view converted = converter.output();
    output += QString::fromUtf8(converted.data(), static_cast<qsizetype>(converted.size()));
    converter.clear_output();
}

}  // namespace

QString convert_batch_text(const Dictionary& dictionary, const ConversionOptions& options, const QString& input)
{
    TextConverter converter(dictionary, options);
    const std::u16string_view text(reinterpret_cast<const char16_t*>(input.utf16()),
                                   static_cast<std::size_t>(input.size()));
    QString output;
    for (std::size_t at = 0; at < text.size(); at += kPieceUnits) {
        converter.feed(text.substr(at, kPieceUnits));
        take_output(converter, output);
    }
    converter.finish();
    take_output(converter, output);
    output += u'\n';
    if (!input.contains(u'\n')) output += u'\n';
    return output;
}

}  // namespace zivaro
