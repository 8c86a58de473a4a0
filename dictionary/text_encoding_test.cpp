#include "dictionary/text_encoding.h"

#include <gtest/gtest.h>

#include "dictionary/cp936.h"
#include "dictionary/utf8.h"

namespace zivaro {
namespace {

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

}  // namespace
}  // namespace zivaro
