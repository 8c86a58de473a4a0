#pragma once

#include <cstddef>
#include <string>

#include "dictionary/dictionary.h"

namespace zivaro::bench {

enum class SampleEncoding { Utf8, Gbk };

// A Chinese text of at least `size` bytes in `encoding`, made of the pinyin dictionary's
// characters and weighted like running text: mostly GB2312 level-1 characters,
// some level-2 and rarer ones, punctuation, a few digits and a line break every
// few dozen characters. The same size always gives the same text.
std::string sample_text(const Dictionary& dictionary, std::size_t size, SampleEncoding encoding);

}  // namespace zivaro::bench
