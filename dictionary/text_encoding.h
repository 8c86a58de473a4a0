#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zivaro {

// The encodings a text file may come in.
enum class TextEncoding { Utf8, Utf16LE, Utf16BE, Gbk };

// The encoding of a name such as "utf-8", "utf-16le" or "gbk" (every accepted
// name is listed by `encoding_names()`); case does not matter.
std::optional<TextEncoding> encoding_from_name(std::string_view name);
std::string_view encoding_names();  // for help and error texts

struct DetectedEncoding {
    TextEncoding encoding;
    std::size_t bom_size;  // bytes of byte-order mark to skip
    // False when the bytes look like no text: neither UTF-8 nor plausible
    // code page 936, which is then only the last guess.
    bool is_text = true;
};

// A byte-order mark names the encoding; otherwise the text is UTF-8 when the
// bytes are well-formed UTF-8, or when their only fault is a last character
// cut short after others of several bytes; else code page 936. `head` is the
// start of the text; when `is_whole` is false a sequence cut off at its end is
// not held against either encoding.
DetectedEncoding detect_encoding(std::string_view head, bool is_whole);

// Decodes a text piece by piece; a sequence split between two pieces is kept
// until the next one. Lenient decoders turn what cannot be decoded into U+FFFD
// (and pass UTF-16's lone surrogates on); strict ones stop and report where,
// a lone surrogate included.
class TextDecoder {
public:
    TextDecoder(TextEncoding encoding, bool strict);

    // Appends the characters of `bytes` to `out`. False (strict only) at the first
    // undecodable sequence; `error_offset()` then tells its byte offset.
    bool decode(std::string_view bytes, std::u16string& out);

    // Ends the text: a sequence left incomplete is an error (strict) or U+FFFD.
    bool finish(std::u16string& out);

    std::uint64_t error_offset() const { return error_offset_; }

private:
    bool fail(std::uint64_t offset);

    TextEncoding encoding_;
    bool strict_;
    std::string pending_;         // bytes of a sequence not complete yet
    std::uint64_t consumed_ = 0;  // bytes handed in before `pending_`
    std::uint64_t error_offset_ = 0;
};

// A whole file's bytes as text: encoding detected, byte-order mark dropped,
// undecodable sequences turned into U+FFFD.
std::u16string decode_text_file(std::string_view bytes);

}  // namespace zivaro
