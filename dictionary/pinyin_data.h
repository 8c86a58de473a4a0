#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/binary_layout.h"
#include "dictionary/pinyin_data_format.h"

namespace zivaro {

// The compiled pinyin data: every reading of a character ranked by use, and
// the words of the phrase table with their readings. Read whole into memory
// rather than mapped: a mapped file that another program rewrites or cuts
// short (an update, the generator) would bring the running program down. A file
// that is damaged in any way is refused as a whole; an empty PinyinData knows
// no character and no word.
class PinyinData {
public:
    // Far more than the data of every GBK character and of any phrase table
    // could take; a larger file is not ours and is not read.
    static constexpr std::uintmax_t kLargestPinyinData = std::uintmax_t{64} << 20;

    using ReadingId = std::uint16_t;
    static constexpr ReadingId kNoReading = 0xFFFF;

    PinyinData() = default;

    // Reads the file; on failure, or when it is not whole compiled data of a
    // version we read or was damaged since it was written (its checksum does
    // not match), answers why and stays empty. Anything but a regular
    // file, or one larger than kLargestPinyinData, is refused unread.
    std::optional<std::string> open(const std::filesystem::path& path);

    // Takes compiled data made in memory; false when it is not whole.
    bool adopt(std::string bytes);

    bool empty() const { return header_ == nullptr; }

    // The numeric reading ("zhong1") of an id below reading_count().
    std::string_view reading(ReadingId id) const;
    std::size_t reading_count() const;
    // The id of a numeric reading, or kNoReading.
    ReadingId reading_id(std::string_view reading) const;

    // A character's readings, most used first; empty for one we hold none for.
    std::span<const ReadingId> ranked_readings(char16_t character) const;

    // Calls found(length, word) for every word that `text` begins with,
    // shortest first; lengths count code units, every character of a word
    // being one. The walk finds each word's id on its way, so that a caller
    // never needs a second walk (word_of) for a word it found.
    template <class Found>
    void for_each_word_at(std::u16string_view text, Found&& found) const;
    // The same, for a text whose first two units passed may_begin_word: a
    // caller that tested them already spares the second test.
    template <class Found>
    void for_each_word_past_filter(std::u16string_view text, Found&& found) const;

    // False when no word begins with this pair of characters; true when one
    // may. A quick first test, before the search for words.
    bool may_begin_word(char16_t first, char16_t second) const
    {
        const auto [word, mask] = pinyin_data_format::pair_filter_bits(first, second);
        return node_count_ != 0 && (pair_filter_[word] & mask) == mask;
    }

    // The word that `text` is exactly, if it is one.
    std::optional<std::uint32_t> word_of(std::u16string_view text) const;

    // Every word of the phrase table with its id, in no particular order.
    struct Word {
        std::u16string text;
        std::uint32_t id;
    };
    std::vector<Word> words() const;

    // A word's readings, one per character; empty for a damaged entry.
    std::span<const ReadingId> word_readings(std::uint32_t word) const;

    // Which of a word's first 32 characters begin a word of a proper noun:
    // bit k for the k-th (北京大学: bits 0 and 2). A segment of the
    // conversion is never longer.
    std::uint32_t word_capitals(std::uint32_t word) const;

    std::size_t longest_word() const { return longest_word_; }

    // What a word of the phrase table, or a character standing alone, costs
    // in the cut of a line into its most probable words: the less used, the
    // more. Characters of no table cost the most.
    std::uint16_t word_cost(std::uint32_t word) const { return word < word_count_ ? word_costs_[word] : 0xFFFF; }
    std::uint16_t character_cost(char16_t character) const { return empty() ? 0xFFFF : character_costs_[character]; }

    // The reading a character in no word takes in running text, where it is
    // not its most used one alone (the first of ranked_readings); else
    // kNoReading.
    ReadingId text_reading(char16_t character) const { return empty() ? kNoReading : text_readings_[character]; }

private:
    binary_layout::Seal attach(std::unique_ptr<const std::string> bytes);
    std::uint32_t child(std::uint32_t node, char16_t unit) const;
    bool word_ends_at(std::uint32_t node) const;
    std::optional<std::uint32_t> word_ending_at(std::uint32_t node) const;

    std::unique_ptr<const std::string> bytes_;  // held apart, so that its bytes stay put when this moves
    const pinyin_data_format::Header* header_ = nullptr;
    const std::uint32_t* reading_offsets_ = nullptr;
    const char* reading_text_ = nullptr;
    const std::uint32_t* rank_index_ = nullptr;
    const ReadingId* rank_ids_ = nullptr;
    const std::uint16_t* alphabet_ = nullptr;
    const pinyin_data_format::TrieSlot* trie_ = nullptr;
    const std::uint32_t* word_reading_starts_ = nullptr;
    const ReadingId* word_reading_ids_ = nullptr;
    const std::uint64_t* pair_filter_ = nullptr;
    const std::uint16_t* word_costs_ = nullptr;
    const std::uint16_t* character_costs_ = nullptr;
    const ReadingId* text_readings_ = nullptr;
    const std::uint64_t* word_capitals_ = nullptr;
    std::uint32_t reading_count_ = 0;
    std::uint32_t rank_id_count_ = 0;
    std::uint32_t node_count_ = 0;
    std::uint32_t word_count_ = 0;
    std::uint32_t word_reading_total_ = 0;
    std::size_t longest_word_ = 0;
    // Checked once at load, so that words are not checked one by one as
    // they are read; a file with unknown ids still has them checked per word.
    bool every_word_reading_known_ = false;
};

// A reading with its tone marked ("zhōng"); empty for an unknown id.
std::u16string marked_reading(const PinyinData& data, PinyinData::ReadingId id);

// The slot past the last one: no node or word is there.
inline constexpr std::uint32_t kNoSlot = 0xFFFFFFFF;

inline std::uint32_t PinyinData::child(std::uint32_t node, char16_t unit) const
{
    const std::uint16_t code = alphabet_[unit];
    const std::int32_t base = trie_[node].base;
    if (code == 0 || base <= 0) return kNoSlot;
    const std::int64_t slot = static_cast<std::int64_t>(base) + code;
    if (slot >= node_count_ || (trie_[slot].check & ~pinyin_data_format::kWordEnds) != node) return kNoSlot;
    return static_cast<std::uint32_t>(slot);
}

inline bool PinyinData::word_ends_at(std::uint32_t node) const
{
    return (trie_[node].check & pinyin_data_format::kWordEnds) != 0;
}

// The word a node ends, held in its own slot when it has no children, else in
// its child of code 0.
inline std::optional<std::uint32_t> PinyinData::word_ending_at(std::uint32_t node) const
{
    if (!word_ends_at(node)) return std::nullopt;
    std::int32_t word = trie_[node].base;
    if (word > 0) {
        const auto end = static_cast<std::uint32_t>(word);
        if (end >= node_count_ || (trie_[end].check & ~pinyin_data_format::kWordEnds) != node) return std::nullopt;
        word = trie_[end].base;
    }
    if (word >= 0 || static_cast<std::uint32_t>(-(word + 1)) >= word_count_) return std::nullopt;
    return static_cast<std::uint32_t>(-(word + 1));
}

// Inline: the conversion by words asks it for every word it writes.
inline std::span<const PinyinData::ReadingId> PinyinData::word_readings(std::uint32_t word) const
{
    if (word >= word_count_) return {};
    const std::uint32_t first = word_reading_starts_[word];
    const std::uint32_t end = word_reading_starts_[word + 1];
    if (first > end || end > word_reading_total_) return {};
    const std::span<const ReadingId> readings(word_reading_ids_ + first, end - first);
    if (every_word_reading_known_) return readings;
    for (ReadingId id : readings) {
        if (id >= reading_count_) return {};
    }
    return readings;
}

inline std::uint32_t PinyinData::word_capitals(std::uint32_t word) const
{
    if (word >= word_count_) return 0;
    const std::uint32_t first = word_reading_starts_[word];
    const std::uint32_t end = word_reading_starts_[word + 1];
    if (first >= end || end > word_reading_total_) return 0;
    const std::uint32_t length = std::min<std::uint32_t>(end - first, 32);
    const std::uint32_t shift = first % 64;
    std::uint64_t bits = word_capitals_[first / 64] >> shift;
    if (shift + length > 64) bits |= word_capitals_[first / 64 + 1] << (64 - shift);
    return static_cast<std::uint32_t>(bits) & static_cast<std::uint32_t>((std::uint64_t{1} << length) - 1);
}

template <class Found>
void PinyinData::for_each_word_at(std::u16string_view text, Found&& found) const
{
    if (text.size() < 2 || !may_begin_word(text[0], text[1])) return;
    for_each_word_past_filter(text, std::forward<Found>(found));
}

template <class Found>
void PinyinData::for_each_word_past_filter(std::u16string_view text, Found&& found) const
{
    std::uint32_t node = 0;
    const std::size_t longest = std::min(text.size(), longest_word_);
    for (std::size_t length = 1; length <= longest; ++length) {
        node = child(node, text[length - 1]);
        if (node == kNoSlot) return;
        if (length < 2) continue;
        if (const auto word = word_ending_at(node)) found(length, *word);
    }
}

}  // namespace zivaro
