/*
 * Builds a lookup of each reading id's styled and capitalised form, kept back to back in one byte
 * string. Each entry records its offset and the two sizes, and room_ keeps the largest size seen.
 * Zero bytes of kShortCopy length pad the end, so a short copy of the last reading reads inside
 * the string.
 */
#include "dictionary/conversion/styled_readings.h"

#include <algorithm>

#include "dictionary/conversion/syllable_styler.h"
#include "dictionary/utf8.h"

namespace zivaro {

namespace {

// The first letter of a syllable in upper case: a plain or a tone-marked one.
std::string with_capital(std::string_view syllable)
{
    const utf8::Sequence first = utf8::sequence_at(syllable, 0);
    // An incomplete or invalid first sequence leaves the syllable unchanged.
    if (first.status != utf8::Status::Complete) return std::string(syllable);
    constexpr std::u32string_view lower = U"abcdefghijklmnopqrstuvwxyzāáǎàēéěèōóǒòḿńňǹ";
    constexpr std::u32string_view upper = U"ABCDEFGHIJKLMNOPQRSTUVWXYZĀÁǍÀĒÉĚÈŌÓǑÒḾŃŇǸ";
    // lower and upper line up position by position; a first letter not in lower is kept as it was.
    const std::size_t at = lower.find(first.value);
    std::string written;
    utf8::append_code_point(written, at == std::u32string_view::npos ? first.value : upper[at]);
    written += syllable.substr(first.length);
    return written;
}

}  // namespace

StyledReadings::StyledReadings(const PinyinData& data, ToneStyle tones, ReadingScript script)
{
    const SyllableStyler styler(tones, script);
    entries_.reserve(data.reading_count());
    for (std::size_t id = 0; id < data.reading_count(); ++id) {
        const std::string_view numbered = data.reading(static_cast<ReadingId>(id));
        const std::string styled = styler.styled(numbered);
        const std::string capital = with_capital(styled);
        // begins_with_vowel looks at the numbered reading's first byte for a, o or e.
        entries_.push_back({.offset = static_cast<std::uint32_t>(bytes_.size()),
                            .styled_size = static_cast<std::uint8_t>(styled.size()),
                            .capitalised_size = static_cast<std::uint8_t>(capital.size()),
                            .begins_with_vowel = !numbered.empty() && std::string_view("aoe").find(numbered.front()) != std::string_view::npos});
        bytes_ += styled;
        bytes_ += capital;
        room_ = std::max({room_, styled.size(), capital.size()});
    }
    bytes_.append(OutputBuffer::kShortCopy, '\0');
}

}  // namespace zivaro
