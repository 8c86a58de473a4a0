#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/pinyin_data.h"
#include "dictionary/wubi_table.h"

namespace zivaro {

// Which characters and words a Wubi code types, in one layout: every code of
// every character of the table, and the word code of every word of the phrase
// table whose characters it codes. Built whole, once, as a Wubi typist's
// questions come from any code.
class WubiCodeIndex {
public:
    WubiCodeIndex(const WubiTable& table, const PinyinData& words);

    // What `code` types, most used first by the counts of the pinyin data;
    // of two equally used, the character before the word, then the table's
    // order. Empty for a code that types nothing or is no Wubi code.
    std::vector<std::u16string> texts_of(std::u16string_view code) const;

private:
    struct Entry {
        std::uint32_t code;   // packed: five bits a key
        std::uint16_t cost;   // the less used, the more
        std::uint32_t order;  // characters in the table's order, then the words
        std::u16string text;
    };
    void add(std::u16string_view code, std::uint16_t cost, std::u16string text);

    std::vector<Entry> entries_;  // by code, then most used first
};

}  // namespace zivaro
