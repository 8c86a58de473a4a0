#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "dictionary/text_encoding.h"

// Which encoding a text is read in and what of it is refused: the one rule
// the window and the command-line tool both read their texts by.
namespace zivaro {

struct DetectedEncoding {
    TextEncoding encoding;
    std::size_t bom_size;  // bytes of byte-order mark to skip
    // False when the bytes look like no text: neither UTF-8 nor plausible
    // code page 936, which is then only the last guess.
    bool is_text = true;
    // Where they stop looking like text: the first byte that is neither
    // (a control character of binary data or a byte GBK cannot decode).
    std::uint64_t first_fault = 0;
};

// A byte-order mark names the encoding; otherwise the text is UTF-8 when the
// bytes are well-formed UTF-8, when their only fault is a last character cut
// short after others of several bytes, or when a run of Chinese-like UTF-8
// comes before their first fault (UTF-8 with a byte lost); else code page
// 936. `head` is the start of the text; when `is_whole` is false a sequence
// cut off at its end is not held against either encoding.
DetectedEncoding detect_encoding(std::string_view head, bool is_whole);

// Why the bytes of a text are refused.
enum class DecodingFault {
    NotText,      // neither UTF-8 nor plausible GBK: binary data
    Undecodable,  // bytes the encoding cannot decode, a lone surrogate included
    CutShort,     // the text ends inside a character
    TurnsUtf8,    // a text taken for GBK goes on in UTF-8
};

struct DecodingRefusal {
    DecodingFault fault;
    TextEncoding encoding;  // the encoding the text was read in
    // True when the encoding was guessed from the bytes, neither named by
    // the caller nor by a byte-order mark: naming it might help.
    bool guessed;
    std::uint64_t offset;  // of the first byte refused, from the text's first byte
};

// Decodes a text piece by piece in the encoding named, or else in the one
// detected from its first piece. Named encodings, byte-order marks and UTF-8
// are decoded strictly: the first undecodable sequence stops the text. A guess
// of GBK is decoded leniently, a stray byte becoming U+FFFD, until the text
// stops being GBK: where a run of UTF-8 begins that GBK text does not form.
class DetectingDecoder {
public:
    explicit DetectingDecoder(std::optional<TextEncoding> named = std::nullopt);

    // Appends the characters of `bytes` to `out`. The first call detects the
    // encoding from its bytes (an empty first piece waits for the next one),
    // which are the whole text unless `more_follows`.
    // False at the first refused byte: what came before it is in `out`, and
    // `refusal()` says why; nothing more may be fed.
    bool decode(std::string_view bytes, std::u16string& out, bool more_follows = true);

    // Ends the text: false when it is refused at its end.
    bool finish(std::u16string& out);

    // The encoding the text is read in, known once the first piece is in.
    TextEncoding encoding() const { return encoding_; }
    const std::optional<DecodingRefusal>& refusal() const { return refusal_; }

private:
    bool start(std::string_view& bytes, bool is_whole);
    bool decode_guessed_gbk(std::string_view bytes, std::u16string& out, bool is_whole);
    bool refuse(DecodingFault fault, std::uint64_t offset);
    bool refuse_at_decoder_error(bool at_end);

    std::optional<TextEncoding> named_;
    std::optional<TextDecoder> decoder_;  // once the first piece is in
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::size_t bom_size_ = 0;
    bool guessed_ = false;
    bool watches_for_utf8_ = false;  // a guess of GBK
    std::string held_;               // bytes that may begin a run of UTF-8
    std::uint64_t held_offset_ = 0;  // of `held_`, after the byte-order mark
    std::optional<DecodingRefusal> refusal_;
};

struct DecodedText {
    std::u16string text;
    TextEncoding encoding;
    std::optional<DecodingRefusal> refusal;  // set: the text is refused, and incomplete
};

// A whole file's bytes as text, by the rule above: encoding detected,
// byte-order mark dropped.
DecodedText decode_text_file(std::string_view bytes);

}  // namespace zivaro
