#include "dictionary/pinyin_browser.h"

#include <algorithm>

#include "dictionary/query_text.h"
#include "dictionary/utf16.h"

namespace zivaro {
namespace {

constexpr char16_t kSeparator = u'^';

// From the "^" before the first line beginning with `letter` up to the "^" that
// closes the last such line; empty when no line begins with it.
std::u16string_view letter_block(const IndexedText& pinyin, char16_t letter)
{
    const std::u16string needle{kSeparator, letter};
    const auto first = pinyin.find(needle);
    if (!first) {
        return {};
    }
    const std::size_t last = pinyin.text().rfind(needle);
    const auto end = pinyin.first_from(kSeparator, last + 1);
    if (!end) {
        return {};
    }
    return std::u16string_view(pinyin.text()).substr(*first, *end - *first);
}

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

std::vector<std::u16string> syllables_of_letter(const IndexedText& pinyin, char16_t letter, std::size_t limit)
{
    std::vector<std::u16string> syllables;
    std::u16string_view rest = letter_block(pinyin, letter);
    while (!rest.empty() && syllables.size() < limit) {
        const auto next = rest.find(kSeparator, 1);
        const std::u16string_view line = rest.substr(1, next == std::u16string_view::npos ? next : next - 1);
        rest = next == std::u16string_view::npos ? std::u16string_view() : rest.substr(next);

        const std::u16string_view syllable = syllable_of_line(line, letter);
        if (!syllable.empty() && std::find(syllables.begin(), syllables.end(), syllable) == syllables.end()) {
            syllables.emplace_back(syllable);
        }
    }
    return syllables;
}

std::vector<ToneCharacter> characters_of_syllable(const IndexedText& pinyin, std::u16string_view syllable,
                                                  std::size_t limit)
{
    std::vector<ToneCharacter> placed;
    if (syllable.empty()) {
        return placed;
    }
    for (int tone = 1; tone <= kToneCount && placed.size() < limit; ++tone) {
        std::u16string prefix{kSeparator};
        prefix.append(syllable).push_back(static_cast<char16_t>(u'0' + tone));
        prefix.push_back(u'=');
        const auto pos = pinyin.find(prefix);
        if (!pos) {
            continue;
        }
        const std::size_t start = *pos + prefix.size();
        const auto end = pinyin.first_from(kSeparator, start);
        if (!end || *end <= start) {
            continue;
        }
        std::u16string_view characters = trim_spaces(std::u16string_view(pinyin.text()).substr(start, *end - start));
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
