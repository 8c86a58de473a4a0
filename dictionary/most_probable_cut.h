#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "dictionary/pinyin_data.h"

namespace zivaro {

// Cuts a stretch of text into its most probable segments: words of the
// phrase table and single characters, each costing what the data says (the
// less a word is used, the more), the cut of least total cost winning; where
// two cost the same, the longer first segment wins. A rare word thus loses to
// common ones around it (报告中的发言 is 中 + 的, not 中的 'hit the target').
class MostProbableCut {
public:
    explicit MostProbableCut(const PinyinData& data) : data_(data) {}

    // `word_ends[k]` has bit L set when a word of L units starts at text[k];
    // it is read only at positions a segment may start at. Answers, for each
    // position of the text, the length in units of the segment the cut starts
    // there; only the positions the cut reaches from 0 mean anything.
    std::span<const std::uint8_t> cut(std::u16string_view text, const std::uint32_t* word_ends);

private:
    const PinyinData& data_;
    std::vector<std::uint32_t> cost_;   // the least cost from each position to the end
    std::vector<std::uint8_t> choice_;  // and the first segment's length there
};

}  // namespace zivaro
