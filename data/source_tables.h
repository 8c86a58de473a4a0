#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

// The plain-text sources of the dictionaries, read with every line checked:
// any line out of form or out of order stops the build with its place.
namespace zivaro::sources {

// "<character> TAB <value> [SPACE <value>]...": a table of one character a
// line (pinyin.tsv, wubi86.tsv, wubi98.tsv), each value passing `valid`.
struct CharacterLine {
    char16_t character;
    std::vector<std::string> values;
};
std::vector<CharacterLine> read_character_table(const std::filesystem::path& file, bool (*valid)(const std::string&));

// beyond-gbk-pinyin.tsv, beyond-gbk-wubi86.tsv: the same form for the Han
// characters that code page 936 does not encode in two bytes, in code point
// order, each once.
struct WideCharacterLine {
    char32_t character;
    std::vector<std::string> values;
};
std::vector<WideCharacterLine> read_beyond_gbk_table(const std::filesystem::path& file,
                                                     bool (*valid)(const std::string&));

// reading-frequencies.tsv: "<character> TAB <reading>:<count> ...", the times
// each reading was counted in running text; lines in code page 936 order.
using ReadingCounts = std::vector<std::pair<std::string, std::uint32_t>>;
std::map<char16_t, ReadingCounts> read_reading_frequencies(const std::filesystem::path& file);

// phrases.tsv: "<word> TAB <reading> [SPACE <reading>]...", one reading per
// character, words of two or more characters sorted by their code page 936
// bytes, each once. A reading written with a capital (Shan3 xi1) begins a
// word of a proper noun; `readings` holds it in lower case and `capitals` has
// bit k set for the k-th.
struct PhraseLine {
    std::u16string word;
    std::vector<std::string> readings;
    std::uint32_t capitals;
};
std::vector<PhraseLine> read_phrases(const std::filesystem::path& file);

// word-frequencies.tsv: "<word or character> TAB <count>", how often each is
// used, in code page 936 order of the entry, each once.
std::map<std::u16string, std::uint32_t> read_word_frequencies(const std::filesystem::path& file);

// text-readings.tsv: "<character> TAB <reading>", the reading a character in
// no word takes in running text, in code page 936 order. Lines starting with
// # are comments, as in every table.
std::map<char16_t, std::string> read_text_readings(const std::filesystem::path& file);

bool is_wubi_code(const std::string& code);
bool is_numeric_reading(const std::string& reading);  // "zhong1": letters, then a tone digit 1-5

}  // namespace zivaro::sources
