#include "indexed_text.h"

#include <algorithm>
#include <array>

namespace zivaro {

namespace {

using Histogram = std::array<std::uint32_t, 257>;

// Turns counts (at index byte + 1) into the start of each byte's run.
void accumulate(Histogram& h)
{
    for (std::size_t b = 1; b < h.size(); ++b) h[b] += h[b - 1];
}

}  // namespace

IndexedText::IndexedText(std::u16string text) : text_(std::move(text))
{
    // Radix sort of the positions by code unit, low byte then high byte: two
    // linear passes and no table that grows with the alphabet. The buffers are
    // left uninitialised because every slot is written before it is read.
    const std::size_t n = text_.size();
    Histogram low{};
    Histogram high{};
    for (char16_t unit : text_) {
        ++low[(unit & 0xFF) + 1];
        ++high[(unit >> 8) + 1];
    }
    accumulate(low);
    accumulate(high);
    bucket_starts_.assign(high.begin(), high.end());

    const auto by_low = std::make_unique_for_overwrite<std::uint32_t[]>(n);
    for (std::size_t pos = 0; pos < n; ++pos) by_low[low[text_[pos] & 0xFF]++] = static_cast<std::uint32_t>(pos);
    positions_ = std::make_unique_for_overwrite<std::uint32_t[]>(n);
    for (std::size_t k = 0; k < n; ++k) {
        const std::uint32_t pos = by_low[k];
        positions_[high[text_[pos] >> 8]++] = pos;
    }
}

std::span<const std::uint32_t> IndexedText::positions_of(char16_t unit) const
{
    if (bucket_starts_.empty()) return {};
    const std::uint32_t* first = positions_.get() + bucket_starts_[unit >> 8];
    const std::uint32_t* last = positions_.get() + bucket_starts_[(unit >> 8) + 1];
    const std::uint32_t* begin =
        std::lower_bound(first, last, unit, [this](std::uint32_t pos, char16_t u) { return text_[pos] < u; });
    const std::uint32_t* end =
        std::upper_bound(begin, last, unit, [this](char16_t u, std::uint32_t pos) { return u < text_[pos]; });
    return {begin, end};
}

std::optional<std::size_t> IndexedText::find(std::u16string_view needle, std::size_t from) const
{
    if (needle.empty()) return std::nullopt;
    const auto candidates = positions_of(needle[0]);
    auto it = std::lower_bound(candidates.begin(), candidates.end(), from);
    for (; it != candidates.end(); ++it) {
        const std::size_t pos = *it;
        if (pos + needle.size() > text_.size()) break;
        if (std::u16string_view(text_).substr(pos, needle.size()) == needle) return pos;
    }
    return std::nullopt;
}

std::optional<std::size_t> IndexedText::last_before(char16_t unit, std::size_t pos) const
{
    const auto candidates = positions_of(unit);
    auto it = std::lower_bound(candidates.begin(), candidates.end(), pos);
    if (it == candidates.begin()) return std::nullopt;
    return *std::prev(it);
}

std::optional<std::size_t> IndexedText::first_from(char16_t unit, std::size_t pos) const
{
    const auto candidates = positions_of(unit);
    auto it = std::lower_bound(candidates.begin(), candidates.end(), pos);
    if (it == candidates.end()) return std::nullopt;
    return *it;
}

}  // namespace zivaro
