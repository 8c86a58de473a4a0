#include "data/reading_ranks.h"

#include <algorithm>
#include <tuple>

#include "dictionary/cp936.h"

namespace zivaro::sources {
namespace {

std::uint16_t gbk_code(char16_t c)
{
    const auto e = cp936::encode(c);
    return static_cast<std::uint16_t>(e.bytes[0] << 8 | e.bytes[1]);
}

bool in_gb2312(char16_t c)
{
    const unsigned code = gbk_code(c);
    return (code >> 8) >= 0xA1 && (code & 0xFF) >= 0xA1;
}

// GB2312 level 1 (lead bytes B0-D7), then level 2 (D8-F7), then all others.
int commonness_group(char16_t c)
{
    const unsigned lead = gbk_code(c) >> 8;
    if (in_gb2312(c) && lead >= 0xB0 && lead <= 0xD7) return 0;
    if (in_gb2312(c) && lead >= 0xD8 && lead <= 0xF7) return 1;
    return 2;
}

}  // namespace

ReadingRanks::ReadingRanks(const std::vector<CharacterLine>& pinyin, std::map<char16_t, ReadingCounts> counts)
    : counts_(std::move(counts))
{
    for (const CharacterLine& line : pinyin) {
        std::vector<std::string> readings = line.values;
        std::stable_sort(readings.begin(), readings.end(), [&](const std::string& a, const std::string& b) {
            return count(line.character, a) > count(line.character, b);
        });
        ranked_[line.character] = std::move(readings);
    }
}

const std::vector<std::string>& ReadingRanks::ranked(char16_t character) const
{
    static const std::vector<std::string> none;
    const auto found = ranked_.find(character);
    return found == ranked_.end() ? none : found->second;
}

std::uint32_t ReadingRanks::count(char16_t character, const std::string& reading) const
{
    const auto found = counts_.find(character);
    if (found == counts_.end()) return 0;
    for (const auto& [counted, times] : found->second) {
        if (counted == reading) return times;
    }
    return 0;
}

std::uint32_t ReadingRanks::total(char16_t character) const
{
    const auto found = counts_.find(character);
    std::uint32_t sum = 0;
    if (found != counts_.end()) {
        for (const auto& [counted, times] : found->second) sum += times;
    }
    return sum;
}

bool ReadingRanks::comes_before(const std::string& reading, char16_t a, char16_t b) const
{
    const auto key = [&](char16_t c) {
        const std::vector<std::string>& readings = ranked(c);
        const bool most_used_here = !readings.empty() && readings.front() == reading;
        // Larger is earlier for the counts, so they enter negated.
        return std::make_tuple(!most_used_here, !in_gb2312(c), -static_cast<std::int64_t>(count(c, reading)),
                               -static_cast<std::int64_t>(total(c)), commonness_group(c), gbk_code(c));
    };
    return key(a) < key(b);
}

}  // namespace zivaro::sources
