#include "dictionary/decoding_rule.h"

#include <algorithm>
#include <array>

#include "dictionary/cp936.h"
#include "dictionary/utf8.h"

namespace zivaro {

namespace {

struct ByteOrderMark {
    std::string_view bytes;
    TextEncoding encoding;
};

constexpr std::array<ByteOrderMark, 3> kByteOrderMarks{{
    {"\xEF\xBB\xBF", TextEncoding::Utf8},
    {"\xFF\xFE", TextEncoding::Utf16LE},
    {"\xFE\xFF", TextEncoding::Utf16BE},
}};

std::optional<ByteOrderMark> byte_order_mark(std::string_view bytes)
{
    for (const ByteOrderMark& mark : kByteOrderMarks) {
        if (bytes.starts_with(mark.bytes)) return mark;
    }
    return std::nullopt;
}

// Chinese in UTF-8 is a row of three-byte sequences. GBK text forms one now
// and then by chance, two or three in a row at most in megabytes of real text
// and in the whole code page in order; this many in a row is UTF-8.
constexpr std::size_t kUtf8RunLength = 4;

// Well-formed UTF-8, but for a last character cut short: when the head is not
// the whole text, the rest follows; when it is, a text with characters of
// several bytes is still UTF-8 with its end lost (the strict decoding reports
// the cut), while ASCII followed by two odd bytes may as well be code page 936.
// A run of Chinese-like UTF-8 before the first fault also makes it UTF-8,
// whose strict decoding then names the fault.
bool reads_as_utf8(std::string_view bytes, bool is_whole)
{
    bool has_multibyte = false;
    std::size_t run = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const utf8::Sequence seq = utf8::sequence_at(bytes, i);
        if (seq.status == utf8::Status::Truncated) return !is_whole || has_multibyte;
        if (seq.status == utf8::Status::Invalid) return false;
        has_multibyte = has_multibyte || seq.length > 1;
        run = seq.length >= 3 ? run + 1 : 0;
        if (run == kUtf8RunLength) return true;
        i += seq.length;
    }
    return true;
}

// Where a search for a run of UTF-8 came in bytes read as GBK: where the run
// begins (npos: none), and how far the bytes are settled, the rest being a run
// or a sequence begun that the bytes to come may complete.
struct RunSearch {
    std::size_t found;
    std::size_t settled;
};

RunSearch find_utf8_run(std::string_view bytes, bool is_whole)
{
    constexpr std::size_t npos = std::string_view::npos;
    std::size_t run = 0;
    std::size_t run_start = 0;
    for (std::size_t i = 0; i < bytes.size();) {
        const utf8::Sequence seq = utf8::sequence_at(bytes, i);
        if (seq.status == utf8::Status::Truncated && !is_whole) return {npos, run > 0 ? run_start : i};
        if (seq.status == utf8::Status::Complete && seq.length >= 3) {
            if (run++ == 0) run_start = i;
            if (run == kUtf8RunLength) return {run_start, run_start};
            i += seq.length;
            continue;
        }
        run = 0;
        i += seq.status == utf8::Status::Complete ? seq.length : 1;
    }
    return {npos, run > 0 && !is_whole ? run_start : bytes.size()};
}

// Control characters that text files do hold; the others mark binary data.
bool is_text_control(std::uint8_t byte)
{
    return byte == '\t' || byte == '\n' || byte == '\v' || byte == '\f' || byte == '\r' || byte == 0x1A ||
           byte == 0x1B;
}

struct GbkFaults {
    bool plausible;
    std::uint64_t first;  // the offset of the first fault, or the size when none
};

// Code page 936 text that a person could have written: undecodable bytes and
// the control characters of binary data are rare. One fault is forgiven in a
// short text (a stray byte), one in a hundred characters in a longer one;
// random bytes have more than one in ten.
GbkFaults gbk_faults(std::string_view bytes, bool is_whole)
{
    const auto* b = reinterpret_cast<const std::uint8_t*>(bytes.data());
    std::size_t characters = 0;
    std::size_t faults = 0;
    std::size_t first = bytes.size();
    for (std::size_t i = 0; i < bytes.size(); ++characters) {
        if (cp936::is_lead_byte(b[i])) {
            if (i + 1 == bytes.size() && !is_whole) break;
            if (i + 1 < bytes.size() && cp936::decode_pair(b[i], b[i + 1]) != 0) {
                i += 2;
                continue;
            }
        }
        const bool undecodable = cp936::decode_single(b[i]) == 0 && b[i] != 0;
        if (undecodable || (b[i] < 0x20 && !is_text_control(b[i]))) {
            first = std::min(first, i);
            ++faults;
        }
        ++i;
    }
    return {faults <= std::max<std::size_t>(1, characters / 100), first};
}

}  // namespace

DetectedEncoding detect_encoding(std::string_view head, bool is_whole)
{
    if (const auto mark = byte_order_mark(head)) return {mark->encoding, mark->bytes.size()};
    if (reads_as_utf8(head, is_whole)) return {TextEncoding::Utf8, 0};
    const GbkFaults faults = gbk_faults(head, is_whole);
    return {TextEncoding::Gbk, 0, faults.plausible, faults.first};
}

DetectingDecoder::DetectingDecoder(std::optional<TextEncoding> named) : named_(named) {}

// Settles the encoding by the first piece and drops its byte-order mark. A
// mark of another encoding than the one named is data.
bool DetectingDecoder::start(std::string_view& bytes, bool is_whole)
{
    if (named_) {
        encoding_ = *named_;
        const auto mark = byte_order_mark(bytes);
        if (mark && mark->encoding == encoding_) bom_size_ = mark->bytes.size();
    } else {
        const DetectedEncoding detected = detect_encoding(bytes, is_whole);
        encoding_ = detected.encoding;
        bom_size_ = detected.bom_size;
        guessed_ = detected.bom_size == 0;
        if (!detected.is_text) return refuse(DecodingFault::NotText, detected.first_fault);
        watches_for_utf8_ = encoding_ == TextEncoding::Gbk;
    }
    decoder_.emplace(encoding_, !watches_for_utf8_);
    bytes.remove_prefix(bom_size_);
    return true;
}

bool DetectingDecoder::refuse(DecodingFault fault, std::uint64_t offset)
{
    refusal_ = DecodingRefusal{.fault = fault, .encoding = encoding_, .guessed = guessed_, .offset = offset};
    return false;
}

bool DetectingDecoder::refuse_at_decoder_error(bool at_end)
{
    return refuse(at_end ? DecodingFault::CutShort : DecodingFault::Undecodable,
                  decoder_->error_offset() + bom_size_);
}

// Decodes all but what may begin a run of UTF-8, which waits for the next
// piece; a run found stops the text where it begins.
bool DetectingDecoder::decode_guessed_gbk(std::string_view bytes, std::u16string& out, bool is_whole)
{
    std::string joined;
    if (!held_.empty()) {
        joined = held_ + std::string(bytes);
        bytes = joined;
    }
    const RunSearch search = find_utf8_run(bytes, is_whole);
    const std::size_t end = std::min(search.found, search.settled);
    decoder_->decode(bytes.substr(0, end), out);
    if (search.found != std::string_view::npos) return refuse(DecodingFault::TurnsUtf8, held_offset_ + end);
    held_offset_ += end;
    held_.assign(bytes.substr(end));
    return true;
}

bool DetectingDecoder::decode(std::string_view bytes, std::u16string& out, bool more_follows)
{
    if (refusal_) return false;
    if (!decoder_ && bytes.empty() && more_follows) return true;  // nothing to detect by yet
    if (!decoder_ && !start(bytes, !more_follows)) return false;
    if (watches_for_utf8_) return decode_guessed_gbk(bytes, out, false);
    return decoder_->decode(bytes, out) || refuse_at_decoder_error(false);
}

bool DetectingDecoder::finish(std::u16string& out)
{
    if (refusal_) return false;
    std::string_view nothing;
    if (!decoder_ && !start(nothing, true)) return false;
    if (watches_for_utf8_ && !decode_guessed_gbk({}, out, true)) return false;
    return decoder_->finish(out) || refuse_at_decoder_error(true);
}

DecodedText decode_text_file(std::string_view bytes)
{
    DetectingDecoder decoder;
    DecodedText decoded{.text = {}, .encoding = TextEncoding::Utf8, .refusal = std::nullopt};
    if (decoder.decode(bytes, decoded.text, false)) decoder.finish(decoded.text);
    decoded.encoding = decoder.encoding();
    decoded.refusal = decoder.refusal();
    return decoded;
}

}  // namespace zivaro
