#include "mainwindow/character_pages.h"

#include <algorithm>
#include <array>

namespace zivaro {
namespace {

using ToneLists = std::array<std::vector<ToneCharacter>, kToneCount>;

// The size of slice `page` of `count` items cut into `pages` slices.
std::size_t slice_size(std::size_t count, std::size_t pages, std::size_t page)
{
    return count / pages + (page < count % pages ? 1 : 0);
}

std::size_t fullest_page(const ToneLists& tones, std::size_t pages)
{
    std::size_t fullest = 0;
    for (std::size_t page = 0; page < pages; ++page) {
        std::size_t size = 0;
        for (const auto& list : tones) size += slice_size(list.size(), pages, page);
        fullest = std::max(fullest, size);
    }
    return fullest;
}

}  // namespace

std::vector<std::vector<ToneCharacter>> character_pages(const std::vector<ToneCharacter>& characters,
                                                        std::size_t capacity)
{
    ToneLists tones;
    for (const ToneCharacter& c : characters) {
        tones.at(static_cast<std::size_t>(std::clamp(c.tone, 1, kToneCount) - 1)).push_back(c);
    }
    std::size_t pages =
        std::max<std::size_t>(1, (characters.size() + capacity - 1) / std::max<std::size_t>(1, capacity));
    while (capacity > 0 && fullest_page(tones, pages) > capacity) ++pages;

    std::vector<std::vector<ToneCharacter>> result(pages);
    for (const auto& list : tones) {
        std::size_t from = 0;
        for (std::size_t page = 0; page < pages; ++page) {
            const std::size_t size = slice_size(list.size(), pages, page);
            result[page].insert(result[page].end(), list.begin() + static_cast<std::ptrdiff_t>(from),
                                list.begin() + static_cast<std::ptrdiff_t>(from + size));
            from += size;
        }
    }
    return result;
}

}  // namespace zivaro
