#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "dictionary/conversion/parallel_text_converter.h"
#include "dictionary/text_encoding.h"

namespace zivaro::cli {

// One input on its way from bytes to converted text: decoded piece by piece,
// each piece converted at once, so that nothing grows with the input's size.
// The converted text collects in the converter's output.
class InputDecoder {
public:
    // A strict decoder stops at the first byte sequence the encoding cannot
    // decode; a lenient one converts it as U+FFFD.
    InputDecoder(ParallelTextConverter& converter, TextEncoding encoding, bool strict);

    // Converts the next bytes, which may end inside a character. False (strict
    // only) at an undecodable sequence: what came before it is converted, and
    // nothing more may be fed.
    bool feed(std::string_view bytes);

    // Ends the input. False (strict only) when it ends inside a character.
    bool finish();

    // Where the undecodable sequence starts, counted from the first byte fed.
    std::uint64_t error_offset() const { return decoder_.error_offset(); }

private:
    bool convert_decoded(bool decoded);

    ParallelTextConverter& converter_;
    TextDecoder decoder_;
    std::u16string decoded_;
};

}  // namespace zivaro::cli
