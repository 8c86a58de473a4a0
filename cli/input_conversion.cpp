#include "cli/input_conversion.h"

namespace zivaro::cli {

InputConversion::InputConversion(LineConverter& lines, TextEncoding encoding, bool strict)
    : lines_(lines), decoder_(encoding, strict)
{}

bool InputConversion::convert_decoded(bool decoded)
{
    lines_.convert(decoded_);
    decoded_.clear();
    return decoded;
}

bool InputConversion::feed(std::string_view bytes)
{
    return convert_decoded(decoder_.decode(bytes, decoded_));
}

bool InputConversion::finish()
{
    if (!convert_decoded(decoder_.finish(decoded_))) return false;
    lines_.finish();
    return true;
}

}  // namespace zivaro::cli
