#pragma once

#include <string_view>

namespace zivaro {

// The first character of `text` (a surrogate pair counts as one), empty for an
// empty text.
std::u16string_view first_character(std::u16string_view text);

}  // namespace zivaro
