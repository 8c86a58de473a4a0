#pragma once

#include <cstdint>

// The layout of the compiled pinyin data (img/pinyin.bin): a header, then
// arrays at the offsets it gives, all little-endian and aligned to four bytes.
// Only PinyinData reads it and only PinyinDataBuilder writes it.
namespace zivaro::pinyin_data_format {

inline constexpr char kMagic[8] = {'Z', 'V', 'P', 'I', 'N', 'Y', 'I', 'N'};
inline constexpr std::uint32_t kVersion = 1;
inline constexpr std::uint32_t kUnitCount = 0x10000;  // every BMP code unit
inline constexpr std::uint32_t kFreeSlot = 0xFFFFFFFF;

struct Header {
    char magic[8];
    std::uint32_t version;
    std::uint32_t file_size;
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
    // code c at t = base[s] + c when check[t] == s; code 0 marks the end of a
    // word, whose slot holds -(word + 1) as its base. The root is slot 0.
    std::uint32_t alphabet;  // u16[kUnitCount]: a character's code, 0 for none
    std::uint32_t node_count;
    std::uint32_t base;   // i32[node_count]
    std::uint32_t check;  // u32[node_count], kFreeSlot where unused
    // A word's readings, one per character.
    std::uint32_t word_count;
    std::uint32_t word_reading_starts;  // u32[word_count + 1]
    std::uint32_t word_reading_ids;     // u16[word_reading_total]
    std::uint32_t word_reading_total;
    std::uint32_t longest_word;  // in characters
    // A filter of the pairs of characters that begin a word: for each, both
    // bits pair_filter_bits(first, second) are set. Most pairs of running
    // text begin none, and the filter is small enough to stay in the cache
    // where the trie would not; with two bits a pair, not one in a hundred
    // that begins no word passes it.
    std::uint32_t pair_filter;  // u64[kPairFilterWords]
};

inline constexpr std::uint32_t kPairFilterBits = 1u << 21;
inline constexpr std::uint32_t kPairFilterWords = kPairFilterBits / 64;

struct PairFilterBits {
    std::uint32_t first;
    std::uint32_t second;
};

constexpr PairFilterBits pair_filter_bits(char16_t first, char16_t second)
{
    const std::uint32_t pair = static_cast<std::uint32_t>(first) << 16 | second;
    return {(pair * 0x9E3779B1u) >> (32 - 21), (pair * 0x85EBCA77u) >> (32 - 21)};
}

}  // namespace zivaro::pinyin_data_format
