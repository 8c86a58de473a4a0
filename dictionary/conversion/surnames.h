#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zivaro {

// A surname whose reading differs from its characters' usual ones, with its
// numbered readings, one per character.
struct SurnameReading {
    std::size_t length;
    std::array<std::string_view, 2> readings;
};

// The surname a name begins with, `first` and `second` being its first two
// characters (0 for none): a double surname (尉迟 yu4 chi2) before a single
// one (单 shan4). Nothing when the name's surname reads as its characters do.
std::optional<SurnameReading> surname_reading(char32_t first, char32_t second);

}  // namespace zivaro
