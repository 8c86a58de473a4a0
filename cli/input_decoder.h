#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

private:
    bool convert_decoded(bool decoded);

    ParallelTextConverter& converter_;
    DetectingDecoder decoder_;
    std::u16string decoded_;
};

}  // namespace zivaro::cli
