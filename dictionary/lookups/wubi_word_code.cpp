#include "dictionary/lookups/wubi_word_code.h"

#include <algorithm>
#include <cstddef>

namespace zivaro {

std::u16string full_wubi_code(const std::vector<std::u16string>& codes)
{
    const auto longest = std::max_element(codes.begin(), codes.end(),
                                          [](const auto& a, const auto& b) { return a.size() < b.size(); });
    return longest == codes.end() ? std::u16string() : *longest;
}

std::u16string wubi_word_code(std::span<const std::u16string> full_codes)
{
    const std::size_t n = full_codes.size();
    // How many keys each character gives, by its place in the word.
    const auto keys_of = [n](std::size_t place) -> std::size_t {
        if (n == 2) return 2;
        if (n == 3) return place == 2 ? 2 : 1;
        return place < 3 || place == n - 1 ? 1 : 0;
    };
    if (n < 2) return {};
    std::u16string code;
    for (std::size_t place = 0; place < n; ++place) {
        const std::size_t keys = keys_of(place);
        if (full_codes[place].size() < keys) return {};
        code += full_codes[place].substr(0, keys);
    }
    return code;
}

}  // namespace zivaro
