#pragma once

#include <span>
#include <string>
#include <vector>

namespace zivaro {

// A character's full Wubi code: the longest of its codes, the first of them
// when it has two; its shorter codes are abbreviations a word code is not
// built from. Empty when it has none.
std::u16string full_wubi_code(const std::vector<std::u16string>& codes);

// The Wubi code of a word from the full codes of its characters, by the rules
// both layouts share: two characters give the first two keys of each; three
// the first key of the first two and the first two of the third; four or more
// the first key of the first three and of the last. Empty for fewer than two
// characters or when a code is too short to give its keys.
std::u16string wubi_word_code(std::span<const std::u16string> full_codes);

}  // namespace zivaro
