#include "dictionary/pinyin_data.h"

#include <bit>

#include "dictionary/binary_layout.h"
#include "dictionary/tone_marks.h"
#include "dictionary/whole_file.h"

namespace zivaro {

using namespace pinyin_data_format;

static_assert(std::endian::native == std::endian::little, "the compiled data is little-endian");
static_assert(kNoTextReading == PinyinData::kNoReading);

std::optional<std::string> PinyinData::open(const std::filesystem::path& path)
{
    *this = PinyinData();
    auto bytes = std::make_unique<std::string>();
    if (auto problem = read_whole_file(path, *bytes, kLargestPinyinData)) return problem;
    const binary_layout::Seal seal = attach(std::move(bytes));
    if (seal == binary_layout::Seal::Whole) return std::nullopt;
    *this = PinyinData();
    if (seal == binary_layout::Seal::Damaged) return std::string(binary_layout::kDamaged);
    return "it is not compiled pinyin data of version " + std::to_string(kVersion);
}

bool PinyinData::adopt(std::string bytes)
{
    *this = PinyinData();
    if (attach(std::make_unique<const std::string>(std::move(bytes))) == binary_layout::Seal::Whole) return true;
    *this = PinyinData();
    return false;
}

using binary_layout::array_at;
using binary_layout::fits;

// Checks everything a lookup relies on that is cheap to check at once: the
// header and the checksum, that every array lies in the file, and the small
// tables in full. The trie and the words are checked as they are used, for
// data made in memory.
binary_layout::Seal PinyinData::attach(std::unique_ptr<const std::string> owned)
{
    constexpr auto kForeign = binary_layout::Seal::Foreign;
    bytes_ = std::move(owned);
    const std::string_view bytes = *bytes_;
    if (reinterpret_cast<std::uintptr_t>(bytes.data()) % 8 != 0) return kForeign;
    if (const auto seal = binary_layout::seal_of<Header>(bytes, kMagic, kVersion); seal != binary_layout::Seal::Whole) {
        return seal;
    }
    const auto* h = reinterpret_cast<const Header*>(bytes.data());
    if (h->reading_count >= kNoReading || !fits<std::uint32_t>(bytes, h->reading_offsets, h->reading_count + 1ull) ||
        !fits<char>(bytes, h->reading_text, h->reading_text_size) ||
        !fits<std::uint32_t>(bytes, h->rank_index, kUnitCount) ||
        !fits<std::uint16_t>(bytes, h->rank_ids, h->rank_id_count) ||
        !fits<std::uint16_t>(bytes, h->alphabet, kUnitCount) || !fits<TrieSlot>(bytes, h->trie, h->node_count) ||
        !fits<std::uint32_t>(bytes, h->word_reading_starts, h->word_count + 1ull) ||
        !fits<std::uint16_t>(bytes, h->word_reading_ids, h->word_reading_total) ||
        !fits<std::uint64_t>(bytes, h->pair_filter, kPairFilterWords) ||
        !fits<std::uint16_t>(bytes, h->word_costs, h->word_count) ||
        !fits<std::uint16_t>(bytes, h->character_costs, kUnitCount) ||
        !fits<std::uint16_t>(bytes, h->text_readings, kUnitCount) ||
        !fits<std::uint64_t>(bytes, h->word_capitals, word_capital_words(h->word_reading_total)) ||
        h->node_count >= 0x7FFFFFFF) {
        return kForeign;
    }
    reading_offsets_ = array_at<std::uint32_t>(bytes, h->reading_offsets);
    for (std::uint32_t i = 0; i < h->reading_count; ++i) {
        if (reading_offsets_[i] > reading_offsets_[i + 1]) return kForeign;
    }
    if (reading_offsets_[h->reading_count] > h->reading_text_size) return kForeign;
    rank_ids_ = array_at<ReadingId>(bytes, h->rank_ids);
    for (std::uint32_t i = 0; i < h->rank_id_count; ++i) {
        if (rank_ids_[i] >= h->reading_count) return kForeign;
    }
    rank_index_ = array_at<std::uint32_t>(bytes, h->rank_index);
    for (std::uint32_t unit = 0; unit < kUnitCount; ++unit) {
        if ((rank_index_[unit] >> 4) + (rank_index_[unit] & 0xF) > h->rank_id_count) return kForeign;
    }
    const auto* text_readings = array_at<ReadingId>(bytes, h->text_readings);
    for (std::uint32_t unit = 0; unit < kUnitCount; ++unit) {
        if (text_readings[unit] != kNoReading && text_readings[unit] >= h->reading_count) return kForeign;
    }
    text_readings_ = text_readings;
    header_ = h;
    reading_text_ = array_at<char>(bytes, h->reading_text);
    alphabet_ = array_at<std::uint16_t>(bytes, h->alphabet);
    trie_ = array_at<TrieSlot>(bytes, h->trie);
    word_reading_starts_ = array_at<std::uint32_t>(bytes, h->word_reading_starts);
    word_reading_ids_ = array_at<ReadingId>(bytes, h->word_reading_ids);
    pair_filter_ = array_at<std::uint64_t>(bytes, h->pair_filter);
    word_costs_ = array_at<std::uint16_t>(bytes, h->word_costs);
    character_costs_ = array_at<std::uint16_t>(bytes, h->character_costs);
    word_capitals_ = array_at<std::uint64_t>(bytes, h->word_capitals);
    reading_count_ = h->reading_count;
    rank_id_count_ = h->rank_id_count;
    node_count_ = h->node_count;
    word_count_ = h->word_count;
    word_reading_total_ = h->word_reading_total;
    longest_word_ = h->longest_word;
    every_word_reading_known_ = std::all_of(word_reading_ids_, word_reading_ids_ + word_reading_total_,
                                            [this](ReadingId id) { return id < reading_count_; });
    return binary_layout::Seal::Whole;
}

std::size_t PinyinData::reading_count() const
{
    return reading_count_;
}

std::string_view PinyinData::reading(ReadingId id) const
{
    if (id >= reading_count_) return {};
    return std::string_view(reading_text_ + reading_offsets_[id], reading_offsets_[id + 1] - reading_offsets_[id]);
}

PinyinData::ReadingId PinyinData::reading_id(std::string_view text) const
{
    // Readings are few (some 1,500) and sorted; this runs once per converter.
    std::uint32_t low = 0;
    std::uint32_t high = reading_count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const std::string_view at = reading(static_cast<ReadingId>(middle));
        if (at == text) return static_cast<ReadingId>(middle);
        if (at < text) {
            low = middle + 1;
        } else {
            high = middle;
        }
    }
    return kNoReading;
}

std::span<const PinyinData::ReadingId> PinyinData::ranked_readings(char16_t character) const
{
    if (empty()) return {};
    const std::uint32_t entry = rank_index_[character];
    return {rank_ids_ + (entry >> 4), entry & 0xF};
}

std::optional<std::uint32_t> PinyinData::word_of(std::u16string_view text) const
{
    if (text.size() < 2 || text.size() > longest_word_ || !may_begin_word(text[0], text[1])) return std::nullopt;
    std::uint32_t node = 0;
    for (const char16_t unit : text) {
        node = child(node, unit);
        if (node == kNoSlot) return std::nullopt;
    }
    return word_ending_at(node);
}

// The trie is built for walking down; a word's text is found by walking up
// from the node it ends at, each slot naming its parent and its code being the
// step from the parent's base.
std::vector<PinyinData::Word> PinyinData::words() const
{
    std::vector<Word> found;
    if (empty()) return found;
    std::vector<char16_t> unit_of_code(kUnitCount, 0);
    for (std::uint32_t unit = 0; unit < kUnitCount; ++unit) {
        if (alphabet_[unit] != 0) unit_of_code[alphabet_[unit]] = static_cast<char16_t>(unit);
    }
    const auto step_up = [this, &unit_of_code](std::uint32_t node, std::u16string& reversed) -> std::uint32_t {
        const std::uint32_t parent = trie_[node].check & ~kWordEnds;
        if (parent >= node_count_) return kNoSlot;
        const std::int64_t code = static_cast<std::int64_t>(node) - trie_[parent].base;
        if (code <= 0 || code >= kUnitCount || unit_of_code[code] == 0) return kNoSlot;
        reversed.push_back(unit_of_code[code]);
        return parent;
    };
    for (std::uint32_t node = 1; node < node_count_; ++node) {
        if (trie_[node].check == kFreeSlot) continue;
        const auto word = word_ending_at(node);
        if (!word) continue;
        std::u16string reversed;
        std::uint32_t at = node;
        while (at != 0 && at != kNoSlot && reversed.size() <= longest_word_) at = step_up(at, reversed);
        if (at != 0) continue;  // a damaged path leads nowhere
        found.push_back({{reversed.rbegin(), reversed.rend()}, *word});
    }
    return found;
}

std::u16string marked_reading(const PinyinData& data, PinyinData::ReadingId id)
{
    const std::string_view reading = data.reading(id);
    return mark_tones(std::u16string(reading.begin(), reading.end()));
}

}  // namespace zivaro
