/*
 * Converts the batch panel's text by feeding a TextConverter fixed-size UTF-16 pieces and handing
 * each piece's output to a callback, then finishing the converter and ending with the line rule.
 * The single-string overload joins those pieces.
 */
#include "mainwindow/batch_text.h"

#include "dictionary/conversion/text_converter.h"

namespace zivaro {

namespace {

// The converter takes the text in pieces, so that what it holds at once
// stays small however long the text is.
constexpr std::size_t kPieceUnits = 1 << 16;

}  // namespace

void convert_batch_text(const Dictionary& dictionary, const ConversionOptions& options, const QString& input,
                        const std::function<void(QString)>& take_piece)
{
    TextConverter converter(dictionary, options);
    const auto hand_over_output = [&converter, &take_piece] {
        const std::string_view converted = converter.output();
        take_piece(QString::fromUtf8(converted.data(), static_cast<qsizetype>(converted.size())));
        // Cleared after each hand-over, so no output is handed twice and the buffer holds only one
        // piece's worth.
        converter.clear_output();
    };
    const std::u16string_view text(reinterpret_cast<const char16_t*>(input.utf16()),
                                   static_cast<std::size_t>(input.size()));
    for (std::size_t at = 0; at < text.size(); at += kPieceUnits) {
        converter.feed(text.substr(at, kPieceUnits));
        hand_over_output();
    }
    converter.finish();
    hand_over_output();
    // "中\n国" ends with "\n"; "中国" ends with "\n\n".
    take_piece(input.contains(u'\n') ? QStringLiteral("\n") : QStringLiteral("\n\n"));
}

QString convert_batch_text(const Dictionary& dictionary, const ConversionOptions& options, const QString& input)
{
    QString output;
    convert_batch_text(dictionary, options, input, [&output](const QString& piece) { output += piece; });
    return output;
}

}  // namespace zivaro
