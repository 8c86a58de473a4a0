#include "dictionary/tone_marks.h"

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
