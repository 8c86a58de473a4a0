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

}  // namespace zivaro::testing_support
