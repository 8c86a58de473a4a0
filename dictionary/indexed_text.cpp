#include "indexed_text.h"

#include <algorithm>

namespace zivaro {

IndexedText::IndexedText(std::u16string text) : text_(std::move(text)), starts_(0x10001, 0)
{
    // Counting sort of the positions by code unit: one pass to count, one to place.
    for (char16_t unit : text_) ++starts_[static_cast<std::size_t>(unit) + 1];
    for (std::size_t u = 1; u < starts_.size(); ++u) starts_[u] += starts_[u - 1];
    positions_.resize(text_.size());
    std::vector<std::uint32_t> next(starts_.begin(), starts_.end() - 1);
    for (std::size_t pos = 0; pos < text_.size(); ++pos) {
        positions_[next[text_[pos]]++] = static_cast<std::uint32_t>(pos);
    }
}

std::span<const std::uint32_t> IndexedText::positions_of(char16_t unit) const
{
    if (starts_.empty()) return {};
    return {positions_.data() + starts_[unit], positions_.data() + starts_[static_cast<std::size_t>(unit) + 1]};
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
