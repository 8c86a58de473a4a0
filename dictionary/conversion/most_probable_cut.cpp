/*
 * Finds the cheapest cut by working from the end of the text to its start: cost_[k] holds the
 * least cost from k to the end, and choice_[k] holds the length of the segment taken at k. A
 * surrogate pair counts as one character. Both buffers only grow, so they are reused across calls.
 */
#include "dictionary/conversion/most_probable_cut.h"

#include "dictionary/utf16.h"

namespace zivaro {

std::span<const std::uint8_t> MostProbableCut::cut(std::u16string_view text, const WordsAt* words_at,
                                                   const FoundWord* found)
{
    const std::size_t size = text.size();
    if (cost_.size() < size + 1) {
        cost_.resize(size + 1);
        choice_.resize(size + 1);
    }
    cost_[size] = 0;
    // Working backwards means cost_[k + length] is already known for every segment that starts at
    // k.
    for (std::size_t k = size; k-- > 0;) {
        if (k > 0 && utf16::is_low_surrogate(text[k]) && utf16::is_high_surrogate(text[k - 1])) {
            continue;  // the second half of a pair, never a segment's start
        }
        const std::size_t units =
            k + 1 < size && utf16::is_high_surrogate(text[k]) && utf16::is_low_surrogate(text[k + 1]) ? 2 : 1;
        // A pair's character cost is looked up on its high surrogate.
        std::uint32_t best = cost_[k + units] + data_.character_cost(text[k]);
        std::size_t chosen = units;
        const FoundWord* words = found + words_at[k].first;
        for (const FoundWord& word : std::span(words, words_at[k].count)) {
            if (k + word.length > size) break;  // the longer ones end beyond the stretch too
            const std::uint32_t cost = cost_[k + word.length] + word.cost;
            // With <=, a later and so longer word wins a tie: with a single character at 5 plus a
            // rest of 3, a word totalling 8 is chosen.
            if (cost <= best) {
                best = cost;
                chosen = word.length;
            }
        }
        cost_[k] = best;
        choice_[k] = static_cast<std::uint8_t>(chosen);
    }
    return {choice_.data(), size};
}

}  // namespace zivaro
