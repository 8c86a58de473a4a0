#include "dictionary/lookups/wubi_code_index.h"

#include <algorithm>
#include <optional>
#include <tuple>
#include <unordered_map>

#include "dictionary/lookups/code_form.h"
#include "dictionary/lookups/wubi_word_code.h"

namespace zivaro {

namespace {

// A Wubi code of 1 to 4 keys a-y as one number: five bits a key, so that no
// two codes share it.
std::optional<std::uint32_t> packed_code(std::u16string_view code)
{
    if (!is_wubi_code(code)) return std::nullopt;
    std::uint32_t packed = 0;
    for (char16_t key : code) packed = packed << 5 | static_cast<std::uint32_t>(key - u'a' + 1);
    return packed;
}

// A character's cost, through its single code unit; one outside the BMP is
// counted by no table.
std::uint16_t character_cost(const PinyinData& data, std::u16string_view character)
{
    return character.size() == 1 ? data.character_cost(character.front()) : std::uint16_t{0xFFFF};
}

}  // namespace

WubiCodeIndex::WubiCodeIndex(const WubiTable& table, const PinyinData& words)
{
    std::unordered_map<char16_t, std::u16string> full_codes;
    for (std::u16string& character : table.characters()) {
        const std::vector<std::u16string> codes = table.codes(character);
        if (character.size() == 1) full_codes.emplace(character.front(), full_wubi_code(codes));
        for (const std::u16string& code : codes) add(code, character_cost(words, character), character);
    }
    std::vector<std::u16string> word_full_codes;
    for (PinyinData::Word& word : words.words()) {
        word_full_codes.clear();
        for (char16_t unit : word.text) {
            const auto full = full_codes.find(unit);
            if (full == full_codes.end()) break;
            word_full_codes.push_back(full->second);
        }
        if (word_full_codes.size() != word.text.size()) continue;  // a character the table does not code
        add(wubi_word_code(word_full_codes), words.word_cost(word.id), std::move(word.text));
    }
    std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
        return std::tie(a.code, a.cost, a.order) < std::tie(b.code, b.cost, b.order);
    });
}

void WubiCodeIndex::add(std::u16string_view code, std::uint16_t cost, std::u16string text)
{
    if (const auto packed = packed_code(code)) {
        entries_.push_back({*packed, cost, static_cast<std::uint32_t>(entries_.size()), std::move(text)});
    }
}

std::vector<std::u16string> WubiCodeIndex::texts_of(std::u16string_view code) const
{
    std::vector<std::u16string> texts;
    const auto packed = packed_code(code);
    if (!packed) return texts;
    // Spelled out with iterators: clang with GCC 12's library cannot unpack the
    // range std::ranges::equal_range gives, and the fuzzing build uses clang.
    const auto first = std::lower_bound(entries_.begin(), entries_.end(), *packed,
                                        [](const Entry& entry, std::uint32_t key) { return entry.code < key; });
    const auto last = std::upper_bound(first, entries_.end(), *packed,
                                       [](std::uint32_t key, const Entry& entry) { return key < entry.code; });
    for (auto it = first; it != last; ++it) texts.push_back(it->text);
    return texts;
}

}  // namespace zivaro
