#pragma once

#include <cstdint>
#include <string>

namespace zivaro::testing_support {

// Bytes with no pattern, as a damaged or binary file holds; the same for the
// same size, so that a failure can be repeated.
inline std::string random_bytes(std::size_t size)
{
    std::string bytes;
    std::uint32_t state = 2024;
    for (std::size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        bytes.push_back(static_cast<char>(state >> 24));
    }
    return bytes;
}

}  // namespace zivaro::testing_support
