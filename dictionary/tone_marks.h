#pragma once

#include <string>
#include <string_view>

namespace zivaro {

// Numeric-tone pinyin to tone-marked pinyin: every numeric form of the tone table
// (hao3, zhong1, nv3 ...) is replaced by its marked form (hǎo, zhōng, nǚ), the
// table's finals being tried in their fixed order. Anything else is left as it is.
std::u16string mark_tones(std::u16string_view numbered_pinyin);

}  // namespace zivaro
