#pragma once

#include <cstddef>
#include <vector>

#include "dictionary/pinyin_table.h"

namespace zivaro {

// Splits a syllable's characters, listed tone by tone, into pages of at most
// `capacity`, as few as can hold them. Each page holds a slice of every tone,
// in tone order, so that the first page shows the first characters of each
// tone, not only those of the first tones; slices of one tone differ in size
// by one at most.
std::vector<std::vector<ToneCharacter>> character_pages(const std::vector<ToneCharacter>& characters,
                                                        std::size_t capacity);

}  // namespace zivaro
