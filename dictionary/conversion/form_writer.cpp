#include "dictionary/conversion/form_writer.h"

#include "dictionary/conversion/annotated_layout.h"
#include "dictionary/conversion/items_layout.h"
#include "dictionary/conversion/ruby_layout.h"
#include "dictionary/conversion/surnames.h"
#include "dictionary/conversion/text_layout.h"
#include "dictionary/cp936.h"
#include "dictionary/tone_marks.h"
#include "dictionary/userwords/user_words.h"
#include "dictionary/utf16.h"

namespace zivaro {

namespace {

// Marks a BMP unit whose usual reading is not looked up yet.
constexpr PinyinData::ReadingId kNotLookedUp = PinyinData::kNoReading - 1;

std::unique_ptr<FormLayout> layout_for(OutputFormat format, ItemCache& items)
{
    switch (format) {
    case OutputFormat::Text: return std::make_unique<TextLayout>();
    case OutputFormat::Annotated: return std::make_unique<AnnotatedLayout>();
    case OutputFormat::Ruby: return std::make_unique<RubyLayout>();
    case OutputFormat::Items: break;
    }
    return std::make_unique<ItemsLayout>(items);
}

}  // namespace

FormWriter::FormWriter(const Dictionary& dictionary, const ConversionOptions& options, ItemCache& items)
    : dictionary_(dictionary), data_(dictionary.pinyin_data()), user_words_(options.segment.user_words),
      capitalises_(options.layout.format == OutputFormat::Text), by_words_(options.segment.by_words),
      names_(options.read.names),
      layout_(layout_for(options.layout.format, items)), usual_(0x10000, kNotLookedUp)
{
    if (options.read.sandhi) spoken_.emplace(data_);
    // A few thousand syllables: all written at once, so that a character
    // costs one look in a table.
    styled_.reserve(data_.reading_count());
    const SyllableStyler styler(options.read.tones, options.read.script);
    for (std::size_t id = 0; id < data_.reading_count(); ++id) {
        styled_.push_back(styler.styled(data_.reading(static_cast<ReadingId>(id))));
    }
}

// The reading a character in no word takes: the dictionary's first, as the
// items give it.
FormWriter::ReadingId FormWriter::usual_reading(char32_t character)
{
    if (character >= 0x10000) return PinyinData::kNoReading;
    ReadingId& usual = usual_[character];
    if (usual != kNotLookedUp) return usual;
    usual = PinyinData::kNoReading;
    if (!is_two_byte_gbk(character)) return usual;
    const ReadingsAnswer answer = dictionary_.readings(std::u16string(1, static_cast<char16_t>(character)));
    if (!answer.found()) return usual;
    const std::u16string& first = answer.value.front().front();
    usual = data_.reading_id(numbered_syllable(std::u16string_view(first).substr(0, first.find(u' '))));
    return usual;
}

void FormWriter::put(std::u16string_view settled, std::span<const WordSegmentor::Segment> segments)
{
    for (const WordSegmentor::Segment& segment : segments) {
        const std::u16string_view units = settled.substr(segment.position, segment.units);
        if (!by_words_ || segment.kind == WordSegmentor::Segment::Kind::Alone) {
            read_units(units);
        } else if (segment.kind == WordSegmentor::Segment::Kind::Character) {
            add_token({.syllable = {.character = units.front(), .reading = segment.reading}});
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
        const utf16::CodePoint point = utf16::code_point_at(units, i);
        add_token({.syllable = {.character = point.value, .reading = usual_reading(point.value)}});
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
        add_token({.syllable = {.character = units[k], .reading = reading, .joins_word = k > 0},
                   .proper = (capitals & 1) != 0});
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

void FormWriter::add_token(Token token)
{
    if (names_) mark_name_part(token);
    tokens_.push_back(token);
}

// Writes what is read, but the last character while sandhi may yet change it
// and the first two of a name until its surname is known.
void FormWriter::write_ready(bool line_complete)
{
    if (names_ && name_part_ == NamePart::Surname) {
        if (tokens_.size() < 2 && !line_complete) return;
        read_name();
    }
    const std::size_t ready = line_complete || !spoken_ || tokens_.empty() ? tokens_.size() : tokens_.size() - 1;
    for (std::size_t k = 0; k < ready; ++k) write(tokens_[k], k + 1 < tokens_.size() ? &tokens_[k + 1] : nullptr);
    tokens_.erase(tokens_.begin(), tokens_.begin() + static_cast<std::ptrdiff_t>(ready));
}

// The line is a name: its surname (a double one, or the first character)
// takes its surname reading, and the rest is the given name, one word.
void FormWriter::read_name()
{
    if (tokens_.empty()) return;
    const char32_t second = tokens_.size() > 1 ? tokens_[1].syllable.character : 0;
    const std::optional<SurnameReading> surname = surname_reading(tokens_[0].syllable.character, second);
    const std::size_t length = surname ? surname->length : 1;
    for (std::size_t k = 0; k < length && k < tokens_.size(); ++k) {
        SpokenTones::Syllable& syllable = tokens_[k].syllable;
        if (surname) {
            const ReadingId reading = data_.reading_id(surname->readings[k]);
            if (reading != PinyinData::kNoReading) syllable.reading = reading;
        }
        syllable.joins_word = k > 0;
        tokens_[k].proper = k == 0;  // the name's parts decide, not the words of the table
    }
    name_part_ = NamePart::GivenNameNext;
    for (std::size_t k = length; k < tokens_.size(); ++k) mark_name_part(tokens_[k]);
}

// The given name is one word, a proper noun of its own.
void FormWriter::mark_name_part(Token& token)
{
    switch (name_part_) {
    case NamePart::Surname: return;
    case NamePart::GivenNameNext:
        token.proper = true;
        token.syllable.joins_word = false;
        name_part_ = NamePart::GivenName;
        return;
    case NamePart::GivenName:
        token.syllable.joins_word = true;
        token.proper = false;
        return;
    }
}

void FormWriter::write(const Token& token, const Token* after)
{
    ReadingId reading = token.syllable.reading;
    if (spoken_) reading = spoken_->spoken(before_, token.syllable, after != nullptr ? after->syllable : SpokenTones::Syllable{});
    const std::string_view numbered = reading == PinyinData::kNoReading ? std::string_view() : data_.reading(reading);
    // A proper noun of several words (北京大学 Běijīng Dàxué) is written as
    // they are; sandhi still sees one word.
    const bool joins_word = token.syllable.joins_word & !token.proper;  // both plain bools: no branch
    layout_->put({token.syllable.character, numbered, styled(reading), joins_word, token.proper}, out_);
    before_ = token.syllable;
}

void FormWriter::end_line(std::string_view line_end)
{
    write_ready(true);
    layout_->line_end(line_end, out_);
    before_ = {};
    name_part_ = NamePart::Surname;
}

}  // namespace zivaro
