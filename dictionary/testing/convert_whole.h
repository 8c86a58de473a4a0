#pragma once

#include <string>
#include <string_view>

#include "dictionary/conversion/text_converter.h"
#include "dictionary/utf8.h"

namespace zivaro::testing_support {

// A whole text through the converter at once, as UTF-16 for comparing with
// the literal rule.
inline std::u16string convert_whole(const Dictionary& dictionary, const ConversionOptions& options,
                                    std::u16string_view text)
{
    TextConverter converter(dictionary, options);
    converter.feed(text);
    converter.finish();
    return utf8::decode(converter.output());
}

// A text fed to the converter in pieces of `piece` units, which may end
// inside a surrogate pair or between CR and LF (0: whole), as the converter
// writes it.
inline std::string convert_in_pieces(const Dictionary& dictionary, const ConversionOptions& options,
                                     std::u16string_view text, std::size_t piece = 0)
{
    TextConverter converter(dictionary, options);
    if (piece == 0) piece = text.size() + 1;
    for (std::size_t at = 0; at < text.size(); at += piece) converter.feed(text.substr(at, piece));
    converter.finish();
    return std::string(converter.output());
}

}  // namespace zivaro::testing_support
