#include "cli/line_converter.h"

#include <gtest/gtest.h>

#include <random>

#include "dictionary/cp936.h"
#include "dictionary/pinyin_data_builder.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {
namespace {

// 长 has a reading too long to be kept inline.
Dictionary small_dictionary()
{
    return Dictionary(u"^中 k khk^国 l^", u"^中 kh^", u"^zhong1=中^guo2=国^changchangchang2=长^^");
}

// The same with compiled pinyin data: 行 reads xing2 alone, hang2 in 银行.
Dictionary small_dictionary_with_words()
{
    PinyinDataBuilder builder;
    builder.add_character(u'中', {"zhong1", "zhong4"});
    builder.add_character(u'国', {"guo2"});
    builder.add_character(u'行', {"xing2", "hang2"});
    builder.add_character(u'银', {"yin2"});
    builder.add_word(u"银行", {"yin2", "hang2"});
    builder.add_word(u"中国", {"zhong1", "guo2"});
    PinyinData data;
    data.adopt(builder.build());
    return Dictionary(u"^中 k khk^国 l^", u"^中 kh^", u"^zhong1=中^zhong4=中^guo2=国^xing2=行^hang2=行^yin2=银^^",
                      std::move(data));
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

TEST(LineConverter, ConvertsPinyinByWordsAndKeepsWhatHasNoCodeOnRequest)
{
    const Dictionary d = small_dictionary_with_words();
    constexpr ConversionStyle kByWords{};
    constexpr ConversionStyle kByCharacter{PinyinSegmentation::ByCharacter, false};
    constexpr ConversionStyle kKeeping{PinyinSegmentation::ByWords, true};
    struct Case {
        LookupKind kind;
        ConversionStyle style;
        std::u16string input;
        std::string out;
    };
    const Case cases[] = {
        {LookupKind::Pinyin, kByWords, u"行 银行\n", "xíng yín háng \n"},
        {LookupKind::Pinyin, kByWords, u"银\r\n行", "yín \r\nxíng "},  // no word across a line end
        {LookupKind::Pinyin, kByCharacter, u"银行", "yín xíng "},
        {LookupKind::Pinyin, kKeeping, u"Hi, 中国！3.5 行", "Hi, zhōng guó ！3.5 xíng "},
        {LookupKind::Pinyin, kKeeping, u"a\tb\r\n\U0001F600中", "a\tb \r\n\U0001F600 zhōng "},
        {LookupKind::Pinyin, kKeeping, u"中\r国", "zhōng \r guó "},  // a lone CR is kept like any character
        {LookupKind::Wubi86, kKeeping, u"A中B国C", "A k B l C "},
        {LookupKind::Quwei, kKeeping, u"中，x", "5448 0312 x "},  // a mark with a code is converted
    };
    for (const auto& c : cases) {
        LineConverter converter(d, c.kind, OutputEncoding::Utf8, c.style);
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
    std::u16string out;
    for (std::size_t start = 0;;) {
        const std::size_t lf = text.find(u'\n', start);
        std::u16string_view line = text.substr(start, lf == std::u16string_view::npos ? lf : lf - start);
        const bool crlf = lf != std::u16string_view::npos && line.ends_with(u'\r');
        if (crlf) line.remove_suffix(1);
        const std::u16string converted = convert_text(d, kind, line);  // the line, then two CR LF
        out += converted.substr(0, converted.size() - 4);
        if (lf == std::u16string_view::npos) break;
        out += crlf ? u"\r\n" : u"\n";
        start = lf + 1;
    }
    return utf8::encode(out);
}

TEST(LineConverter, AnswersAsTheWindowsRuleHoweverTheTextIsCut)
{
    const std::u16string alphabet = u"中国长银行a \r\n\xD83D\xDE00　";
    std::mt19937 random(7);
    for (const Dictionary& d : {small_dictionary(), small_dictionary_with_words()})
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
