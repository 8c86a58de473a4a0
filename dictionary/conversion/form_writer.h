#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "dictionary/conversion/conversion_options.h"
#include "dictionary/conversion/form_layout.h"
#include "dictionary/conversion/item_cache.h"
#include "dictionary/conversion/spoken_tones.h"
#include "dictionary/conversion/styled_readings.h"
#include "dictionary/conversion/word_segmentor.h"
#include "dictionary/dictionary.h"

namespace zivaro {

// Writes pinyin in the forms that look beyond one character: 一 and 不 as
// spoken, names, and the text, annotated and ruby formats. It takes what the
// word segmentor settled, gives every character its reading (the words', else
// its usual one), and lays the characters out. Only the last character is
// held back, for the sandhi of 一 and 不 to see what follows; a line of any
// length goes through in bounded memory.
class FormWriter {
public:
    // `options` as normalized for the dictionary, which must have pinyin data.
    FormWriter(const Dictionary& dictionary, const ConversionOptions& options, ItemCache& items);

    void put(std::u16string_view settled, std::span<const WordSegmentor::Segment> segments);

    // Ends the line with `line_end` (empty at the end of the text).
    void end_line(std::string_view line_end);

    std::string_view output() const { return out_.bytes(); }
    void clear_output() { out_.clear(); }
    void swap_output(OutputBuffer& other) { out_.swap(other); }

private:
    using ReadingId = PinyinData::ReadingId;

    void read_units(std::u16string_view units);
    void read_word(std::u16string_view units, const WordSegmentor::Segment& word);
    std::uint32_t capitals_of(const WordSegmentor::Segment& word) const;
    void add_token(ReadCharacter token)
    {
        if (names_) mark_name_part(token);
        tokens_[token_count_++] = token;
    }
    std::span<ReadCharacter> read_tokens() { return {tokens_.data(), token_count_}; }
    void write_ready(bool line_complete);
    void read_name();
    void mark_name_part(ReadCharacter& token);
    void speak(std::span<ReadCharacter> ready, const ReadCharacter* after);
    // The reading a character in no word takes; looked up the first time.
    ReadingId usual_reading(char32_t character)
    {
        if (character < usual_.size() && usual_[character] != kNotLookedUp) return usual_[character];
        return look_up_usual_reading(character);
    }
    ReadingId look_up_usual_reading(char32_t character);
    ReadingId first_reading(char32_t character) const;

    const Dictionary& dictionary_;
    const PinyinData& data_;
    std::shared_ptr<const UserWords> user_words_;
    bool capitalises_;  // only the text form writes proper nouns otherwise
    bool names_;
    std::optional<SpokenTones> spoken_;
    StyledReadings styled_;
    std::unique_ptr<FormLayout> layout_;

    // The first token_count_ are read, not yet written. The table only grows,
    // made ready for a character per unit put, so that adding one is a store.
    std::vector<ReadCharacter> tokens_;
    std::size_t token_count_ = 0;
    char32_t before_ = 0;                 // the character written last in this line
    // Names: where the line's name has got to.
    enum class NamePart { Surname, GivenNameNext, GivenName };
    NamePart name_part_ = NamePart::Surname;
    // Marks a BMP unit whose usual reading is not looked up yet.
    static constexpr ReadingId kNotLookedUp = PinyinData::kNoReading - 1;
    std::vector<ReadingId> usual_;        // by BMP unit, made on first use
    std::unordered_map<char32_t, ReadingId> usual_beyond_bmp_;
    OutputBuffer out_;
};

}  // namespace zivaro
