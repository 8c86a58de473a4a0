#include "console/standard_streams.h"

#include <iostream>

namespace zivaro::console {

StandardStreams::StandardStreams()
{
    // Large blocks move through the streams; C stdio's buffers would only copy them again.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
}

StandardStreams::~StandardStreams() = default;

}  // namespace zivaro::console
