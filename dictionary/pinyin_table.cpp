#include "dictionary/pinyin_table.h"

#include <algorithm>

#include "dictionary/dictionary_text.h"
#include "dictionary/first_character.h"
#include "dictionary/trim_spaces.h"
#include "dictionary/tone_marks.h"

namespace zivaro {
namespace {

// The syllable of one line: everything before its first "=" less the tone
// digit; empty for a line of another letter or without a syllable.
std::u16string_view syllable_of_line(std::u16string_view line, char16_t letter)
{
    line = trim_spaces(line);
    const auto equals = line.find(u'=');
    if (line.empty() || line.front() != letter || equals == std::u16string_view::npos || equals < 1) {
        return {};
    }
    return line.substr(0, equals - 1);
}

}  // namespace

PinyinTable::PinyinTable(std::u16string text) : text_(std::move(text)) {}

// A line's reading is its text before the first "=" (hao3); lines without "="
// give nothing.
std::vector<std::u16string> PinyinTable::readings(std::u16string_view text) const
{
    std::vector<std::u16string> readings;
    const std::u16string& table = text_.text();
    for (auto at = text_.find(text); at; at = text_.find(text, *at + 1)) {
        const auto line_start = text_.last_before(kRecordSeparator, *at);
        if (!line_start) break;
        const auto equals = text_.first_from(u'=', *line_start + 1);
        if (!equals || *equals >= *at + text.size()) continue;
        readings.push_back(mark_tones(std::u16string_view(table).substr(*line_start + 1, *equals - *line_start - 1)));
    }
    return readings;
}

// From the "^" before the first line beginning with `letter` up to the "^" that
// closes the last such line; empty when no line begins with it. Only this
// stretch is read for the letter's syllables.
std::u16string_view PinyinTable::letter_block(char16_t letter) const
{
    const std::u16string needle{kRecordSeparator, letter};
    const auto first = text_.find(needle);
    if (!first) {
        return {};
    }
    const std::size_t last = text_.text().rfind(needle);
    const auto end = text_.first_from(kRecordSeparator, last + 1);
    if (!end) {
        return {};
    }
    return std::u16string_view(text_.text()).substr(*first, *end - *first);
}

std::vector<std::u16string> PinyinTable::syllables_of_letter(char16_t letter, std::size_t limit) const
{
    std::vector<std::u16string> syllables;
    std::u16string_view rest = letter_block(letter);
    while (!rest.empty() && syllables.size() < limit) {
        const auto next = rest.find(kRecordSeparator, 1);
        const std::u16string_view line = rest.substr(1, next == std::u16string_view::npos ? next : next - 1);
        rest = next == std::u16string_view::npos ? std::u16string_view() : rest.substr(next);

        const std::u16string_view syllable = syllable_of_line(line, letter);
        if (!syllable.empty() && std::find(syllables.begin(), syllables.end(), syllable) == syllables.end()) {
            syllables.emplace_back(syllable);
        }
    }
    return syllables;
}

std::vector<ToneCharacter> PinyinTable::characters_of_syllable(std::u16string_view syllable, std::size_t limit) const
{
    std::vector<ToneCharacter> placed;
    if (syllable.empty()) {
        return placed;
    }
    for (int tone = 1; tone <= kToneCount && placed.size() < limit; ++tone) {
        std::u16string prefix{kRecordSeparator};
        prefix.append(syllable).push_back(static_cast<char16_t>(u'0' + tone));
        prefix.push_back(u'=');
        const auto pos = text_.find(prefix);
        if (!pos) {
            continue;
        }
        const std::size_t start = *pos + prefix.size();
        const auto end = text_.first_from(kRecordSeparator, start);
        if (!end || *end <= start) {
            continue;
        }
        std::u16string_view characters = trim_spaces(std::u16string_view(text_.text()).substr(start, *end - start));
        while (!characters.empty() && placed.size() < limit) {
            const std::u16string_view one = first_character(characters);
            if (one != u" ") {
                placed.push_back({std::u16string(one), tone});
            }
            characters.remove_prefix(one.size());
        }
    }
    return placed;
}

}  // namespace zivaro
