#pragma once

namespace zivaro {

// True for a Han character: a unified ideograph of any block, a compatibility
// ideograph, or 〇, which dictionaries list as líng. These are what a lookup
// answers for (with 暂缺 when the data lacks one); anything else, punctuation,
// symbols, Latin letters, digits and full-width forms included, is not Chinese.
bool is_han_character(char32_t c);

}  // namespace zivaro
