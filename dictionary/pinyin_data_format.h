#pragma once

#include <array>
#include <bit>
#include <cstdint>

// The layout of the compiled pinyin data (img/pinyin.bin): a header, then
// arrays at the offsets it gives, all little-endian and aligned to four bytes.
// Only PinyinData reads it and only PinyinDataBuilder writes it.
namespace zivaro::pinyin_data_format {

inline constexpr char kMagic[8] = {'Z', 'V', 'P', 'I', 'N', 'Y', 'I', 'N'};
inline constexpr std::uint32_t kVersion = 5;
inline constexpr std::uint32_t kUnitCount = 0x10000;  // every BMP code unit
inline constexpr std::uint32_t kFreeSlot = 0xFFFFFFFF;

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t file_size;
    std::uint64_t checksum;  // of every byte after it (binary_layout::checksum)
    // Readings ("zhong1"): reading i is the text from offset i to offset i + 1.
    std::uint32_t reading_count;
    std::uint32_t reading_offsets;  // u32[reading_count + 1]
    std::uint32_t reading_text;     // ASCII
    std::uint32_t reading_text_size;
    // A character's readings, most used first: for each code unit a u32 of
    // (first << 4) | count into the reading ids.
    std::uint32_t rank_index;  // u32[kUnitCount]
    std::uint32_t rank_ids;    // u16[rank_id_count]
    std::uint32_t rank_id_count;
    // Words: a double-array trie over character codes. Node s has the child of
    // code c at t = trie[s].base + c when trie[t].check, less the flag
    // kWordEnds, is s. The flag marks the nodes a word ends at, so that the
    // search for words reads no other slot. Such a node with no children
    // holds -(word + 1) as its base; one with children has a child of code 0
    // holding -(word + 1) as its base. The root is slot 0. A slot's base and
    // check lie side by side, so that a step down the trie reads memory once.
    std::uint32_t alphabet;  // u16[kUnitCount]: a character's code, 0 for none
    std::uint32_t node_count;
    std::uint32_t trie;  // TrieSlot[node_count]
    // A word's readings, one per character.
    std::uint32_t word_count;
    std::uint32_t word_reading_starts;  // u32[word_count + 1]
    std::uint32_t word_reading_ids;     // u16[word_reading_total]
    std::uint32_t word_reading_total;
    std::uint32_t longest_word;  // in characters
    // A filter of the pairs of characters that begin a word: for each, the
    // bits pair_filter_bits(first, second) are set, all in one word so that a
    // test reads memory once. Most pairs of running text begin none, and the
    // filter is small enough to stay in the cache where the trie would not;
    // with four bits a pair, about one in three hundred pairs that begin no
    // word passes it.
    std::uint32_t pair_filter;  // u64[kPairFilterWords]
    // What a segment costs when a line is cut into its most probable words:
    // kCostScale * ln(total uses / uses of the word or character).
    std::uint32_t word_costs;       // u16[word_count]
    std::uint32_t character_costs;  // u16[kUnitCount]
    // The reading a character in no word takes in running text where it is
    // not its most used one; kNoTextReading elsewhere.
    std::uint32_t text_readings;  // u16[kUnitCount]
    // The words' readings that begin a word of a proper noun (陕西, 北京 +
    // 大学), which pinyin written as text capitalises: bit i of the array is
    // set for word_reading_ids[i].
    std::uint32_t word_capitals;  // u64[word_capital_words(word_reading_total)]
};

constexpr std::uint32_t word_capital_words(std::uint32_t word_reading_total)
{
    return (word_reading_total + 63) / 64;
}

struct TrieSlot {
    std::int32_t base;
    std::uint32_t check;  // kFreeSlot where unused
};

inline constexpr std::uint32_t kWordEnds = 0x80000000;

inline constexpr double kCostScale = 256;
inline constexpr std::uint16_t kNoTextReading = 0xFFFF;

inline constexpr std::uint32_t kPairFilterWords = 1u << 15;

// The patterns of four bits a pair sets in its word of the filter, drawn
// once, so that a test takes its mask from a small table instead of
// computing four bits.
inline constexpr std::array<std::uint64_t, 1024> kPairFilterPatterns = [] {
    std::array<std::uint64_t, 1024> patterns{};
    std::uint64_t state = 0x9E3779B97F4A7C15u;
    for (std::uint64_t& pattern : patterns) {
        while (std::popcount(pattern) < 4) {
            state = state * 6364136223846793005u + 1442695040888963407u;
            pattern |= std::uint64_t{1} << (state >> 58);
        }
    }
    return patterns;
}();

struct PairFilterBits {
    std::uint32_t word;
    std::uint64_t mask;
};

constexpr PairFilterBits pair_filter_bits(char16_t first, char16_t second)
{
    const std::uint32_t pair = static_cast<std::uint32_t>(first) << 16 | second;
    return {(pair * 0x9E3779B1u) >> (32 - 15), kPairFilterPatterns[(pair * 0x85EBCA77u) >> (32 - 10)]};
}

}  // namespace zivaro::pinyin_data_format
