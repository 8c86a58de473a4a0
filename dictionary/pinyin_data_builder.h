#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace zivaro {

// Compiles the pinyin data that PinyinData reads: the readings of every
// character in the order of use, and a phrase table of words with their
// readings, into one block of bytes. The data generator writes it to
// img/pinyin.bin; tests and fuzzers compile small tables in memory.
class PinyinDataBuilder {
public:
    // A character's readings ("zhong1"), most used first: at most 15. A
    // character added twice keeps its first readings, as a word does.
    void add_character(char16_t character, std::vector<std::string> readings);

    // A word of two or more characters (no surrogates) and one reading for
    // each; a word added twice keeps its first readings. `capitals` has bit k
    // set where the k-th character begins a word of a proper noun (of the
    // first 32 characters).
    void add_word(std::u16string word, std::vector<std::string> readings, std::uint32_t capitals = 0);

    // How often a word or character is used in running text; the cut into
    // words prefers the most probable. Entries never counted are taken as
    // rare: a word as a few uses, a character as one.
    void set_uses(const std::u16string& entry, std::uint32_t uses);

    // The reading a character in no word takes in running text, where it is
    // not the first of add_character's.
    void set_text_reading(char16_t character, std::string reading);

    // The compiled bytes. Throws std::invalid_argument for data it cannot hold.
    std::string build() const;

private:
    std::map<char16_t, std::vector<std::string>> characters_;
    struct WordEntry {
        std::vector<std::string> readings;
        std::uint32_t capitals;
    };
    std::map<std::u16string, WordEntry> words_;
    std::map<std::u16string, std::uint32_t> uses_;
    std::map<char16_t, std::string> text_readings_;
};

}  // namespace zivaro
