#include "dictionary/text_encoding.h"

#include <gtest/gtest.h>

#include "dictionary/cp936.h"
#include "dictionary/testing/random_bytes.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

using testing_support::random_bytes;

TEST(TextEncoding, Detection)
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

TEST(TextEncoding, NamesAreCaseInsensitive)
{
    EXPECT_EQ(encoding_from_name("UTF-8"), TextEncoding::Utf8);
    EXPECT_EQ(encoding_from_name("GBK"), TextEncoding::Gbk);
    EXPECT_EQ(encoding_from_name("utf-16le"), TextEncoding::Utf16LE);
    EXPECT_EQ(encoding_from_name("latin1"), std::nullopt);
}

// Feeding a text one byte at a time must give what feeding it whole gives.
TEST(TextDecoder, SequencesSplitBetweenPiecesAreKept)
{
    const std::u16string text = u"中文 text €\U0001F600";
    const std::pair<TextEncoding, std::string> inputs[] = {
        {TextEncoding::Utf8, utf8::encode(text)},
        {TextEncoding::Utf16LE, std::string("\x2D\x4E\x87\x65 \0\x3D\xD8\x00\xDE", 10)},
        {TextEncoding::Gbk, cp936::encode(u"中文 text €")},
    };
    for (const auto& [encoding, bytes] : inputs) {
        std::u16string whole;
        TextDecoder one(encoding, true);
        ASSERT_TRUE(one.decode(bytes, whole));
        ASSERT_TRUE(one.finish(whole));
        std::u16string pieces;
        TextDecoder many(encoding, true);
        for (char b : bytes) ASSERT_TRUE(many.decode(std::string_view(&b, 1), pieces));
        ASSERT_TRUE(many.finish(pieces));
        EXPECT_EQ(pieces, whole);
        EXPECT_FALSE(whole.empty());
    }
}

TEST(TextDecoder, StrictDecodersReportTheOffsetOfBadBytes)
{
    struct Case {
        TextEncoding encoding;
        std::string first;
        std::string second;
        std::uint64_t offset;
    };
    const Case cases[] = {
        {TextEncoding::Utf8, "ab\xE4\xB8", "\xADz\xFF", 6},  // bad byte in the second piece
        {TextEncoding::Utf8, "ab", "\xE4\xB8", 2},           // cut off at the end
        {TextEncoding::Gbk, "\xD6\xD0", "\xFF", 2},
        {TextEncoding::Gbk, "a\xD6", "", 1},             // a lead byte at the end
        {TextEncoding::Utf16LE, "\x2D\x4E\x2D", "", 2},  // an odd byte at the end
        // Lone surrogates, as UTF-8 refuses their three-byte forms.
        {TextEncoding::Utf16LE, std::string("\x2D\x4E\x3D\xD8", 4), std::string("A\0", 2), 2},
        {TextEncoding::Utf16LE, std::string("\x2D\x4E", 2), std::string("\x00\xDE", 2), 2},
        {TextEncoding::Utf16BE, std::string("\x4E\x2D\xD8\x3D", 4), "", 2},  // at the very end
    };
    for (const auto& c : cases) {
        TextDecoder decoder(c.encoding, true);
        std::u16string out;
        const bool ok = decoder.decode(c.first, out) && decoder.decode(c.second, out) && decoder.finish(out);
        EXPECT_FALSE(ok);
        EXPECT_EQ(decoder.error_offset(), c.offset);
    }
}

// The decoder reads three-byte sequences by a quick path of its own; it must
// take and refuse exactly what the sequence reader does: overlong forms,
// surrogates, bytes that are no continuation, a sequence at the very end.
TEST(TextDecoder, ThreeByteSequencesReadAsTheSequenceReaderReadsThem)
{
    for (unsigned lead = 0xE0; lead <= 0xEF; ++lead) {
        for (unsigned second = 0; second <= 0xFF; ++second) {
            for (const unsigned third : {0x80u, 0xBFu, 0x41u, 0xC0u}) {
                const std::string bytes{static_cast<char>(lead), static_cast<char>(second), static_cast<char>(third)};
                for (const std::string& text : {bytes, "a" + bytes + "b"}) {
                    std::u16string decoded;
                    TextDecoder decoder(TextEncoding::Utf8, false);
                    ASSERT_TRUE(decoder.decode(text, decoded) && decoder.finish(decoded));
                    ASSERT_EQ(decoded, utf8::decode(text)) << std::hex << lead << ' ' << second << ' ' << third;
                }
            }
        }
    }
}

TEST(DecodeTextFile, RecognisesEveryEncodingAndReplacesWhatItCannotRead)
{
    EXPECT_EQ(decode_text_file("\xD6\xD0\xB9\xFA\r\n"), u"中国\r\n");
    EXPECT_EQ(decode_text_file("\xE4\xB8\xAD\xE5\x9B\xBD"), u"中国");
    EXPECT_EQ(decode_text_file("\xEF\xBB\xBF\xE4\xB8\xAD"), u"中");
    EXPECT_EQ(decode_text_file(std::string("\xFF\xFE\x2D\x4E\x0D\x00\x0A\x00", 8)), u"中\r\n");
    EXPECT_EQ(decode_text_file(std::string("\xFE\xFF\x4E\x2D", 4)), u"中");
    EXPECT_EQ(decode_text_file("\xD6\xD0\xFF"), u"中\uFFFD");
}

}  // namespace
}  // namespace zivaro
