#include "dictionary/indexed_text.h"

#include <algorithm>

namespace zivaro {

namespace {

// Below this length sorting the positions is cheaper than a counting table
// over all 65536 code units.
constexpr std::size_t kCountingSortFrom = 1 << 14;

}  // namespace

IndexedText::IndexedText(std::u16string text) : text_(std::move(text))
{
    // The positions sorted by code unit, then by position. Only the start of
    // each high byte's run is kept (257 numbers), so a small text costs little;
    // positions within a run are found by binary search. The positions buffer
    // is left uninitialised: every slot is written once.
    const std::size_t n = text_.size();
    positions_ = std::make_unique_for_overwrite<std::uint32_t[]>(n);
    bucket_starts_.assign(257, 0);
    if (n < kCountingSortFrom) {
        for (std::size_t pos = 0; pos < n; ++pos) positions_[pos] = static_cast<std::uint32_t>(pos);
        std::stable_sort(positions_.get(), positions_.get() + n,
                         [this](std::uint32_t a, std::uint32_t b) { return text_[a] < text_[b]; });
        for (char16_t unit : text_) ++bucket_starts_[(unit >> 8) + 1];
        for (std::size_t high = 1; high <= 256; ++high) bucket_starts_[high] += bucket_starts_[high - 1];
        return;
    }
    // One pass to count, one to place.
    std::vector<std::uint32_t> next(0x10001, 0);
    for (char16_t unit : text_) ++next[static_cast<std::size_t>(unit) + 1];
    for (std::size_t u = 1; u < next.size(); ++u) next[u] += next[u - 1];
    for (std::size_t high = 0; high <= 256; ++high) bucket_starts_[high] = next[high << 8];
    for (std::size_t pos = 0; pos < n; ++pos) positions_[next[text_[pos]]++] = static_cast<std::uint32_t>(pos);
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
