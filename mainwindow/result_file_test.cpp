// A batch result as the bytes of its file.
#include "mainwindow/result_file.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(ResultFile, TextGoesOutInTheEncodingAskedForOrWholeInUtf8)
{
    struct Case {
        const char* name;
        QString result;
        TextEncoding wanted;
        std::string bytes;
        TextEncoding encoding;
        std::optional<char32_t> not_in_gbk;
    };
    const Case cases[] = {
        {"utf8", QStringLiteral("lǜ \n"), TextEncoding::Utf8, "l\xC7\x9C \n", TextEncoding::Utf8, std::nullopt},
        {"gbk", QStringLiteral("lǜ 中 \n"), TextEncoding::Gbk, "l\xA8\xB8 \xD6\xD0 \n", TextEncoding::Gbk, std::nullopt},
        {"zhuyin_marks_in_gbk", QStringLiteral("ㄍㄨㄛˊ ˙ㄉㄜ"), TextEncoding::Gbk, "\xA8\xCD\xA8\xE8\xA8\xDB\xA8\x40 \xA8\x42\xA8\xC9\xA8\xDC",
         TextEncoding::Gbk, std::nullopt},
        {"outside_gbk", QStringLiteral("中😀한"), TextEncoding::Gbk, "\xE4\xB8\xAD\xF0\x9F\x98\x80\xED\x95\x9C",
         TextEncoding::Utf8, U'😀'},
        {"utf16_asked_goes_out_in_utf8", QStringLiteral("中"), TextEncoding::Utf16LE, "\xE4\xB8\xAD",
         TextEncoding::Utf8, std::nullopt},
    };
    for (const Case& c : cases) {
        const ResultFile file = result_file(c.result, c.wanted, std::nullopt);
        EXPECT_EQ(file.bytes, c.bytes) << c.name;
        EXPECT_EQ(file.encoding, c.encoding) << c.name;
        EXPECT_EQ(file.not_in_gbk, c.not_in_gbk) << c.name;
    }
}

// A ruby result becomes a page whose stated charset is the bytes' own; in GBK
// a character it lacks becomes a reference, so the page never falls back.
TEST(ResultFile, ARubyPageStatesItsCharsetAndEscapesItsTitle)
{
    const QString ruby = QStringLiteral("<ruby>中<rt>zhōng</rt></ruby>😀\n");
    const ResultFile utf8 = result_file(ruby, TextEncoding::Utf8, QStringLiteral("a<b>&c"));
    const QString page = QString::fromStdString(utf8.bytes);
    EXPECT_TRUE(page.startsWith(QStringLiteral("<!DOCTYPE html>"))) << utf8.bytes;
    EXPECT_TRUE(page.contains(QStringLiteral("<meta charset=\"UTF-8\">"))) << utf8.bytes;
    EXPECT_TRUE(page.contains(QStringLiteral("<title>a&lt;b&gt;&amp;c</title>"))) << utf8.bytes;
    EXPECT_TRUE(page.contains(QStringLiteral("<body>") + ruby + QStringLiteral("</body>"))) << utf8.bytes;

    const ResultFile gbk = result_file(ruby, TextEncoding::Gbk, QStringLiteral("t"));
    EXPECT_EQ(gbk.encoding, TextEncoding::Gbk);
    EXPECT_EQ(gbk.not_in_gbk, std::nullopt);
    EXPECT_NE(gbk.bytes.find("<meta charset=\"GBK\">"), std::string::npos) << gbk.bytes;
    EXPECT_NE(gbk.bytes.find("<ruby>\xD6\xD0<rt>zh\xA8\xADng</rt></ruby>&#128512;\n</body>"), std::string::npos)
        << gbk.bytes;
}

}  // namespace
}  // namespace zivaro
