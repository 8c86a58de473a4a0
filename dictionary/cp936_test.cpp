#include "dictionary/cp936.h"

#include <iconv.h>

#include <gtest/gtest.h>

#include <string>

namespace zivaro {
namespace {

// The C library's converter, the published code page we must agree with.
class Iconv {
public:
    Iconv(const char* to, const char* from) : cd_(iconv_open(to, from)) {}
    ~Iconv() { iconv_close(cd_); }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;

    // The converted bytes, or nothing when the converter refuses the input.
    std::optional<std::string> convert(std::string in)
    {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        char buffer[16];
        char* in_ptr = in.data();
        std::size_t in_left = in.size();
        char* out_ptr = buffer;
        std::size_t out_left = sizeof buffer;
        if (iconv(cd_, &in_ptr, &in_left, &out_ptr, &out_left) == static_cast<std::size_t>(-1) || in_left != 0) {
            return std::nullopt;
        }
        return std::string(buffer, out_ptr);
    }

private:
    iconv_t cd_;
};

std::string bytes_of(const cp936::Encoded& e)
{
    return std::string(reinterpret_cast<const char*>(e.bytes), e.size);
}

TEST(Cp936, EncodesEveryBmpCodeUnitAsTheCLibraryDoes)
{
    Iconv to_cp936("CP936", "UTF-16BE");
    int differences = 0;
    for (unsigned unit = 1; unit < 0x10000; ++unit) {
        const auto expected = to_cp936.convert({static_cast<char>(unit >> 8), static_cast<char>(unit & 0xFF)});
        const std::string actual = bytes_of(cp936::encode(unit));
        if (actual != expected.value_or("?") && ++differences < 10) {
            ADD_FAILURE() << "U+" << std::hex << unit;
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(Cp936, DecodesEveryTwoByteSequenceAsTheCLibraryDoes)
{
    Iconv from_cp936("UTF-16BE", "CP936");
    int differences = 0;
    for (unsigned lead = 0x81; lead <= 0xFE; ++lead) {
        for (unsigned trail = 0; trail <= 0xFF; ++trail) {
            const auto expected = from_cp936.convert({static_cast<char>(lead), static_cast<char>(trail)});
            char16_t expected_unit = 0;
            if (expected && expected->size() == 2) {
                expected_unit = static_cast<char16_t>(static_cast<unsigned char>((*expected)[0]) << 8 |
                                                      static_cast<unsigned char>((*expected)[1]));
            }
            const char16_t actual =
                cp936::decode_pair(static_cast<std::uint8_t>(lead), static_cast<std::uint8_t>(trail));
            if (actual != expected_unit && ++differences < 10) {
                ADD_FAILURE() << std::hex << lead << " " << trail;
            }
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(Cp936, SpecialCharacters)
{
    EXPECT_EQ(bytes_of(cp936::encode(0x20AC)), "\x80");  // the euro sign has one byte
    EXPECT_EQ(cp936::decode_single(0x80), u'€');
    EXPECT_EQ(bytes_of(cp936::encode(0)), std::string(1, '\0'));
    EXPECT_EQ(bytes_of(cp936::encode(U'中')), "\xD6\xD0");
    EXPECT_EQ(bytes_of(cp936::encode(0x1F600)), "?");  // outside the BMP
    EXPECT_EQ(bytes_of(cp936::encode(0xD800)), "?");   // a lone surrogate
    EXPECT_EQ(bytes_of(cp936::encode(0xD55C)), "?");   // Hangul is not in the code page
}

TEST(Cp936, WholeTexts)
{
    EXPECT_EQ(cp936::decode("a\xD6\xD0\x80"), u"a中€");
    // A lead byte without a proper trail, a byte never defined, a lead byte at the end.
    EXPECT_EQ(cp936::decode("\xD6"
                            " \xFF\xD6"),
              u"\uFFFD \uFFFD\uFFFD");
    EXPECT_EQ(cp936::encode(u"中한\U0001F600a"), "\xD6\xD0??a");
}

}  // namespace
}  // namespace zivaro
