#include "dictionary/cp936.h"

#include "dictionary/cp936_tables.inc"

namespace zivaro::cp936 {

namespace {
constexpr std::uint8_t kFirstTrail = 0x40;
constexpr std::uint8_t kLastTrail = 0xFE;
constexpr Encoded kQuestionMark{1, {'?', 0}};
}  // namespace

Encoded encode(char32_t code_point)
{
    if (code_point == 0) return {1, {0, 0}};
    if (code_point > 0xFFFF) return kQuestionMark;
    const std::uint16_t entry = kEncodeTable[code_point];
    if (entry == 0) return kQuestionMark;
    if (entry <= 0xFF) return {1, {static_cast<std::uint8_t>(entry), 0}};
    return {2, {static_cast<std::uint8_t>(entry >> 8), static_cast<std::uint8_t>(entry & 0xFF)}};
}

char16_t decode_pair(std::uint8_t lead, std::uint8_t trail)
{
    if (!is_lead_byte(lead) || trail < kFirstTrail || trail > kLastTrail) return 0;
    return static_cast<char16_t>(kDecodeTable[lead - 0x81][trail - kFirstTrail]);
}

char16_t decode_single(std::uint8_t byte)
{
    if (byte < 0x80) return byte;
    return static_cast<char16_t>(kHighSingleTable[byte - 0x80]);
}

std::u16string decode(std::string_view bytes)
{
    std::u16string text;
    decode_append(bytes, text);
    return text;
}

void decode_append(std::string_view bytes, std::u16string& text)
{
    text.reserve(text.size() + bytes.size());
    for (std::size_t i = 0; i < bytes.size();) {
        const auto byte = static_cast<std::uint8_t>(bytes[i]);
        if (is_lead_byte(byte) && i + 1 < bytes.size()) {
            const char16_t pair = decode_pair(byte, static_cast<std::uint8_t>(bytes[i + 1]));
            if (pair != 0) {
                text.push_back(pair);
                i += 2;
                continue;
            }
        }
        const char16_t single = decode_single(byte);
        text.push_back(single != 0 || byte == 0 ? single : u'\uFFFD');
        ++i;
    }
}

std::string encode(std::u16string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        char32_t c = text[i];
        std::size_t units = 1;
        // A surrogate pair is one character the code page cannot hold: one '?'.
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            c = 0x10000;
            units = 2;
        }
        const Encoded e = encode(c);
        bytes.append(reinterpret_cast<const char*>(e.bytes), e.size);
        i += units;
    }
    return bytes;
}

}  // namespace zivaro::cp936

namespace zivaro {

bool is_two_byte_gbk(char32_t c)
{
    return cp936::encode(c).is_two_byte();
}

}  // namespace zivaro
