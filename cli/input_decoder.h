#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cli/unencodable_character.h"
#include "dictionary/conversion/parallel_text_converter.h"
#include "dictionary/decoding_rule.h"

namespace zivaro::cli {

// One input on its way from bytes to converted text: decoded piece by piece,
// each piece converted at once, so that nothing grows with the input's size.
// The converted text collects in the converter's output.
class InputDecoder {
public:
    // The input is read in the encoding named, or else in the one its first
    // bytes show, by the decoding rule both fronts share.
    InputDecoder(ParallelTextConverter& converter, std::optional<TextEncoding> named);

    // Converts the next bytes, which may end inside a character; the first
    // ones are the whole input unless `more_follows`. False at bytes the rule
    // refuses: what came before them is converted, and nothing more may be fed.
    bool feed(std::string_view bytes, bool more_follows);

    // Ends the input. False when it is refused at its end.
    bool finish();

    // Why the bytes were refused, when they were.
    const std::optional<DecodingRefusal>& refusal() const { return decoder_.refusal(); }

    // From now on a character that code page 936 cannot hold stops the
    // conversion as an undecodable sequence does, instead of becoming '?':
    // for output in GBK that keeps the characters without a code.
    void refuse_characters_outside_gbk() { refuses_outside_gbk_ = true; }

    // The character that stopped the conversion, and its line (from 1).
    const std::optional<UnencodableCharacter>& unencodable() const { return unencodable_; }
    std::uint64_t unencodable_line() const { return line_ + 1; }

private:
    bool convert_decoded(bool decoded);
    bool holds_only_encodable();

    ParallelTextConverter& converter_;
    DetectingDecoder decoder_;
    std::u16string decoded_;
    bool refuses_outside_gbk_ = false;
    std::optional<UnencodableCharacter> unencodable_;
    std::uint64_t line_ = 0;  // line breaks converted before the text in hand
};

}  // namespace zivaro::cli
