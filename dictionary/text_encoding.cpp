#include "dictionary/text_encoding.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <cstring>

#include "dictionary/cp936.h"
#include "dictionary/utf8.h"

namespace zivaro {

static_assert(std::endian::native == std::endian::little, "UTF-8 is decoded a word at a time");

namespace {

struct EncodingName {
    std::string_view name;
    TextEncoding encoding;
};

constexpr std::array<EncodingName, 7> kEncodingNames{{
    {"utf-8", TextEncoding::Utf8},
    {"utf8", TextEncoding::Utf8},
    {"utf-16le", TextEncoding::Utf16LE},
    {"utf-16be", TextEncoding::Utf16BE},
    {"gbk", TextEncoding::Gbk},
    {"cp936", TextEncoding::Gbk},
    {"gb2312", TextEncoding::Gbk},
}};

constexpr char16_t kReplacement = u'\uFFFD';

bool equals_ignoring_case(std::string_view a, std::string_view b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

bool starts_with_bytes(std::string_view s, std::string_view prefix)
{
    return s.substr(0, prefix.size()) == prefix;
}

bool is_utf8(std::string_view bytes, bool is_whole)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const utf8::Sequence seq = utf8::sequence_at(bytes, i);
        if (seq.status == utf8::Status::Truncated) return !is_whole;
        if (seq.status == utf8::Status::Invalid) return false;
        i += seq.length;
    }
    return true;
}

}  // namespace

std::optional<TextEncoding> encoding_from_name(std::string_view name)
{
    for (const auto& entry : kEncodingNames) {
        if (equals_ignoring_case(entry.name, name)) return entry.encoding;
    }
    return std::nullopt;
}

std::string_view encoding_names()
{
    return "utf-8 (utf8), utf-16le, utf-16be, gbk (cp936, gb2312)";
}

DetectedEncoding detect_encoding(std::string_view head, bool is_whole)
{
    if (starts_with_bytes(head, "\xEF\xBB\xBF")) return {TextEncoding::Utf8, 3};
    if (starts_with_bytes(head, "\xFF\xFE")) return {TextEncoding::Utf16LE, 2};
    if (starts_with_bytes(head, "\xFE\xFF")) return {TextEncoding::Utf16BE, 2};
    return {is_utf8(head, is_whole) ? TextEncoding::Utf8 : TextEncoding::Gbk, 0};
}

TextDecoder::TextDecoder(TextEncoding encoding, bool strict) : encoding_(encoding), strict_(strict) {}

bool TextDecoder::fail(std::uint64_t offset)
{
    error_offset_ = offset;
    return false;
}

bool TextDecoder::decode(std::string_view bytes, std::u16string& out)
{
    std::string joined;
    if (!pending_.empty()) {
        joined = pending_ + std::string(bytes);
        bytes = joined;
    }
    const std::uint64_t base = consumed_ - pending_.size();
    std::size_t i = 0;
    const auto keep_rest = [&] {
        pending_.assign(bytes.substr(i));
        consumed_ = base + bytes.size();
        return true;
    };
    switch (encoding_) {
    case TextEncoding::Utf8: {
        // Never more code units than bytes, so the output is sized once and
        // written through a pointer: Chinese text is almost all one- and
        // three-byte sequences, decoded here inline.
        const std::size_t start = out.size();
        out.resize(start + bytes.size());
        char16_t* next = out.data() + start;
        const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
        const auto is_continuation = [](unsigned char c) { return (c & 0xC0) == 0x80; };
        const auto stop = [&] { out.resize(static_cast<std::size_t>(next - out.data())); };
        while (i < bytes.size()) {
            const unsigned char lead = b[i];
            if (lead < 0x80) {
                *next++ = lead;
                ++i;
                continue;
            }
            if (i + 3 < bytes.size()) {
                // A three-byte sequence tested and decoded in one word: lead
                // 1110xxxx, then two 10xxxxxx.
                std::uint32_t word;
                std::memcpy(&word, b + i, sizeof word);
                if ((word & 0xC0C0F0) == 0x8080E0) {
                    const auto c =
                        static_cast<char16_t>((word & 0x0F) << 12 | (word & 0x3F00) >> 2 | (word & 0x3F0000) >> 16);
                    if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
                        *next++ = c;
                        i += 3;
                        continue;
                    }
                }
            } else if (lead >= 0xE0 && lead <= 0xEF && i + 2 < bytes.size() && is_continuation(b[i + 1]) &&
                       is_continuation(b[i + 2])) {
                const auto c = static_cast<char16_t>((lead & 0x0F) << 12 | (b[i + 1] & 0x3F) << 6 | (b[i + 2] & 0x3F));
                if (c >= 0x800 && (c < 0xD800 || c > 0xDFFF)) {
                    *next++ = c;
                    i += 3;
                    continue;
                }
            }
            const utf8::Sequence seq = utf8::sequence_at(bytes, i);
            if (seq.status == utf8::Status::Truncated) {
                stop();
                return keep_rest();
            }
            if (seq.status == utf8::Status::Invalid) {
                if (strict_) {
                    stop();
                    return fail(base + i);
                }
                *next++ = kReplacement;
                ++i;
                continue;
            }
            if (seq.value >= 0x10000) {
                *next++ = static_cast<char16_t>(0xD800 + ((seq.value - 0x10000) >> 10));
                *next++ = static_cast<char16_t>(0xDC00 + ((seq.value - 0x10000) & 0x3FF));
            } else {
                *next++ = static_cast<char16_t>(seq.value);
            }
            i += seq.length;
        }
        stop();
        break;
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        out.reserve(out.size() + bytes.size() / 2);
        const bool little = encoding_ == TextEncoding::Utf16LE;
        for (; i + 1 < bytes.size(); i += 2) {
            const auto b0 = static_cast<unsigned char>(bytes[i]);
            const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
            out.push_back(static_cast<char16_t>(little ? (b1 << 8 | b0) : (b0 << 8 | b1)));
        }
        break;
    }
    case TextEncoding::Gbk:
        out.reserve(out.size() + bytes.size());
        while (i < bytes.size()) {
            const auto byte = static_cast<std::uint8_t>(bytes[i]);
            if (cp936::is_lead_byte(byte)) {
                if (i + 1 == bytes.size()) return keep_rest();
                const char16_t pair = cp936::decode_pair(byte, static_cast<std::uint8_t>(bytes[i + 1]));
                if (pair != 0) {
                    out.push_back(pair);
                    i += 2;
                    continue;
                }
            }
            const char16_t single = cp936::decode_single(byte);
            if (single == 0 && byte != 0) {
                if (strict_) return fail(base + i);
                out.push_back(kReplacement);
            } else {
                out.push_back(single);
            }
            ++i;
        }
        break;
    }
    return keep_rest();
}

bool TextDecoder::finish(std::u16string& out)
{
    if (pending_.empty()) return true;
    if (strict_) return fail(consumed_ - pending_.size());
    out.append(pending_.size(), kReplacement);
    pending_.clear();
    return true;
}

std::u16string decode_text_file(std::string_view bytes)
{
    const DetectedEncoding detected = detect_encoding(bytes, true);
    TextDecoder decoder(detected.encoding, false);
    std::u16string text;
    decoder.decode(bytes.substr(detected.bom_size), text);
    decoder.finish(text);
    return text;
}

}  // namespace zivaro
