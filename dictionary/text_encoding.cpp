/*
 * Maps encoding names to encodings and labels, and decodes UTF-8, UTF-16 and GBK bytes into UTF-16
 * piece by piece. TextDecoder::decode puts the bytes held back from the previous piece before the
 * new ones, decodes every complete sequence, and holds the unread tail in `pending_` for the next
 * call. `finish` then settles whatever is still held. `consumed_` minus the held bytes is the
 * stream offset of the first byte decoded next, so errors are reported as offsets into the whole
 * text rather than into one piece.
 */
#include "dictionary/text_encoding.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "dictionary/cp936.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro {

namespace {

struct EncodingName {
    std::string_view name;
    TextEncoding encoding;
};

// Matched in order and regardless of case. Several names share one encoding, and the text of
// encoding_names lists these same names.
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
    // The size test comes first because this form of std::equal reads `b` for as many bytes as `a`
    // holds.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// How far decode_utf8 came: the bytes it read, the code units it wrote, and
// whether it stopped at an invalid sequence (else at the end or at a sequence
// the bytes cut off).
struct Utf8Progress {
    std::size_t read;
    std::size_t written;
    bool invalid;
};

// Decodes UTF-8 into `out`, which has room for a unit a byte. Chinese text is
// almost all three-byte sequences and some one-byte ones, decoded here
// inline: lead 1110xxxx, then two 10xxxxxx, neither overlong nor a
// surrogate. Kept out of line with plain locals, so that the loop keeps them
// in registers.
[[gnu::noinline]] Utf8Progress decode_utf8(std::string_view bytes, char16_t* out, bool strict)
{
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t size = bytes.size();
    char16_t* next = out;
    std::size_t i = 0;
    while (i < size) {
        const unsigned lead = b[i];
        // Unsigned wraparound makes this true only for leads 0xE0 to 0xEF. `i + 2 < size` requires
        // both following bytes to be in this piece; otherwise sequence_at below reports the
        // sequence as cut off.
        if (lead - 0xE0 < 0x10 && i + 2 < size) {
            const unsigned second = b[i + 1];
            const unsigned third = b[i + 2];
            // Meaningful only when both are continuation bytes, as tested.
            const unsigned c = (lead << 12) + (second << 6) + third - (0xE0u << 12 | 0x80u << 6 | 0x80u);
            // A byte XOR 0x80 is below 0x40 only for 0x80 to 0xBF. `c >= 0x800` refuses overlong
            // forms, and the unsigned `c - 0xD800` refuses U+D800 to U+DFFF. Anything refused here
            // falls through to sequence_at, which gives the final answer.
            if (((second ^ 0x80) | (third ^ 0x80)) < 0x40 && c >= 0x800 && c - 0xD800 >= 0x800) {
                *next++ = static_cast<char16_t>(c);
                i += 3;
                continue;
            }
        } else if (lead < 0x80) {
            *next++ = static_cast<char16_t>(lead);
            ++i;
            continue;
        }
        const utf8::Sequence seq = utf8::sequence_at(bytes, i);
        // Stops with `i` at the start of the cut-off sequence, so decode holds it back as pending.
        if (seq.status == utf8::Status::Truncated) break;
        if (seq.status == utf8::Status::Invalid) {
            // Strict mode returns at the bad byte. Lenient mode writes one U+FFFD for it and
            // resumes at the next byte.
            if (strict) return {i, static_cast<std::size_t>(next - out), true};
            *next++ = kReplacement;
            ++i;
            continue;
        }
        // A four-byte sequence yields two surrogate units, which still fits the room of one unit
        // per byte.
        if (seq.value >= 0x10000) {
            *next++ = static_cast<char16_t>(0xD800 + ((seq.value - 0x10000) >> 10));
            *next++ = static_cast<char16_t>(0xDC00 + ((seq.value - 0x10000) & 0x3FF));
        } else {
            *next++ = static_cast<char16_t>(seq.value);
        }
        i += seq.length;
    }
    return {i, static_cast<std::size_t>(next - out), false};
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

std::string_view encoding_label(TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return "UTF-8";
    case TextEncoding::Utf16LE: return "UTF-16LE";
    case TextEncoding::Utf16BE: return "UTF-16BE";
    case TextEncoding::Gbk: return "GBK";
    }
    // Reached only for a value outside the four enumerators.
    return {};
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
    // The stream offset of `bytes[0]`, which is the first held byte when a tail was joined.
    const std::uint64_t base = consumed_ - pending_.size();
    std::size_t i = 0;
    const auto keep_rest = [&] {
        pending_.assign(bytes.substr(i));
        // Leaves `consumed_ - pending_.size()` equal to the offset of the next byte not yet
        // decoded.
        consumed_ = base + bytes.size();
        return true;
    };
    switch (encoding_) {
    case TextEncoding::Utf8: {
        // Never more code units than bytes, so the output is sized once.
        const std::size_t start = out.size();
        out.resize(start + bytes.size());
        const Utf8Progress progress = decode_utf8(bytes, out.data() + start, strict_);
        // The buffer is trimmed to the units actually written. Example: "ab\xE4\xB8" writes 2
        // units and holds the last 2 bytes.
        out.resize(start + progress.written);
        i = progress.read;
        // Continuing the example, a second piece "\xADz\xFF" is joined with base 2, and the
        // invalid 0xFF at index 4 is reported at offset 6.
        if (progress.invalid) return fail(base + i);
        break;
    }
    case TextEncoding::Utf16LE:
    case TextEncoding::Utf16BE: {
        out.reserve(out.size() + bytes.size() / 2);
        const bool little = encoding_ == TextEncoding::Utf16LE;
        const auto unit_at = [&](std::size_t at) {
            const auto b0 = static_cast<unsigned char>(bytes[at]);
            const auto b1 = static_cast<unsigned char>(bytes[at + 1]);
            return static_cast<char16_t>(little ? (b1 << 8 | b0) : (b0 << 8 | b1));
        };
        // An odd last byte is left for keep_rest to hold.
        for (; i + 1 < bytes.size(); i += 2) {
            const char16_t unit = unit_at(i);
            if (strict_ && utf16::is_high_surrogate(unit)) {
                // A high surrogate at the end of a piece is held back, so a pair split between
                // pieces is still checked together.
                if (i + 3 >= bytes.size()) return keep_rest();  // its partner may come next
                if (!utf16::is_low_surrogate(unit_at(i + 2))) return fail(base + i);
                out.push_back(unit);
                out.push_back(unit_at(i + 2));
                i += 2;
                continue;
            }
            if (strict_ && utf16::is_low_surrogate(unit)) return fail(base + i);
            out.push_back(unit);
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
                // A pair that does not decode gives 0. The lead byte is then handled alone below,
                // and its trail byte is read on the next pass.
                if (pair != 0) {
                    out.push_back(pair);
                    i += 2;
                    continue;
                }
            }
            const char16_t single = cp936::decode_single(byte);
            // Byte 0 decodes to U+0000, so a 0 result means failure only for a nonzero byte.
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
    // Reports the offset of the first held byte; for "a\xD6" this is 1.
    if (strict_) return fail(consumed_ - pending_.size());
    // Writes one U+FFFD for each held byte, not one per sequence.
    out.append(pending_.size(), kReplacement);
    pending_.clear();
    return true;
}

}  // namespace zivaro
