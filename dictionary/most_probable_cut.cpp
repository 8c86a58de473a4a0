#include "dictionary/most_probable_cut.h"

#include <bit>

#include "dictionary/utf16.h"

namespace zivaro {

std::span<const std::uint8_t> MostProbableCut::cut(std::u16string_view text, const std::uint32_t* word_ends)
{
    const std::size_t size = text.size();
    if (cost_.size() < size + 1) {
        cost_.resize(size + 1);
        choice_.resize(size + 1);
    }
    cost_[size] = 0;
    for (std::size_t k = size; k-- > 0;) {
        if (k > 0 && utf16::is_low_surrogate(text[k]) && utf16::is_high_surrogate(text[k - 1])) {
            continue;  // the second half of a pair, never a segment's start
        }
        const std::size_t units =
            k + 1 < size && utf16::is_high_surrogate(text[k]) && utf16::is_low_surrogate(text[k + 1]) ? 2 : 1;
        std::uint32_t best = cost_[k + units] + data_.character_cost(text[k]);
        std::size_t chosen = units;
        for (std::uint32_t ends = word_ends[k]; ends != 0; ends &= ends - 1) {
            const auto length = static_cast<std::size_t>(std::countr_zero(ends));
            if (k + length > size) break;  // the longer ones end beyond the stretch too
            const auto word = data_.word_of(text.substr(k, length));
            if (!word) continue;
            const std::uint32_t cost = cost_[k + length] + data_.word_cost(*word);
            if (cost <= best) {
                best = cost;
                chosen = length;
            }
        }
        cost_[k] = best;
        choice_[k] = static_cast<std::uint8_t>(chosen);
    }
    return {choice_.data(), size};
}

}  // namespace zivaro
