#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/source_tables.h"

// How readings and characters are ordered by use, from the counts of running
// text in reading-frequencies.tsv.
namespace zivaro::sources {

class ReadingRanks {
public:
    ReadingRanks(const std::vector<CharacterLine>& pinyin, std::map<char16_t, ReadingCounts> counts);

    // A character's readings as pinyin.tsv lists them, most counted first;
    // uncounted ones after, in the table's order. Counted readings the table
    // does not list for the character are left out.
    const std::vector<std::string>& ranked(char16_t character) const;

    // The order of characters within one reading's line of the browser: those
    // whose most used reading it is first, then GB2312 characters before the
    // rest, then by how often they were counted with this reading and in all,
    // then common before rare (GB2312 level 1, level 2, the rest) and in code
    // order.
    bool comes_before(const std::string& reading, char16_t a, char16_t b) const;

private:
    std::uint32_t count(char16_t character, const std::string& reading) const;
    std::uint32_t total(char16_t character) const;

    std::map<char16_t, ReadingCounts> counts_;
    std::map<char16_t, std::vector<std::string>> ranked_;
};

}  // namespace zivaro::sources
