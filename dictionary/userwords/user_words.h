#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "dictionary/bmp_unit_set.h"
#include "dictionary/pinyin_data.h"
#include "dictionary/userwords/word_trie.h"

namespace zivaro {

class Dictionary;

// The name of the user's words file in the settings folder.
inline constexpr char kUserWordsFileName[] = "words.txt";

// The user's own words with their readings, which win over every built-in
// word: read from files of one word a line, `word<TAB>readings`, the readings
// one per character, separated by spaces, in tone digits (zhong1) or tone
// marks (zhōng). A reading written with a capital begins a word of a proper
// noun (Shǎnxī, Shan3 xi1), as in the phrase table; pinyin written as text
// capitalises it. Empty lines and lines starting with # say nothing.
class UserWords {
public:
    using ReadingId = PinyinData::ReadingId;

    // A line that could not be read, and why.
    struct Problem {
        std::size_t line;
        std::string reason;
    };

    // The largest words file read; a larger one is surely no list of words.
    static constexpr std::uintmax_t kLargestFile = std::uintmax_t{16} << 20;

    // Adds the words of a file's text (UTF-8) whose readings the pinyin data
    // knows; a word given again takes its latest readings. Answers the lines
    // that could not be read.
    std::vector<Problem> add_text(std::string_view text, const PinyinData& data);

    // Reads a file and adds its words; on failure (or for a file in UTF-16)
    // answers why, in the system's words, and adds nothing. `problems` gets the lines skipped.
    std::optional<std::string> add_file(const std::filesystem::path& path, const PinyinData& data,
                                        std::vector<Problem>& problems);
    // The same, with the readings the dictionary knows: for callers that
    // hold a dictionary and not its compiled data.
    std::optional<std::string> add_file(const std::filesystem::path& path, const Dictionary& dictionary,
                                        std::vector<Problem>& problems);

    bool empty() const { return words_.empty(); }
    std::size_t longest_word() const { return longest_; }

    // False when no word begins with this unit.
    bool may_begin_word(char16_t unit) const { return first_units_.contains(unit); }

    // Calls found(length, word) for every word `text` begins with, shortest
    // first; lengths count code units. Answers the units it stepped through:
    // at most the longest word's, however many words share a beginning.
    template <class Found>
    std::size_t for_each_word_at(std::u16string_view text, Found&& found) const
    {
        if (text.empty() || !may_begin_word(text.front())) return 0;
        return trie_.for_each_prefix(text.substr(0, longest_), std::forward<Found>(found));
    }

    // The slots of the words' table looked at while adding them: for tests,
    // which hold it to the units added.
    std::size_t probes_adding() const { return trie_.probes(); }

    std::span<const ReadingId> readings(std::uint32_t word) const { return words_[word].readings; }
    // Bit k set where the word's k-th character begins a word of a proper noun.
    std::uint32_t capitals(std::uint32_t word) const { return words_[word].capitals; }

private:
    struct Word {
        std::vector<ReadingId> readings;
        std::uint32_t capitals;
    };

    std::optional<std::string> add_line(std::string_view line, const PinyinData& data);
    void add_word(std::u16string_view text, std::vector<ReadingId> readings, std::uint32_t capitals);

    std::vector<Word> words_;
    WordTrie trie_;  // each word's index in words_
    BmpUnitSet first_units_;
    std::size_t longest_ = 0;
};

}  // namespace zivaro
