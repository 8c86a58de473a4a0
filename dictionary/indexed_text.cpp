#include "indexed_text.h"

#include <algorithm>

namespace zivaro {

namespace {

// One stable counting-sort pass of `from` into `to` by one byte of the code unit
// at each position; returns where each byte value's run begins.
std::vector<std::uint32_t> sort_by_byte(const std::u16string& text, const std::vector<std::uint32_t>& from,
                                        std::vector<std::uint32_t>& to, int shift)
{
    std::vector<std::uint32_t> starts(257, 0);
    for (std::uint32_t pos : from) ++starts[((text[pos] >> shift) & 0xFF) + 1];
    for (std::size_t b = 1; b < starts.size(); ++b) starts[b] += starts[b - 1];
    std::vector<std::uint32_t> next(starts.begin(), starts.end() - 1);
    for (std::uint32_t pos : from) to[next[(text[pos] >> shift) & 0xFF]++] = pos;
    return starts;
}

}  // namespace

IndexedText::IndexedText(std::u16string text) : text_(std::move(text))
{
    // Radix sort of the positions by code unit, low byte then high byte: linear
    // in the text's length, and small for small texts.
    std::vector<std::uint32_t> in_order(text_.size());
    for (std::size_t pos = 0; pos < text_.size(); ++pos) in_order[pos] = static_cast<std::uint32_t>(pos);
    std::vector<std::uint32_t> by_low(text_.size());
    sort_by_byte(text_, in_order, by_low, 0);
    positions_.resize(text_.size());
    bucket_starts_ = sort_by_byte(text_, by_low, positions_, 8);
}

std::span<const std::uint32_t> IndexedText::positions_of(char16_t unit) const
{
    if (bucket_starts_.empty()) return {};
    const std::uint32_t* first = positions_.data() + bucket_starts_[unit >> 8];
    const std::uint32_t* last = positions_.data() + bucket_starts_[(unit >> 8) + 1];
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
