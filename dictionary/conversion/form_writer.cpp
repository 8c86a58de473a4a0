#include "dictionary/conversion/form_writer.h"

#include <algorithm>

#include "dictionary/conversion/annotated_layout.h"
#include "dictionary/conversion/items_layout.h"
#include "dictionary/conversion/ruby_layout.h"
#include "dictionary/conversion/surnames.h"
#include "dictionary/conversion/text_layout.h"
#include "dictionary/tone_marks.h"
#include "dictionary/userwords/user_words.h"
#include "dictionary/utf16.h"

namespace zivaro {

namespace {

std::unique_ptr<FormLayout> layout_for(OutputFormat format, ItemCache& items, const StyledReadings& styled)
{
    switch (format) {
    case OutputFormat::Text: return std::make_unique<TextLayout>(styled);
    case OutputFormat::Annotated: return std::make_unique<AnnotatedLayout>(styled);
    case OutputFormat::Ruby: return std::make_unique<RubyLayout>(styled);
    case OutputFormat::Items: break;
    }
    return std::make_unique<ItemsLayout>(items, styled);
}

SpokenTones::Syllable syllable_of(const ReadCharacter& character)
{
    return {.character = character.character, .reading = character.reading, .joins_word = character.joins_word};
}

}  // namespace

FormWriter::FormWriter(const Dictionary& dictionary, const ConversionOptions& options, ItemCache& items)
    : dictionary_(dictionary), data_(dictionary.pinyin_data()), user_words_(options.segment.user_words),
      capitalises_(options.layout.format == OutputFormat::Text),
      names_(options.read.names), styled_(data_, options.read.tones, options.read.script),
      layout_(layout_for(options.layout.format, items, styled_)), usual_(0x10000, kNotLookedUp)
{
    if (options.read.sandhi) spoken_.emplace(data_);
}

// The dictionary's first reading, as the items give it: also for the Han
// characters beyond code page 936, which its data beyond them reads.
FormWriter::ReadingId FormWriter::look_up_usual_reading(char32_t character)
{
    if (character < usual_.size()) return usual_[character] = first_reading(character);
    const auto [known, added] = usual_beyond_bmp_.try_emplace(character, PinyinData::kNoReading);
    if (added) known->second = first_reading(character);
    return known->second;
}

FormWriter::ReadingId FormWriter::first_reading(char32_t character) const
{
    std::u16string text;
    utf16::append_code_point(text, character);
    const ReadingsAnswer answer = dictionary_.readings(text);
    if (!answer.found()) return PinyinData::kNoReading;
    const std::u16string& first = answer.value.front().front();
    return data_.reading_id(numbered_syllable(std::u16string_view(first).substr(0, first.find(u' '))));
}

void FormWriter::put(std::u16string_view settled, std::span<const WordSegmentor::Segment> segments)
{
    if (tokens_.size() < token_count_ + settled.size()) tokens_.resize(2 * (token_count_ + settled.size()));
    for (const WordSegmentor::Segment& segment : segments) {
        const std::u16string_view units = settled.substr(segment.position, segment.units);
        if (segment.kind == WordSegmentor::Segment::Kind::Alone) {
            read_units(units);
        } else if (segment.kind == WordSegmentor::Segment::Kind::Character) {
            add_token({.character = units.front(), .reading = segment.reading});
        } else {
            read_word(units, segment);
        }
    }
    write_ready(false);
}

// Characters that each take their usual reading, if any.
void FormWriter::read_units(std::u16string_view units)
{
    for (std::size_t i = 0; i < units.size();) {
        // Nearly all are BMP units: only a high surrogate needs the call.
        const utf16::CodePoint point =
            utf16::is_high_surrogate(units[i]) ? utf16::code_point_at(units, i) : utf16::CodePoint{units[i], 1};
        add_token({.character = point.value, .reading = usual_reading(point.value)});
        i += point.units;
    }
}

// A word's characters are one unit each, and take the word's readings; a
// proper noun's words begin with a capital.
void FormWriter::read_word(std::u16string_view units, const WordSegmentor::Segment& word)
{
    std::uint32_t capitals = capitals_of(word);  // the next character's in the lowest bit
    for (std::size_t k = 0; k < word.units; ++k) {
        const bool last = k + 1 == word.units;
        const ReadingId reading = last && word.last_replaced ? word.reading : word.readings[k];
        add_token({.character = units[k], .reading = reading, .joins_word = k > 0, .proper = (capitals & 1) != 0});
        capitals >>= 1;
    }
}

// Which characters of a word begin a word of a proper noun, looked up only
// for the form that writes them.
std::uint32_t FormWriter::capitals_of(const WordSegmentor::Segment& word) const
{
    if (!capitalises_) return 0;
    if ((word.word & WordSegmentor::Segment::kUserWord) == 0) return data_.word_capitals(word.word);
    return user_words_ ? user_words_->capitals(word.word & ~WordSegmentor::Segment::kUserWord) : 0;
}

// Writes what is read, but the last character while sandhi may yet change it
// and the first two of a name until its surname is known.
void FormWriter::write_ready(bool line_complete)
{
    const std::span<ReadCharacter> read = read_tokens();
    if (names_ && name_part_ == NamePart::Surname) {
        if (read.size() < 2 && !line_complete) return;
        read_name();
    }
    const std::size_t ready = line_complete || !spoken_ || read.empty() ? read.size() : read.size() - 1;
    const std::span<ReadCharacter> written = read.first(ready);
    if (spoken_) speak(written, ready < read.size() ? &read[ready] : nullptr);
    layout_->put(written, out_);
    std::copy(read.begin() + static_cast<std::ptrdiff_t>(ready), read.end(), tokens_.begin());
    token_count_ -= ready;
}

// The line is a name: its surname (a double one, or the first character)
// takes its surname reading, and the rest is the given name, one word.
void FormWriter::read_name()
{
    const std::span<ReadCharacter> tokens = read_tokens();
    if (tokens.empty()) return;
    const char32_t second = tokens.size() > 1 ? tokens[1].character : 0;
    const std::optional<SurnameReading> surname = surname_reading(tokens[0].character, second);
    const std::size_t length = surname ? surname->length : 1;
    for (std::size_t k = 0; k < length && k < tokens.size(); ++k) {
        ReadCharacter& token = tokens[k];
        if (surname) {
            const ReadingId reading = data_.reading_id(surname->readings[k]);
            if (reading != PinyinData::kNoReading) token.reading = reading;
        }
        token.joins_word = k > 0;
        token.proper = k == 0;  // the name's parts decide, not the words of the table
    }
    name_part_ = NamePart::GivenNameNext;
    for (std::size_t k = length; k < tokens.size(); ++k) mark_name_part(tokens[k]);
}

// The given name is one word, a proper noun of its own.
void FormWriter::mark_name_part(ReadCharacter& token)
{
    switch (name_part_) {
    case NamePart::Surname: return;
    case NamePart::GivenNameNext:
        token.proper = true;
        token.joins_word = false;
        name_part_ = NamePart::GivenName;
        return;
    case NamePart::GivenName:
        token.joins_word = true;
        token.proper = false;
        return;
    }
}

// Gives the characters to be written the readings they are spoken with; each
// sees its neighbours as read, `after` being the one held back, if any. Only
// 一 and 不 ever change, and of the one before them only the character counts.
void FormWriter::speak(std::span<ReadCharacter> ready, const ReadCharacter* after)
{
    if (ready.empty()) return;
    for (std::size_t k = 0; k < ready.size(); ++k) {
        ReadCharacter& current = ready[k];
        if (!spoken_->may_change(current.character, current.reading)) continue;
        const ReadCharacter* next = k + 1 < ready.size() ? &ready[k + 1] : after;
        const char32_t before = k > 0 ? ready[k - 1].character : before_;
        current.reading = spoken_->spoken(before, syllable_of(current),
                                          next != nullptr ? syllable_of(*next) : SpokenTones::Syllable{});
    }
    before_ = ready.back().character;
}

void FormWriter::end_line(std::string_view line_end)
{
    write_ready(true);
    layout_->line_end(line_end, out_);
    before_ = 0;
    name_part_ = NamePart::Surname;
}

}  // namespace zivaro
