#pragma once

#include <array>
#include <cstdint>

namespace zivaro {

// A set of UTF-16 code units, one bit each (8 KB): a membership test is one
// look, small enough to stay in the fastest cache. Usable at compile time.
class BmpUnitSet {
public:
    constexpr void add(char16_t unit) { bits_[unit / 64] |= std::uint64_t{1} << (unit % 64); }
    // False for any character beyond the BMP.
    constexpr bool contains(char32_t character) const
    {
        return character < 0x10000 && (bits_[character / 64] >> (character % 64) & 1) != 0;
    }

private:
    std::array<std::uint64_t, 0x10000 / 64> bits_{};
};

}  // namespace zivaro
