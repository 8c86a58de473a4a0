#include "dictionary/decoding_rule.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "dictionary/cp936.h"
#include "dictionary/testing/random_bytes.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

using testing_support::random_bytes;

const std::string kUtf8Tail = utf8::encode(u"我们一起去北京\n");

std::string file_bytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), {}};
}

// Real text in GBK: the running text of the accuracy bench, the phrase
// table, and every two-byte character of the code page in order, between
// lines of ASCII.
std::vector<std::pair<std::string, std::string>> real_gbk_texts()
{
    std::u16string code_page;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0x40; trail <= 0xFE; ++trail) {
            const char16_t c = cp936::decode_pair(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail));
            if (c != 0) code_page += c;
        }
        code_page += u"\nline " + std::u16string(1, static_cast<char16_t>(u'0' + lead % 10)) + u"\n";
    }
    return {
        {"running text", cp936::encode(utf8::decode(file_bytes(ZIVARO_RUNNING_TEXT)))},
        {"phrase table", cp936::encode(utf8::decode(file_bytes(std::string(ZIVARO_SOURCES_DIR) + "/phrases.tsv")))},
        {"code page", cp936::encode(code_page)},
    };
}

TEST(DecodingRule, Detection)
{
    struct Case {
        std::string head;
        bool is_whole;
        TextEncoding encoding;
        std::size_t bom;
        bool is_text = true;
    };
    const std::string long_gbk = cp936::encode(std::u16string(300, u'中'));
    const Case cases[] = {
        {"\xEF\xBB\xBF\xE4\xB8\xAD", true, TextEncoding::Utf8, 3},
        {"\xFF\xFE\x2D\x4E", true, TextEncoding::Utf16LE, 2},
        {"\xFE\xFF\x4E\x2D", true, TextEncoding::Utf16BE, 2},
        {"\xE4\xB8\xAD\xE5\x9B\xBD", true, TextEncoding::Utf8, 0},
        {"plain ascii", true, TextEncoding::Utf8, 0},
        {"", true, TextEncoding::Utf8, 0},
        {"\xD6\xD0\xB9\xFA", true, TextEncoding::Gbk, 0},
        {"\xE4\xB8\xAD\xE5", false, TextEncoding::Utf8, 0},  // cut off by the end of the head
        // UTF-8 whose last character is cut short is still UTF-8, the cut its fault...
        {"\xE4\xB8\xAD\xE5", true, TextEncoding::Utf8, 0},
        // ...but ASCII and then two bytes are as likely one GBK character.
        {"abc\xE8\xB5", true, TextEncoding::Gbk, 0},
        {"\xC0\x80", true, TextEncoding::Gbk, 0},  // overlong: not UTF-8
        // UTF-8 with a byte lost after a run of Chinese is UTF-8 at fault.
        {kUtf8Tail + "\xE4\xB8" + kUtf8Tail, true, TextEncoding::Utf8, 0},
        // GBK that goes on in UTF-8 is GBK; decoding stops where it turns.
        {long_gbk + kUtf8Tail, true, TextEncoding::Gbk, 0},
        // A stray byte in a short GBK text, and one in a hundred in a long one.
        {"\xD6\xD0\xFF", true, TextEncoding::Gbk, 0},
        {long_gbk + "\xFF" + long_gbk + "\xFF" + long_gbk, true, TextEncoding::Gbk, 0},
        {"\xD6\xD0\xFF\x81\n", true, TextEncoding::Gbk, 0, false},
        {random_bytes(100 * 1024), true, TextEncoding::Gbk, 0, false},
        {random_bytes(64 * 1024), false, TextEncoding::Gbk, 0, false},
        {long_gbk + std::string(20, '\x01'), true, TextEncoding::Gbk, 0, false},  // control bytes: binary
    };
    for (const auto& c : cases) {
        const DetectedEncoding detected = detect_encoding(c.head, c.is_whole);
        const std::string shown = c.head.substr(0, 16);
        EXPECT_EQ(detected.encoding, c.encoding) << shown;
        EXPECT_EQ(detected.bom_size, c.bom) << shown;
        EXPECT_EQ(detected.is_text, c.is_text) << shown;
    }
}

// Whole files by the rule: the text they are read as, or where and why they
// are refused.
TEST(DecodingRule, WholeFilesAreReadOrRefusedAtTheirFirstFault)
{
    struct Case {
        const char* name;
        std::string bytes;
        TextEncoding encoding;
        std::u16string text;  // when read
        std::optional<DecodingFault> fault = std::nullopt;
        std::uint64_t offset = 0;
        bool guessed = true;
    };
    const std::string gbk_start = cp936::encode(u"中国\n");
    const std::string elf = std::string("\x7F" "ELF\x02\x01\x01\0\0\0\0\0\0\0\0\0\x03\0\x3E\0", 20);
    const Case cases[] = {
        {"gbk", "\xD6\xD0\xB9\xFA\r\n", TextEncoding::Gbk, u"中国\r\n"},
        {"utf-8", "\xE4\xB8\xAD\xE5\x9B\xBD", TextEncoding::Utf8, u"中国"},
        {"utf-8 mark", "\xEF\xBB\xBF\xE4\xB8\xAD", TextEncoding::Utf8, u"中"},
        {"utf-16le", std::string("\xFF\xFE\x2D\x4E\x0D\x00\x0A\x00", 8), TextEncoding::Utf16LE, u"中\r\n"},
        {"utf-16be", std::string("\xFE\xFF\x4E\x2D", 4), TextEncoding::Utf16BE, u"中"},
        {"stray byte in gbk", "\xD6\xD0\xFF", TextEncoding::Gbk, u"中\uFFFD"},
        {"gbk then utf-8", gbk_start + kUtf8Tail, TextEncoding::Gbk, u"中国\n", DecodingFault::TurnsUtf8,
         gbk_start.size()},
        {"gbk ending in a lead byte, then utf-8", gbk_start + "\xD6" + kUtf8Tail, TextEncoding::Gbk, u"中国\n",
         DecodingFault::TurnsUtf8, gbk_start.size() + 1},
        {"utf-8 cut short", "\xE4\xB8\xAD\xE5\x9B", TextEncoding::Utf8, u"中", DecodingFault::CutShort, 3},
        {"utf-8 missing a byte", kUtf8Tail + "\xE4\xAD" + kUtf8Tail, TextEncoding::Utf8, u"我们一起去北京\n",
         DecodingFault::Undecodable, kUtf8Tail.size()},
        {"utf-16 lone surrogate", std::string("\xFF\xFE\x2D\x4E\x3D\xD8\xFD\x56", 8), TextEncoding::Utf16LE, u"中",
         DecodingFault::Undecodable, 4, false},
        {"utf-8 mark, then gbk", "\xEF\xBB\xBF" + cp936::encode(u"国"), TextEncoding::Utf8, u"", DecodingFault::Undecodable, 3,
         false},
        {"binary", elf + random_bytes(3000), TextEncoding::Gbk, u"", DecodingFault::NotText, 4},
    };
    for (const auto& c : cases) {
        const DecodedText decoded = decode_text_file(c.bytes);
        EXPECT_EQ(decoded.encoding, c.encoding) << c.name;
        EXPECT_EQ(decoded.text, c.text) << c.name;
        ASSERT_EQ(decoded.refusal.has_value(), c.fault.has_value()) << c.name;
        if (!c.fault) continue;
        EXPECT_EQ(decoded.refusal->fault, *c.fault) << c.name;
        EXPECT_EQ(decoded.refusal->encoding, c.encoding) << c.name;
        EXPECT_EQ(decoded.refusal->offset, c.offset) << c.name;
        EXPECT_EQ(decoded.refusal->guessed, c.guessed) << c.name;
    }
}

TEST(DecodingRule, RealGbkTextIsReadWhole)
{
    for (const auto& [name, bytes] : real_gbk_texts()) {
        const DecodedText decoded = decode_text_file(bytes);
        EXPECT_EQ(decoded.encoding, TextEncoding::Gbk) << name;
        EXPECT_FALSE(decoded.refusal) << name << " refused at " << decoded.refusal->offset;
        EXPECT_EQ(decoded.text, cp936::decode(bytes)) << name;
    }
}

// GBK read in pieces, as the command-line tool reads it, stops where the
// UTF-8 begins wherever the pieces are cut, with all before it decoded.
TEST(DecodingRule, GbkTurningUtf8IsFoundAcrossPieces)
{
    const std::string gbk_part = real_gbk_texts()[0].second;
    const std::string bytes = gbk_part + kUtf8Tail;
    for (std::size_t cut = gbk_part.size() - 14; cut <= bytes.size(); ++cut) {
        DetectingDecoder decoder;
        std::u16string text;
        const bool read = decoder.decode(std::string_view(bytes).substr(0, 4096), text) &&
                          decoder.decode(std::string_view(bytes).substr(4096, cut - 4096), text) &&
                          decoder.decode(std::string_view(bytes).substr(cut), text) && decoder.finish(text);
        ASSERT_FALSE(read) << cut;
        EXPECT_EQ(decoder.refusal()->fault, DecodingFault::TurnsUtf8) << cut;
        EXPECT_EQ(decoder.refusal()->offset, gbk_part.size()) << cut;
        EXPECT_EQ(text, cp936::decode(gbk_part)) << cut;
    }
}

}  // namespace
}  // namespace zivaro
