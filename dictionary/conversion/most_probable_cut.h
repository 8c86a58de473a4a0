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
    // A word that starts at a position of the text, as the search for words
    // found it: its id, its length in units and its cost.
    struct FoundWord {
        std::uint32_t word;
        std::uint16_t length;
        std::uint16_t cost;
    };

    // The words that start at a position: found[first, first + count),
    // shortest first.
    struct WordsAt {
        std::uint32_t first;
        std::uint32_t count;
    };

    explicit MostProbableCut(const PinyinData& data) : data_(data) {}

    // `words_at[k]` gives the words that start at text[k] among `found`; it
    // is read only at positions a segment may start at. Answers, for each
    // position of the text, the length in units of the segment the cut starts
    // there; only the positions the cut reaches from 0 mean anything.
    std::span<const std::uint8_t> cut(std::u16string_view text, const WordsAt* words_at, const FoundWord* found);

private:
    const PinyinData& data_;
    std::vector<std::uint32_t> cost_;   // the least cost from each position to the end
    std::vector<std::uint8_t> choice_;  // and the first segment's length there
};

}  // namespace zivaro
