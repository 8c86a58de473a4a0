#include "dictionary/conversion/zhuyin.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace zivaro {

namespace {

using Spelling = std::pair<std::string_view, std::u16string_view>;

// Two-letter initials first, so that zh is not read as z.
constexpr std::array<Spelling, 21> kInitials{{
    {"zh", u"ㄓ"}, {"ch", u"ㄔ"}, {"sh", u"ㄕ"}, {"b", u"ㄅ"}, {"p", u"ㄆ"}, {"m", u"ㄇ"}, {"f", u"ㄈ"},
    {"d", u"ㄉ"},  {"t", u"ㄊ"},  {"n", u"ㄋ"},  {"l", u"ㄌ"}, {"g", u"ㄍ"}, {"k", u"ㄎ"}, {"h", u"ㄏ"},
    {"j", u"ㄐ"},  {"q", u"ㄑ"},  {"x", u"ㄒ"},  {"r", u"ㄖ"}, {"z", u"ㄗ"}, {"c", u"ㄘ"}, {"s", u"ㄙ"},
}};

// The finals as they follow an initial, y and w already undone (yan is ian,
// wei is uei) and ü written v.
constexpr std::array<Spelling, 39> kFinals{{
    {"a", u"ㄚ"},      {"o", u"ㄛ"},     {"e", u"ㄜ"},      {"ai", u"ㄞ"},      {"ei", u"ㄟ"},     {"ao", u"ㄠ"},
    {"ou", u"ㄡ"},     {"an", u"ㄢ"},    {"en", u"ㄣ"},     {"ang", u"ㄤ"},     {"eng", u"ㄥ"},    {"er", u"ㄦ"},
    {"ong", u"ㄨㄥ"},  {"i", u"ㄧ"},     {"ia", u"ㄧㄚ"},   {"ie", u"ㄧㄝ"},    {"iao", u"ㄧㄠ"},  {"iu", u"ㄧㄡ"},
    {"iou", u"ㄧㄡ"},  {"ian", u"ㄧㄢ"}, {"in", u"ㄧㄣ"},   {"iang", u"ㄧㄤ"},  {"ing", u"ㄧㄥ"},  {"iong", u"ㄩㄥ"},
    {"io", u"ㄧㄛ"},   {"u", u"ㄨ"},     {"ua", u"ㄨㄚ"},   {"uo", u"ㄨㄛ"},    {"uai", u"ㄨㄞ"},  {"ui", u"ㄨㄟ"},
    {"uei", u"ㄨㄟ"},  {"uan", u"ㄨㄢ"}, {"un", u"ㄨㄣ"},   {"uang", u"ㄨㄤ"},  {"ueng", u"ㄨㄥ"}, {"v", u"ㄩ"},
    {"ve", u"ㄩㄝ"},   {"van", u"ㄩㄢ"}, {"vn", u"ㄩㄣ"},
}};

// The syllables without a vowel (呣 m, 嗯 n and ng, 噷 hm, 哼 hng).
constexpr std::array<Spelling, 5> kWholeSyllables{{
    {"m", u"ㄇ"}, {"n", u"ㄋ"}, {"ng", u"ㄫ"}, {"hm", u"ㄏㄇ"}, {"hng", u"ㄏㄫ"},
}};

// The initials whose syllable with i is the initial alone: zhi, ri, si.
constexpr std::array<std::string_view, 7> kBuzzingInitials = {"zh", "ch", "sh", "r", "z", "c", "s"};

std::u16string_view spelled(std::string_view letters, std::span<const Spelling> table)
{
    const auto found = std::ranges::find(table, letters, &Spelling::first);
    return found == table.end() ? std::u16string_view() : found->second;
}

// y and w begin a syllable only in writing: yi, ya, yu and wu, wa stand for
// the finals i, ia, ü and u, ua.
std::string undo_y_and_w(std::string_view letters)
{
    if (letters.starts_with("yu")) return "v" + std::string(letters.substr(2));
    if (letters.starts_with("yi") || letters.starts_with("wu")) return std::string(letters.substr(1));
    if (letters.starts_with('y')) return "i" + std::string(letters.substr(1));
    if (letters.starts_with('w')) return "u" + std::string(letters.substr(1));
    return std::string(letters);
}

std::u16string zhuyin_letters(std::string_view letters)
{
    if (const std::u16string_view whole = spelled(letters, kWholeSyllables); !whole.empty()) {
        return std::u16string(whole);
    }
    const auto initial =
        std::ranges::find_if(kInitials, [letters](const Spelling& s) { return letters.starts_with(s.first); });
    if (initial == kInitials.end()) {
        return std::u16string(spelled(undo_y_and_w(letters), kFinals));
    }
    std::string final(letters.substr(initial->first.size()));
    // j, q and x write ü as u: ju is jü.
    if (std::string_view("jqx").find(initial->first.front()) != std::string_view::npos && final.starts_with('u')) {
        final.front() = 'v';
    }
    // zhi, chi, shi, ri, zi, ci and si are their initial alone.
    if (final == "i" && std::ranges::find(kBuzzingInitials, initial->first) != kBuzzingInitials.end()) {
        return std::u16string(initial->second);
    }
    const std::u16string_view written = spelled(final, kFinals);
    if (written.empty()) return {};
    return std::u16string(initial->second) + std::u16string(written);
}

}  // namespace

std::u16string zhuyin_syllable(std::string_view numbered)
{
    if (numbered.size() < 2) return {};
    const char tone = numbered.back();
    if (tone < '1' || tone > '5') return {};
    std::u16string written = zhuyin_letters(numbered.substr(0, numbered.size() - 1));
    if (written.empty()) return {};
    constexpr std::array<std::u16string_view, 4> kMarks = {u"", u"ˊ", u"ˇ", u"ˋ"};
    if (tone == '5') return u"˙" + written;
    return written + std::u16string(kMarks[static_cast<std::size_t>(tone - '1')]);
}

}  // namespace zivaro
