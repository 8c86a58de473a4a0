#include "input_conversion.h"

#include "simple_utf8.h"

namespace zivaro::cli {

namespace {

// Fewer bytes than the longest UTF-8 sequence may just be cut off by the end
// of a piece.
constexpr std::size_t kLongestSequence = 4;

}  // namespace

InputConversion::InputConversion(LineConverter& lines, TextEncoding encoding, bool strict)
    : lines_(lines), decoder_(encoding, strict), inline_utf8_(encoding == TextEncoding::Utf8)
{
}

bool InputConversion::convert_decoded(bool decoded)
{
    lines_.convert(decoded_);
    decoded_.clear();
    return decoded;
}

bool InputConversion::hand_over(std::string_view bytes)
{
    inline_utf8_ = false;
    return decoder_.decode(bytes, decoded_);
}

bool InputConversion::feed(std::string_view bytes)
{
    if (!inline_utf8_) return convert_decoded(decoder_.decode(bytes, decoded_));
    std::string joined;
    if (!undecided_.empty()) {
        joined = undecided_ + std::string(bytes);
        undecided_.clear();
        bytes = joined;
    }
    const std::size_t taken = decode_simple_utf8(bytes, decoded_);
    taken_inline_ += taken;
    const std::string_view rest = bytes.substr(taken);
    if (rest.size() < kLongestSequence) {
        undecided_ = rest;
        return convert_decoded(true);
    }
    return convert_decoded(hand_over(rest));
}

bool InputConversion::finish()
{
    if (!undecided_.empty() && !convert_decoded(hand_over(undecided_))) return false;
    undecided_.clear();
    if (!convert_decoded(decoder_.finish(decoded_))) return false;
    lines_.finish();
    return true;
}

}  // namespace zivaro::cli
