#pragma once

#include <string>
#include <string_view>

namespace zivaro {

// Numeric-tone pinyin to tone-marked pinyin: every numeric form of the tone table
// (hao3, zhong1, nv3 ...) is replaced by its marked form (hǎo, zhōng, nǚ), the
// table's finals being tried in their fixed order. Anything else is left as it is.
std::u16string mark_tones(std::u16string_view numbered_pinyin);

// One syllable the other way round, as the tone table writes it: a marked
// (lǜ), bare (lü: the neutral tone) or already numbered (lv4, lü4) syllable
// in lower or upper case becomes lower-case numbered pinyin with ü as v
// (lv4). Empty when it is no such syllable: a letter outside pinyin's, two
// tone marks, or a digit other than 1 to 5 or not at the end.
std::string numbered_syllable(std::u16string_view syllable);

// Whether a syllable's first letter is a capital (Shǎn, Shan3, Ān).
bool begins_with_capital(std::u16string_view syllable);

}  // namespace zivaro
