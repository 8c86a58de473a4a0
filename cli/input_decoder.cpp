#include "cli/input_decoder.h"

#include <algorithm>

namespace zivaro::cli {

InputDecoder::InputDecoder(ParallelTextConverter& converter, std::optional<TextEncoding> named)
    : converter_(converter), decoder_(named)
{}

bool InputDecoder::convert_decoded(bool decoded)
{
    const bool encodable = holds_only_encodable();
    converter_.feed(decoded_);
    decoded_.clear();
    if (decoded && encodable) return true;
    converter_.convert_fed_so_far();
    return false;
}

// Cuts the text in hand before the first character the output cannot hold,
// so that what comes before it is still converted.
bool InputDecoder::holds_only_encodable()
{
    if (!refuses_outside_gbk_) return true;
    unencodable_ = first_unencodable_in_gbk(decoded_);
    const std::size_t end = unencodable_ ? unencodable_->index : decoded_.size();
    const auto kept = decoded_.begin() + static_cast<std::ptrdiff_t>(end);
    line_ += static_cast<std::uint64_t>(std::count(decoded_.begin(), kept, u'\n'));
    decoded_.erase(kept, decoded_.end());
    return !unencodable_;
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
