#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zivaro::cli {

// Decodes the longest start of `bytes` made of complete, well-formed UTF-8
// sequences of one to three bytes (all of the BMP but surrogates), appending the
// characters to `out`; answers how many bytes it took. It stops at anything
// else (a four-byte or malformed sequence, or one cut off by the end), which is
// the general decoder's to judge. Chinese text is almost all such sequences,
// and taking them inline is several times faster than the general decoder.
std::size_t decode_simple_utf8(std::string_view bytes, std::u16string& out);

}  // namespace zivaro::cli
