/*
 * Compiles characters' readings, words, use counts and text readings into one block of bytes. The
 * add and set methods only fill maps, and build reads them without changing them. build numbers
 * each distinct reading by its sorted place and gives each character that appears in a word a
 * dense code. It then numbers the words most used first and lays them into a double-array trie
 * with TrieBuilder. Costs weigh each word's and each code unit's uses against one shared total,
 * and every array goes through binary_layout::Writer, with the header passed last to finish.
 */
#include "dictionary/pinyin_data_builder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <stdexcept>

#include "dictionary/binary_layout.h"
#include "dictionary/pinyin_data_format.h"
#include "dictionary/utf16.h"

namespace zivaro {

using namespace pinyin_data_format;

namespace {

// The rank index keeps a character's reading count in its low four bits, so 15 is the most it can
// hold.
constexpr std::size_t kMostRankedReadings = 15;
// A word no count knows is taken as used this often: rare, but likelier than
// its characters apart, which keeps words winning where nothing is counted.
constexpr std::uint32_t kUncountedWordUses = 5;

// kCostScale * ln(total / uses), held in 16 bits.
std::uint16_t cost_of(double total, double uses)
{
    // Example: total 1000 and uses 10 give round(256 * ln 100) = 1179. Uses above the total would
    // give a negative cost, which the clamp turns into 0.
    const double cost = std::round(kCostScale * std::log(total / uses));
    return static_cast<std::uint16_t>(std::clamp(cost, 0.0, 65535.0));
}

// The double-array trie of the words, built depth first. Each word's
// characters are first given dense codes, so that the arrays stay small.
class TrieBuilder {
public:
    // The dense codes of a word's characters, and the word's number, which its end slot stores as
    // -(id + 1).
    struct Word {
        std::vector<std::uint16_t> codes;
        std::uint32_t id;
    };

    explicit TrieBuilder(std::vector<Word> words) : words_(std::move(words))
    {
        // Sorting keeps the words that share a prefix together, so build can split them into
        // ranges. It also puts a word before the longer words it begins, so its end label 0 comes
        // first among the labels.
        std::sort(words_.begin(), words_.end(), [](const Word& a, const Word& b) { return a.codes < b.codes; });
        // Slot 0 is the root. Marking it used keeps first_free_ and every placed child off it.
        grow(1);
        used_[0] = true;  // the root
        // With no words, only the root slot exists, with base 0 and no child.
        if (!words_.empty()) build(0, 0, words_.size(), 0);
    }

    const std::vector<TrieSlot>& slots() const { return slots_; }

private:
    void grow(std::size_t size)
    {
        if (size <= used_.size()) return;
        // Growing to at least double the size keeps repeated growth cheap. New slots start free.
        const std::size_t grown = std::max(size, used_.size() * 2);
        used_.resize(grown, false);
        slots_.resize(grown, TrieSlot{.base = 0, .check = kFreeSlot});
    }

    // The smallest base at which every label's slot is free.
    std::int32_t free_base(const std::vector<std::uint16_t>& labels)
    {
        while (first_free_ < used_.size() && used_[first_free_]) ++first_free_;
        // Starts where the smallest label would land on the first free slot, but never below 1.
        // Labels ascend, so front is the smallest. Example: first_free_ 10 and labels {0, 3, 7}
        // give candidate 10.
        std::int64_t candidate = std::max<std::int64_t>(1, static_cast<std::int64_t>(first_free_) - labels.front());
        while (true) {
            // The largest label must fit before its slot can be tested.
            grow(static_cast<std::size_t>(candidate) + labels.back() + 1);
            const bool fits = std::none_of(labels.begin(), labels.end(), [&](std::uint16_t label) {
                return used_[static_cast<std::size_t>(candidate + label)];
            });
            if (fits) return static_cast<std::int32_t>(candidate);
            // Probes upward one base at a time until every label's slot is free.
            ++candidate;
        }
    }

    // Places the children of `node`: the words [first, end) that share their
    // first `depth` codes.
    void build(std::size_t node, std::size_t first, std::size_t end, std::size_t depth)
    {
        std::vector<std::uint16_t> labels;
        for (std::size_t i = first; i < end; ++i) {
            // Label 0 marks a word ending at this depth. Real codes start at 1, so 0 can never
            // clash with one.
            const std::uint16_t label = words_[i].codes.size() == depth ? 0 : words_[i].codes[depth];
            if (labels.empty() || labels.back() != label) labels.push_back(label);
        }
        // The flag is set only when a word ends here.
        if (labels.front() == 0) slots_[node].check |= kWordEnds;
        if (labels.size() == 1 && labels.front() == 0) {
            // A leaf needs no slots. Word 0 is stored as -1, and word 4 as -5.
            slots_[node].base = -static_cast<std::int32_t>(words_[first].id) - 1;  // a word's end, and no child
            return;
        }
        const std::int32_t base = free_base(labels);
        slots_[node].base = base;
        for (std::uint16_t label : labels) {
            used_[static_cast<std::size_t>(base + label)] = true;
            // A child's check is its parent's slot, which is how a lookup confirms the step.
            slots_[static_cast<std::size_t>(base + label)].check = static_cast<std::uint32_t>(node);
        }
        for (std::size_t i = first; i < end;) {
            std::size_t j = i;
            if (words_[i].codes.size() == depth) {
                // The word ending here lives in the child of code 0, which is slot base itself.
                slots_[static_cast<std::size_t>(base)].base = -static_cast<std::int32_t>(words_[i].id) - 1;
                ++i;
                continue;
            }
            const std::uint16_t label = words_[i].codes[depth];
            while (j < end && words_[j].codes.size() > depth && words_[j].codes[depth] == label) ++j;
            // Recursion goes one level per character, so its depth is the longest word's length.
            build(static_cast<std::size_t>(base + label), i, j, depth + 1);
            i = j;
        }
    }

    std::vector<Word> words_;
    std::vector<bool> used_;
    std::vector<TrieSlot> slots_;
    std::size_t first_free_ = 0;
};


}  // namespace

void PinyinDataBuilder::add_character(char16_t character, std::vector<std::string> readings)
{
    // try_emplace ignores a repeated character, so the first readings stay.
    if (readings.size() > kMostRankedReadings) throw std::invalid_argument("a character with too many readings");
    characters_.try_emplace(character, std::move(readings));
}

void PinyinDataBuilder::add_word(std::u16string word, std::vector<std::string> readings, std::uint32_t capitals)
{
    const bool bmp_only = std::none_of(
        word.begin(), word.end(), [](char16_t u) { return utf16::is_high_surrogate(u) || utf16::is_low_surrogate(u); });
    // Each reading pairs with one code unit, so surrogate pairs are refused rather than split.
    if (word.size() < 2 || !bmp_only || readings.size() != word.size()) {
        throw std::invalid_argument("a word needs two or more characters of the BMP and one reading each");
    }
    // The shift is made only below 32, the width of capitals. Example: a two-character word with
    // capitals 4 gives 4 >> 2 = 1 and is refused.
    if (word.size() < 32 && capitals >> word.size() != 0) throw std::invalid_argument("a capital past the word's end");
    words_.try_emplace(std::move(word), WordEntry{std::move(readings), capitals});
}

void PinyinDataBuilder::set_uses(const std::u16string& entry, std::uint32_t uses)
{
    // A later call replaces the count. A count of 0 is read as never counted.
    uses_[entry] = uses;
}

void PinyinDataBuilder::set_text_reading(char16_t character, std::string reading)
{
    text_readings_[character] = std::move(reading);
}

std::string PinyinDataBuilder::build() const
{
    // Every reading once, sorted, so that a reading's id is its place.
    std::set<std::string> distinct;
    for (const auto& [character, readings] : characters_) distinct.insert(readings.begin(), readings.end());
    for (const auto& [word, entry] : words_) distinct.insert(entry.readings.begin(), entry.readings.end());
    for (const auto& [character, reading] : text_readings_) distinct.insert(reading);
    // Ids are 16 bits, and 0xFFFF is kNoTextReading, so there can be at most 0xFFFE readings.
    if (distinct.size() >= 0xFFFF) throw std::invalid_argument("too many distinct readings");
    const std::vector<std::string> readings(distinct.begin(), distinct.end());
    // Each reading looked up here was inserted above, so lower_bound always finds it exactly.
    const auto id_of = [&readings](const std::string& reading) {
        return static_cast<std::uint16_t>(std::lower_bound(readings.begin(), readings.end(), reading) -
                                          readings.begin());
    };

    // Example: readings "a1" and "ba2" give text "a1ba2" and offsets {0, 2, 5}.
    std::vector<std::uint32_t> reading_offsets{0};
    std::string reading_text;
    for (const std::string& reading : readings) {
        reading_text += reading;
        reading_offsets.push_back(static_cast<std::uint32_t>(reading_text.size()));
    }

    std::vector<std::uint32_t> rank_index(kUnitCount, 0);
    std::vector<std::uint16_t> rank_ids;
    for (const auto& [character, ranked] : characters_) {
        // Example: three readings starting at rank id 7 give (7 << 4) | 3 = 115. Characters never
        // added keep 0, a count of zero.
        rank_index[character] = static_cast<std::uint32_t>(rank_ids.size() << 4 | ranked.size());
        for (const std::string& reading : ranked) rank_ids.push_back(id_of(reading));
    }

    // Characters of words get codes from 1 in the order of the characters.
    std::vector<std::uint16_t> alphabet(kUnitCount, 0);
    // Code 0 stays free for the trie's end-of-word label and for characters in no word.
    std::uint16_t next_code = 1;
    std::size_t longest = 0;
    for (const auto& [word, entry] : words_) {
        for (char16_t c : word) {
            if (alphabet[c] == 0) alphabet[c] = next_code++;
        }
        longest = std::max(longest, word.size());
    }
    std::vector<std::uint64_t> pair_filter(kPairFilterWords, 0);
    for (const auto& [word, entry] : words_) {
        // Every word has at least two characters, so word[1] exists. The filter covers only the
        // first pair.
        const auto [filter_word, mask] = pair_filter_bits(word[0], word[1]);
        pair_filter[filter_word] |= mask;
    }
    const auto uses_of = [this](const std::u16string& entry, std::uint32_t otherwise) {
        const auto found = uses_.find(entry);
        // A missing entry and a zero count both fall back to `otherwise`.
        return found == uses_.end() || found->second == 0 ? otherwise : found->second;
    };
    // Words are numbered most used first, so that what the conversion reads
    // of the words running text meets most lies together in the cache.
    std::vector<const std::pair<const std::u16string, WordEntry>*> by_use;
    for (const auto& word : words_) by_use.push_back(&word);
    // The stable sort keeps equal counts in the map's text order, so the same input always gives
    // the same numbering.
    std::stable_sort(by_use.begin(), by_use.end(), [&uses_of](const auto* a, const auto* b) {
        return uses_of(a->first, kUncountedWordUses) > uses_of(b->first, kUncountedWordUses);
    });

    std::vector<TrieBuilder::Word> coded;
    std::vector<std::uint32_t> word_reading_starts{0};
    std::vector<std::uint16_t> word_reading_ids;
    std::vector<std::uint64_t> word_capitals;
    for (const auto* numbered : by_use) {
        const auto& [word, entry] = *numbered;
        // A word's id is its place in by_use, so word_reading_starts, word_costs and the trie all
        // share this numbering.
        TrieBuilder::Word coded_word{{}, static_cast<std::uint32_t>(coded.size())};
        for (char16_t c : word) coded_word.codes.push_back(alphabet[c]);
        coded.push_back(std::move(coded_word));
        for (std::size_t k = 0; k < entry.readings.size(); ++k) {
            const std::size_t at = word_reading_ids.size();
            // The capital bits grow one 64-bit word at a time as readings are added. Example: the
            // reading at index 64 sets bit 0 of word 1.
            word_capitals.resize(word_capital_words(static_cast<std::uint32_t>(at + 1)), 0);
            if (k < 32 && (entry.capitals >> k & 1) != 0) word_capitals[at / 64] |= std::uint64_t{1} << (at % 64);
            word_reading_ids.push_back(id_of(entry.readings[k]));
        }
        word_reading_starts.push_back(static_cast<std::uint32_t>(word_reading_ids.size()));
    }
    const TrieBuilder trie(std::move(coded));

    double total = 0;
    // The total counts each word as its uses, or 5 if uncounted, and each of the 65536 code units
    // as its uses plus one. Adding one means no character's cost divides by zero.
    for (const auto& [word, entry] : words_) total += uses_of(word, kUncountedWordUses);
    for (std::uint32_t unit = 0; unit < kUnitCount; ++unit) {
        total += uses_of(std::u16string(1, static_cast<char16_t>(unit)), 0) + 1.0;
    }
    std::vector<std::uint16_t> word_costs;
    // Costs are pushed in id order, to match the trie's numbering.
    for (const auto* numbered : by_use) word_costs.push_back(cost_of(total, uses_of(numbered->first, kUncountedWordUses)));
    std::vector<std::uint16_t> character_costs(kUnitCount);
    for (std::uint32_t unit = 0; unit < kUnitCount; ++unit) {
        character_costs[unit] = cost_of(total, uses_of(std::u16string(1, static_cast<char16_t>(unit)), 0) + 1.0);
    }
    std::vector<std::uint16_t> text_readings(kUnitCount, kNoTextReading);
    for (const auto& [character, reading] : text_readings_) {
        const auto ranked = characters_.find(character);
        // A text reading is kept only when the character has ranked readings and it differs from
        // the first of them. Otherwise the slot stays kNoTextReading.
        if (ranked != characters_.end() && !ranked->second.empty() && ranked->second.front() != reading) {
            text_readings[character] = id_of(reading);
        }
    }

    Header header{};
    std::memcpy(header.magic, kMagic, sizeof kMagic);
    header.version = kVersion;
    binary_layout::Writer<Header> layout;
    header.reading_count = static_cast<std::uint32_t>(readings.size());
    header.reading_offsets = layout.append(reading_offsets);
    header.reading_text = layout.append(std::vector<char>(reading_text.begin(), reading_text.end()));
    header.reading_text_size = static_cast<std::uint32_t>(reading_text.size());
    header.rank_index = layout.append(rank_index);
    header.rank_ids = layout.append(rank_ids);
    header.rank_id_count = static_cast<std::uint32_t>(rank_ids.size());
    header.alphabet = layout.append(alphabet);
    header.node_count = static_cast<std::uint32_t>(trie.slots().size());
    header.trie = layout.append(trie.slots());
    // Each word gets exactly one id, so this equals the count of words placed in the trie.
    header.word_count = static_cast<std::uint32_t>(words_.size());
    header.word_reading_starts = layout.append(word_reading_starts);
    header.word_reading_ids = layout.append(word_reading_ids);
    header.word_reading_total = static_cast<std::uint32_t>(word_reading_ids.size());
    header.longest_word = static_cast<std::uint32_t>(longest);
    header.pair_filter = layout.append(pair_filter);
    header.word_costs = layout.append(word_costs);
    header.character_costs = layout.append(character_costs);
    header.text_readings = layout.append(text_readings);
    header.word_capitals = layout.append(word_capitals);
    return layout.finish(header);
}

}  // namespace zivaro
