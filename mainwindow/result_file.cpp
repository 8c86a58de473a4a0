#include "mainwindow/result_file.h"

#include "dictionary/conversion/page_frame.h"
#include "dictionary/cp936.h"
#include "dictionary/utf16.h"

namespace zivaro {
namespace {

bool encodes_in_gbk(char32_t c, const cp936::Encoded& encoded)
{
    return !(encoded.size == 1 && encoded.bytes[0] == '?' && c != U'?');
}

// The text in GBK; stops at the first character GBK has not, unless
// `references` lets HTML character references stand for it.
std::string gbk_bytes(const QString& text, bool references, std::optional<char32_t>& missing)
{
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(text.size()) * 2);
    const std::u16string_view units(reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size()));
    for (std::size_t at = 0; at < units.size();) {
        const auto [c, size] = utf16::code_point_at(units, at);
        at += size;
        const cp936::Encoded encoded = cp936::encode(c);
        if (encodes_in_gbk(c, encoded)) {
            bytes.append(reinterpret_cast<const char*>(encoded.bytes), encoded.size);
        } else if (references) {
            bytes += "&#" + std::to_string(static_cast<std::uint32_t>(c)) + ';';
        } else {
            missing = c;
            return {};
        }
    }
    return bytes;
}

// The result as the body of the page the core frames it in.
QString html_page(const QString& ruby, const QString& title, TextEncoding encoding)
{
    const std::string_view charset = encoding == TextEncoding::Gbk ? "GBK" : "UTF-8";
    return QString::fromStdString(page_head(title.toStdString(), charset)) + ruby +
           QString::fromUtf8(page_tail().data(), static_cast<qsizetype>(page_tail().size()));
}

}  // namespace

ResultFile result_file(const QString& result, TextEncoding wanted, const std::optional<QString>& title)
{
    const auto contents = [&](TextEncoding encoding) { return title ? html_page(result, *title, encoding) : result; };
    if (wanted == TextEncoding::Gbk) {
        std::optional<char32_t> missing;
        std::string bytes = gbk_bytes(contents(TextEncoding::Gbk), title.has_value(), missing);
        if (!missing) return {.bytes = std::move(bytes), .encoding = TextEncoding::Gbk, .not_in_gbk = std::nullopt};
        return {.bytes = contents(TextEncoding::Utf8).toUtf8().toStdString(),
                .encoding = TextEncoding::Utf8,
                .not_in_gbk = missing};
    }
    return {.bytes = contents(TextEncoding::Utf8).toUtf8().toStdString(),
            .encoding = TextEncoding::Utf8,
            .not_in_gbk = std::nullopt};
}

}  // namespace zivaro
