#include "cli/input_decoder.h"

namespace zivaro::cli {

InputDecoder::InputDecoder(ParallelTextConverter& converter, std::optional<TextEncoding> named)
    : converter_(converter), decoder_(named)
{}

bool InputDecoder::convert_decoded(bool decoded)
{
    converter_.feed(decoded_);
    decoded_.clear();
    if (decoded) return true;
    converter_.convert_fed_so_far();
    return false;
}

bool InputDecoder::feed(std::string_view bytes, bool more_follows)
{
    return convert_decoded(decoder_.decode(bytes, decoded_, more_follows));
}

bool InputDecoder::finish()
{
    if (!convert_decoded(decoder_.finish(decoded_))) return false;
    converter_.finish();
    return true;
}

}  // namespace zivaro::cli
