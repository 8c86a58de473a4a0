#include "dictionary/tone_marks.h"

#include <algorithm>
#include <array>

namespace zivaro {

namespace {

// One final of the tone table with its five marked forms, tones 1 to 5 (5, the
// neutral tone, is the bare final).
struct ToneRow {
    std::u16string_view final;
    std::array<std::u16string_view, 5> marked;
};

// The order matters: longer finals come before the single vowels so the mark
// lands on the right vowel (mei2 -> méi) and finals ending in n, ng or r get one
// at all. The ü rows (written ü or v) make nv3 read nǚ; ve and üe stand before e
// so that lve4 reads lüè rather than lvè.
constexpr std::array<ToneRow, 24> kToneTable{{
    {u"ai", {u"āi", u"ái", u"ǎi", u"ài", u"ai"}},
    {u"an", {u"ān", u"án", u"ǎn", u"àn", u"an"}},
    {u"ang", {u"āng", u"áng", u"ǎng", u"àng", u"ang"}},
    {u"ao", {u"āo", u"áo", u"ǎo", u"ào", u"ao"}},
    {u"ong", {u"ōng", u"óng", u"ǒng", u"òng", u"ong"}},
    {u"ou", {u"ōu", u"óu", u"ǒu", u"òu", u"ou"}},
    {u"ei", {u"ēi", u"éi", u"ěi", u"èi", u"ei"}},
    {u"en", {u"ēn", u"én", u"ěn", u"èn", u"en"}},
    {u"eng", {u"ēng", u"éng", u"ěng", u"èng", u"eng"}},
    {u"er", {u"ēr", u"ér", u"ěr", u"èr", u"er"}},
    {u"ie", {u"iē", u"ié", u"iě", u"iè", u"ie"}},
    {u"iu", {u"iū", u"iú", u"iǔ", u"iù", u"iu"}},
    {u"in", {u"īn", u"ín", u"ǐn", u"ìn", u"in"}},
    {u"ing", {u"īng", u"íng", u"ǐng", u"ìng", u"ing"}},
    {u"un", {u"ūn", u"ún", u"ǔn", u"ùn", u"un"}},
    {u"ve", {u"üē", u"üé", u"üě", u"üè", u"üe"}},
    {u"üe", {u"üē", u"üé", u"üě", u"üè", u"üe"}},
    {u"a", {u"ā", u"á", u"ǎ", u"à", u"a"}},
    {u"o", {u"ō", u"ó", u"ǒ", u"ò", u"o"}},
    {u"e", {u"ē", u"é", u"ě", u"è", u"e"}},
    {u"i", {u"ī", u"í", u"ǐ", u"ì", u"i"}},
    {u"u", {u"ū", u"ú", u"ǔ", u"ù", u"u"}},
    {u"v", {u"ǖ", u"ǘ", u"ǚ", u"ǜ", u"ü"}},
    {u"ü", {u"ǖ", u"ǘ", u"ǚ", u"ǜ", u"ü"}},
}};

// Replaces every occurrence of `final` + `digit` from the left, going on after
// each inserted text; returns how many were replaced.
int replace_all(std::u16string& text, std::u16string_view final, char16_t digit, std::u16string_view marked)
{
    int replaced = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        const std::size_t at = text.find(final, from);
        if (at == std::u16string::npos) break;
        const std::size_t end = at + final.size();
        if (end < text.size() && text[end] == digit) {
            text.replace(at, final.size() + 1, marked);
            from = at + marked.size();
            ++replaced;
        } else {
            from = at + 1;
        }
    }
    return replaced;
}

}  // namespace

std::u16string mark_tones(std::u16string_view numbered_pinyin)
{
    std::u16string text(numbered_pinyin);
    // Every numeric form ends in its tone digit and no marked form holds a digit,
    // so a form can only match while its digit is still in the text: count them
    // and skip the forms (or the rest of the table) that can no longer match.
    std::array<int, 5> digits{};
    for (char16_t c : text) {
        if (c >= u'1' && c <= u'5') ++digits[c - u'1'];
    }
    int left = digits[0] + digits[1] + digits[2] + digits[3] + digits[4];
    for (const ToneRow& row : kToneTable) {
        for (int tone = 0; tone < 5 && left > 0; ++tone) {
            if (digits[tone] == 0) continue;
            const int replaced = replace_all(text, row.final, static_cast<char16_t>(u'1' + tone), row.marked[tone]);
            digits[tone] -= replaced;
            left -= replaced;
        }
        if (left == 0) break;
    }
    return text;
}

}  // namespace zivaro

namespace zivaro {

namespace {

// The marked vowels by tone, tone 1 first, with their bare vowel.
struct MarkedVowel {
    char16_t marked;
    char bare;
    char tone;
};

constexpr std::array<MarkedVowel, 28> kMarkedVowels{{
    {u'ā', 'a', '1'}, {u'á', 'a', '2'}, {u'ǎ', 'a', '3'}, {u'à', 'a', '4'}, {u'ē', 'e', '1'}, {u'é', 'e', '2'},
    {u'ě', 'e', '3'}, {u'è', 'e', '4'}, {u'ī', 'i', '1'}, {u'í', 'i', '2'}, {u'ǐ', 'i', '3'}, {u'ì', 'i', '4'},
    {u'ō', 'o', '1'}, {u'ó', 'o', '2'}, {u'ǒ', 'o', '3'}, {u'ò', 'o', '4'}, {u'ū', 'u', '1'}, {u'ú', 'u', '2'},
    {u'ǔ', 'u', '3'}, {u'ù', 'u', '4'}, {u'ǖ', 'v', '1'}, {u'ǘ', 'v', '2'}, {u'ǚ', 'v', '3'}, {u'ǜ', 'v', '4'},
    {u'ń', 'n', '2'}, {u'ň', 'n', '3'}, {u'ǹ', 'n', '4'}, {u'ḿ', 'm', '2'},
}};

// Lower-cases one character of a syllable, marked vowels included.
char16_t lower_case(char16_t c)
{
    if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c - u'A' + u'a');
    constexpr std::u16string_view upper = u"ĀÁǍÀĒÉĚÈĪÍǏÌŌÓǑÒŪÚǓÙǕǗǙǛÜŃŇǸḾ";
    constexpr std::u16string_view lower = u"āáǎàēéěèīíǐìōóǒòūúǔùǖǘǚǜüńňǹḿ";
    const std::size_t at = upper.find(c);
    return at == std::u16string_view::npos ? c : lower[at];
}

}  // namespace

std::string numbered_syllable(std::u16string_view syllable)
{
    std::string letters;
    char tone = 0;
    for (std::size_t i = 0; i < syllable.size(); ++i) {
        const char16_t c = lower_case(syllable[i]);
        if (c >= u'1' && c <= u'5') {
            if (tone != 0 || i + 1 != syllable.size()) return {};
            tone = static_cast<char>(c);
        } else if (c >= u'a' && c <= u'z') {
            letters.push_back(static_cast<char>(c));
        } else if (c == u'ü') {
            letters.push_back('v');
        } else if (c == u':' && !letters.empty() && letters.back() == 'u') {
            letters.back() = 'v';  // u: as CC-CEDICT writes ü
        } else {
            const auto* vowel = std::find_if(kMarkedVowels.begin(), kMarkedVowels.end(),
                                             [c](const MarkedVowel& v) { return v.marked == c; });
            if (vowel == kMarkedVowels.end() || tone != 0) return {};
            letters.push_back(vowel->bare);
            tone = vowel->tone;
        }
    }
    if (letters.empty()) return {};
    letters.push_back(tone != 0 ? tone : '5');
    return letters;
}

bool begins_with_capital(std::u16string_view syllable)
{
    return !syllable.empty() && lower_case(syllable.front()) != syllable.front();
}

}  // namespace zivaro
