#pragma once

#include <cstddef>
#include <string>

#include "dictionary.h"

namespace zivaro::bench {

// A Chinese text of about `size` UTF-8 bytes made of the pinyin dictionary's
// characters and weighted like running text: mostly GB2312 level-1 characters,
// some level-2 and rarer ones, punctuation, a few digits and a line break every
// few dozen characters. The same size always gives the same text.
std::string sample_text(const Dictionary& dictionary, std::size_t size);

}  // namespace zivaro::bench
