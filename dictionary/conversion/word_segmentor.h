#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/conversion/most_probable_cut.h"
#include "dictionary/pinyin_data.h"
#include "dictionary/userwords/user_words.h"

namespace zivaro {

// Gives the characters of a text their readings, deciding polyphones by words:
// each line is cut into its most probable segments (MostProbableCut), a
// segment being a word of the phrase table or one character. A word's
// characters take the word's readings; a character in no word takes its
// reading in running text (PinyinData::text_reading), else its most used one,
// except a few of running text that take the reading the segment before them
// calls for (过 after a verb, 来 and 去 completing a direction, 地 after an
// adverb, 长 'long' after an adverb of degree, 为 'become' after 化, 成 and
// the like or in 以…为…, 行 counting lines after a numeral). Words never span a line break.
//
// The text arrives in pieces of any size. What is settled is handed back as
// units and the segments they form: words, characters whose reading words or
// context decide, and runs of units that each take what they take alone. A
// line of any length is converted in bounded memory.
class WordSegmentor {
public:
    using ReadingId = PinyinData::ReadingId;

    // The reading decided for the unit at `position` of the settled units.
    struct Decided {
        std::size_t position;
        ReadingId reading;
    };

    // A settled piece of the line, at `position` of the settled units. A word
    // is handed back whole, so that its text can be written in one go.
    struct Segment {
        enum class Kind : std::uint8_t {
            Alone,      // units that each take their own item
            Character,  // one character of the decided `reading`
            Word,       // the phrase table's `word`, of `readings`, one a unit
        };
        // Marks a `word` that is the user's (UserWords) of the other bits.
        static constexpr std::uint32_t kUserWord = 0x80000000;
        Kind kind;
        // A word whose last character reads `reading` instead (a direction
        // completing the verb before it).
        bool last_replaced;
        ReadingId reading;
        std::uint32_t word;
        std::size_t position;
        std::size_t units;
        const ReadingId* readings;
    };

    // The user's words, when given, win over the phrase table's. Without
    // `finds_words` the phrase table is not looked up, for character by
    // character: the user's words are settled as words, every other unit
    // alone.
    explicit WordSegmentor(const PinyinData& data, const UserWords* user_words = nullptr, bool finds_words = true);

    // The next units of the current line (no line breaks among them); a piece
    // may end anywhere, even inside a surrogate pair.
    void feed(std::u16string_view units);

    // The line is complete: settles the rest of it.
    void end_line();

    // The units settled since the last clear, and the segments they form, in
    // order. Both stay valid until the next call.
    std::u16string_view settled_units() const { return std::u16string_view(pending_).substr(0, start_); }
    std::span<const Segment> segments() const { return {segments_.data(), segment_count_}; }
    void clear_settled();

    // The readings decided among the settled units, by position.
    std::vector<Decided> decided() const;

private:
    // What the context rules look at: the segments before the one at hand.
    struct Neighbours {
        bool any = false;            // something stands before, in this line
        std::size_t characters = 0;  // of the segment just before
        char16_t first = 0;          // its first unit
        char16_t last = 0;           // its last unit
        char16_t single = 0;         // the character it is, when it is one character
        char16_t single_before = 0;  // likewise for the segment before that
    };

    void scan(bool line_complete);
    void settle_units_alone(bool line_complete);
    void settle_user_words(bool line_complete);
    std::size_t plain_run_end(std::size_t position, std::size_t limit) const;
    void remember_plain_run(std::size_t from, std::size_t to);
    std::size_t unit_length(std::size_t position) const;
    void settle(std::size_t end);
    bool settle_lone_word(std::size_t end);
    void settle_word(std::size_t position, std::size_t length, std::uint32_t word);
    void settle_character(std::size_t position, std::size_t units);
    ReadingId reading_by_context(std::size_t position) const;
    bool frames_wei_in_clause(std::size_t position) const;
    bool starts_name(std::size_t position) const;
    bool completes_direction(std::u16string_view word) const;
    void remember_segment(std::size_t position, std::size_t units, std::size_t characters);
    void settle_alone(std::size_t position, std::size_t units);
    void find_user_words(std::u16string_view text, std::uint32_t first);
    // Written in place: the table of segments only grows, as one per unit
    // settled at most.
    void add_segment(const Segment& segment)
    {
        if (segment_count_ == segments_.size()) segments_.resize(2 * segments_.size() + 64);
        segments_[segment_count_++] = segment;
    }

    const PinyinData& data_;
    const UserWords* user_words_;
    bool finds_words_;
    MostProbableCut cut_;
    std::size_t lookahead_;
    std::u16string pending_;  // the settled units, then the line's units not settled yet
    // Per scanned position, the words that start there, found once by the scan.
    std::vector<MostProbableCut::WordsAt> words_at_;
    std::vector<MostProbableCut::FoundWord> found_;
    std::size_t start_ = 0;    // the first unsettled position
    std::size_t scanned_ = 0;  // the first position not scanned
    std::size_t reach_ = 0;    // where the longest segment seen from a scanned position ends
    bool line_ended_ = false;  // the settled units end a line: the next feed starts another
    Neighbours neighbours_;
    std::vector<Segment> segments_;
    std::size_t segment_count_ = 0;
    // The readings the context gives; kNoReading where the data lacks one.
    struct ContextReadings {
        ReadingId guo_neutral;
        ReadingId lai_neutral;
        ReadingId qu_neutral;
        ReadingId de_neutral;
        ReadingId di_falling;
        ReadingId chang_rising;
        ReadingId wei_rising;
        ReadingId hang_rising;
    };
    ContextReadings context_;
    std::array<ReadingId, 14> surname_readings_{};  // of the surnames the rules know, in their order
};

}  // namespace zivaro
