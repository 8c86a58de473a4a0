#pragma once

#include <string_view>

namespace zivaro {

// `text` without the ASCII spaces at either end; other blanks (a full-width
// space, a tab) stay.
std::u16string_view trim_spaces(std::u16string_view text);

}  // namespace zivaro
