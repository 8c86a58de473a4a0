#include "cli/line_converter.h"

#include <gtest/gtest.h>

#include <random>

#include "dictionary/cp936.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {
namespace {

// 长 has a reading too long to be kept inline.
Dictionary small_dictionary()
{
    return Dictionary(u"^中 k khk^国 l^", u"^中 kh^", u"^zhong1=中^guo2=国^changchangchang2=长^^");
}

std::string convert_whole(LineConverter& converter, std::u16string_view text)
{
    converter.convert(text);
    converter.finish();
    std::string out(converter.output());
    converter.clear_output();
    return out;
}

TEST(LineConverter, GivesOneItemPerCharacterAndKeepsTheLineEnds)
{
    const Dictionary d = small_dictionary();
    struct Case {
        std::u16string input;
        std::string out;
    };
    const Case cases[] = {
        {u"", ""},
        {u"中国\n", "zhōng guó \n"},
        {u"中\r\n国", "zhōng \r\nguó "},  // CR LF kept, no line end added
        {u"\n\n", "\n\n"},
        {u"a b  ", "### ### "},               // ASCII spaces give nothing
        {u"　", "暂缺 "},                     // the full-width space is looked up
        {u"中\r国\r", "zhōng ### guó ### "},  // a lone CR is a character
        {u"\r\r\n", "### \r\n"},
        {std::u16string(u"\t\0\x80", 3), "### ### ### "},
        {u"\U0001F600中", "### zhōng "},    // a surrogate pair is one character
        {u"\xD83D\n\xDE00", "### \n### "},  // lone surrogates are characters too
        {u"长长", "changchangcháng changchangcháng "},
    };
    LineConverter converter(d, LookupKind::Pinyin, OutputEncoding::Utf8);
    for (const auto& c : cases) {
        EXPECT_EQ(convert_whole(converter, c.input), c.out) << utf8::encode(c.input);
    }
}

TEST(LineConverter, EncodesItsOutputInCodePage936OnRequest)
{
    const Dictionary d = small_dictionary();
    LineConverter converter(d, LookupKind::Pinyin, OutputEncoding::Gbk);
    EXPECT_EQ(convert_whole(converter, u"中a\r\n"), cp936::encode(u"zhōng ### \r\n"));
}

// The conversion rule of the window, applied line by line to text with LF line
// ends (a CR before the LF belongs to the line end): what the streaming
// converter must give, however the text is cut.
std::string reference(const Dictionary& d, LookupKind kind, std::u16string_view text)
{
    BatchConverter items(d, kind);
    std::u16string out;
    for (std::size_t start = 0;;) {
        const std::size_t lf = text.find(u'\n', start);
        std::u16string_view line = text.substr(start, lf == std::u16string_view::npos ? lf : lf - start);
        const bool crlf = lf != std::u16string_view::npos && line.ends_with(u'\r');
        if (crlf) line.remove_suffix(1);
        items.append_line(line, out);
        if (lf == std::u16string_view::npos) break;
        out += crlf ? u"\r\n" : u"\n";
        start = lf + 1;
    }
    return utf8::encode(out);
}

TEST(LineConverter, AnswersAsTheWindowsRuleHoweverTheTextIsCut)
{
    const Dictionary d = small_dictionary();
    const std::u16string alphabet = u"中国长a \r\n\xD83D\xDE00　";
    std::mt19937 random(7);
    for (LookupKind kind : kAllLookupKinds) {
        LineConverter converter(d, kind, OutputEncoding::Utf8);
        for (int round = 0; round < 500; ++round) {
            std::u16string text(std::uniform_int_distribution<std::size_t>(0, 12)(random), u' ');
            for (char16_t& u : text)
                u = alphabet[std::uniform_int_distribution<std::size_t>(0, alphabet.size() - 1)(random)];
            for (std::size_t at = 0; at < text.size();) {
                const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 3)(random);
                converter.convert(std::u16string_view(text).substr(at, length));
                at += length;
            }
            converter.finish();
            EXPECT_EQ(converter.output(), reference(d, kind, text)) << utf8::encode(text);
            converter.clear_output();
        }
    }
}

}  // namespace
}  // namespace zivaro::cli
