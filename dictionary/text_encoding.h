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

// The name an encoding is shown by in messages: "UTF-8", "UTF-16LE", "GBK".
std::string_view encoding_label(TextEncoding encoding);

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

}  // namespace zivaro
