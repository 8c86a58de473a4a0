#include "cli/input_decoder.h"

#include <gtest/gtest.h>

#include "cli/testing/test_bytes.h"
#include "dictionary/cp936.h"
#include "dictionary/testing/joined_output.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {
namespace {

using testing::utf16_bytes;

Dictionary small_dictionary()
{
    return Dictionary(u"^中 k^国 l^", u"", u"^zhong1=中^guo2=国^^");
}

struct Converted {
    bool decoded;
    std::string out;
    std::uint64_t error_offset;
};

// Feeds `bytes` cut at `cuts` (ascending offsets) and ends the input, read in
// the encoding named or else the one detected.
Converted convert(std::string_view bytes, std::optional<TextEncoding> encoding, const std::vector<std::size_t>& cuts)
{
    const Dictionary d = small_dictionary();
    // Tiny blocks on a worker, so that lines cross between threads.
    ParallelTextConverter converter(d, {}, 1, 4);
    InputDecoder decoder(converter, encoding);
    std::size_t from = 0;
    bool decoded = true;
    for (std::size_t cut : cuts) {
        decoded = decoded && decoder.feed(bytes.substr(from, cut - from), true);
        from = cut;
    }
    decoded = decoded && decoder.feed(bytes.substr(from), true) && decoder.finish();
    return {decoded, testing_support::joined_output(converter), decoded ? bytes.size() : decoder.refusal()->offset};
}

TEST(InputDecoder, GivesTheSameLinesWhereverTheBytesAreCut)
{
    // Cuts fall inside every kind of character and between CR and LF.
    const std::u16string text = u"中 a\r\n国\r中\U0001F600\n\n国";
    const std::string expected = "zhōng ### \r\nguó ### zhōng ### \n\nguó ";
    struct Case {
        const char* what;
        TextEncoding encoding;
        std::string bytes;
    };
    const Case cases[] = {
        {"utf-8", TextEncoding::Utf8, utf8::encode(text)},
        {"utf-16le", TextEncoding::Utf16LE, utf16_bytes(text, true)},
        {"utf-16be", TextEncoding::Utf16BE, utf16_bytes(text, false)},
        {"gbk", TextEncoding::Gbk, cp936::encode(u"中 a\r\n国\r中?\n\n国")},
    };
    for (const auto& c : cases) {
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            const Converted converted = convert(c.bytes, c.encoding, {cut});
            EXPECT_TRUE(converted.decoded) << c.what << " cut at " << cut;
            EXPECT_EQ(converted.out, expected) << c.what << " cut at " << cut;
        }
        std::vector<std::size_t> every_byte(c.bytes.size());
        for (std::size_t i = 0; i < every_byte.size(); ++i) every_byte[i] = i;
        EXPECT_EQ(convert(c.bytes, c.encoding, every_byte).out, expected) << c.what << " byte by byte";
    }
}

TEST(InputDecoder, ANamedEncodingStopsAtTheFirstUndecodableBytesWhereverTheyAreCut)
{
    struct Case {
        const char* what;
        TextEncoding encoding;
        std::string bytes;
        std::uint64_t offset;
        std::string out;  // what comes before the bad bytes
        bool read_on_when_guessed = false;  // a stray byte in GBK the encoding was guessed for
    };
    const Case cases[] = {
        {"invalid utf-8", TextEncoding::Utf8,
         "中\n\xE4\xB8"
         "a国",
         4, "zhōng \n"},
        {"utf-8 cut off at the end", TextEncoding::Utf8, "中\r\n\xE5\x9B", 5, "zhōng \r\n"},
        {"gbk undefined", TextEncoding::Gbk, cp936::encode(u"中") + "\xFF", 2, "zhōng ", true},
        {"utf-16 odd length", TextEncoding::Utf16LE, utf16_bytes(u"国", true) + "x", 2, "guó "},
    };
    for (const auto& c : cases) {
        for (std::size_t cut = 0; cut <= c.bytes.size(); ++cut) {
            const Converted converted = convert(c.bytes, c.encoding, {cut});
            EXPECT_FALSE(converted.decoded) << c.what << " cut at " << cut;
            EXPECT_EQ(converted.error_offset, c.offset) << c.what << " cut at " << cut;
            EXPECT_EQ(converted.out, c.out) << c.what << " cut at " << cut;
        }
        if (!c.read_on_when_guessed) continue;
        const Converted guessed = convert(c.bytes, std::nullopt, {});
        EXPECT_TRUE(guessed.decoded) << c.what;
        EXPECT_TRUE(guessed.out.starts_with(c.out)) << c.what;
    }
}

}  // namespace
}  // namespace zivaro::cli
