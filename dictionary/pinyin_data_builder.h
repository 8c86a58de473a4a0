#pragma once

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
    // each; a word added twice keeps its first readings.
    void add_word(std::u16string word, std::vector<std::string> readings);

    // The compiled bytes. Throws std::invalid_argument for data it cannot hold.
    std::string build() const;

private:
    std::map<char16_t, std::vector<std::string>> characters_;
    std::map<std::u16string, std::vector<std::string>> words_;
};

}  // namespace zivaro
