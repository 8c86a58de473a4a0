// Builds the program's dictionaries from the sorted plain-text sources:
//   wubi86.tsv -> 1.jpg, wubi98.tsv -> 2.jpg, pinyin.tsv -> 3.jpg (code page
//   936 text, CR LF after every line), and pinyin.tsv with
//   reading-frequencies.tsv, phrases.tsv, word-frequencies.tsv and
//   text-readings.tsv -> pinyin.bin (the readings ranked by use, the phrase
//   table with what each word costs, the readings in running text, compiled),
//   and beyond-gbk-pinyin.tsv with beyond-gbk-wubi86.tsv -> beyond-gbk.bin
//   (the Han characters the code page 936 files cannot hold, compiled).
// The sources are checked as they are read; any line out of form or out of
// order stops the build.
//
// Usage: dictionary_generator SOURCE_DIR OUTPUT_DIR

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/reading_ranks.h"
#include "data/source_tables.h"
#include "dictionary/beyond_gbk_data_builder.h"
#include "dictionary/cp936.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/pinyin_data_builder.h"
#include "dictionary/utf8.h"

namespace fs = std::filesystem;
using namespace zivaro;

namespace {

// Writes a temporary file beside `file` and renames it into place: a program
// running on the old data keeps the old file whole, never one half rewritten.
void write_bytes(const fs::path& file, const std::string& bytes)
{
    const fs::path temporary = file.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << bytes;
        if (!out.flush()) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, file);
}

void write_cp936_lines(const fs::path& file, const std::vector<std::u16string>& lines)
{
    std::string bytes;
    for (const auto& line : lines) bytes += cp936::encode(line) + "\r\n";
    write_bytes(file, bytes);
}

std::u16string ascii(const std::string& s)
{
    return std::u16string(s.begin(), s.end());
}

// "中 k kh khk": the character, then each code after one space, in source order.
std::vector<std::u16string> wubi_lines(const std::vector<sources::CharacterLine>& source)
{
    std::vector<std::u16string> lines;
    for (const auto& entry : source) {
        std::u16string line(1, entry.character);
        for (const auto& code : entry.values) line += u' ' + ascii(code);
        lines.push_back(line);
    }
    return lines;
}

// "zhong1=中钟忠…": one line per syllable and tone, sorted by syllable, then
// tone; within a line the characters in the browser's order.
std::vector<std::u16string> pinyin_lines(const std::vector<sources::CharacterLine>& source,
                                         const sources::ReadingRanks& ranks)
{
    struct ByReading {
        bool operator()(const std::string& a, const std::string& b) const
        {
            const std::string sa = a.substr(0, a.size() - 1);
            const std::string sb = b.substr(0, b.size() - 1);
            return sa != sb ? sa < sb : a.back() < b.back();
        }
    };
    std::map<std::string, std::vector<char16_t>, ByReading> readings;
    for (const auto& entry : source) {
        for (const auto& reading : entry.values) {
            auto& characters = readings[reading];
            if (std::find(characters.begin(), characters.end(), entry.character) == characters.end()) {
                characters.push_back(entry.character);
            }
        }
    }
    std::vector<std::u16string> lines;
    for (auto& [reading, characters] : readings) {
        // A plain reference: Debian 12's clang cannot capture a structured binding.
        const auto& syllable = reading;
        std::sort(characters.begin(), characters.end(),
                  [&](char16_t a, char16_t b) { return ranks.comes_before(syllable, a, b); });
        lines.push_back(ascii(reading) + u'=' + std::u16string(characters.begin(), characters.end()));
    }
    return lines;
}

// The readings a character takes in running text, each one the pinyin table
// lists for it.
void add_text_readings(PinyinDataBuilder& builder, const sources::ReadingRanks& ranks, const fs::path& file)
{
    for (auto& [character, reading] : sources::read_text_readings(file)) {
        const auto& listed = ranks.ranked(character);
        if (std::find(listed.begin(), listed.end(), reading) == listed.end()) {
            throw std::runtime_error(file.string() + ": " + reading + " is no reading the pinyin table lists for " +
                                     utf8::encode(std::u16string(1, character)));
        }
        builder.set_text_reading(character, std::move(reading));
    }
}

// The readings ranked by use, and the words whose every character and
// syllable the pinyin table knows.
std::string compiled_pinyin_data(const std::vector<sources::CharacterLine>& pinyin, const sources::ReadingRanks& ranks,
                                 const fs::path& sources)
{
    const fs::path phrase_file = sources / "phrases.tsv";
    PinyinDataBuilder builder;
    std::set<std::string> syllables;
    for (const auto& entry : pinyin) {
        builder.add_character(entry.character, ranks.ranked(entry.character));
        for (const auto& reading : entry.values) syllables.insert(reading.substr(0, reading.size() - 1));
    }
    std::size_t number = 0;
    for (auto& phrase : sources::read_phrases(phrase_file)) {
        ++number;
        for (char16_t c : phrase.word) {
            if (ranks.ranked(c).empty()) {
                throw std::runtime_error(phrase_file.string() + ":" + std::to_string(number) +
                                         ": a character the pinyin table does not list");
            }
        }
        for (const auto& reading : phrase.readings) {
            if (!syllables.contains(reading.substr(0, reading.size() - 1))) {
                throw std::runtime_error(phrase_file.string() + ":" + std::to_string(number) +
                                         ": a syllable the pinyin table does not know, '" + reading + "'");
            }
        }
        builder.add_word(std::move(phrase.word), std::move(phrase.readings), phrase.capitals);
    }
    for (const auto& [entry, uses] : sources::read_word_frequencies(sources / "word-frequencies.tsv")) {
        builder.set_uses(entry, uses);
    }
    add_text_readings(builder, ranks, sources / "text-readings.tsv");
    return builder.build();
}

// The readings and Wubi-86 codes of the Han characters beyond code page 936;
// every reading a syllable the pinyin table knows, so that it can be marked.
std::string compiled_beyond_gbk_data(const std::vector<sources::CharacterLine>& pinyin, const fs::path& sources)
{
    std::set<std::string> syllables;
    for (const auto& entry : pinyin) {
        for (const auto& reading : entry.values) syllables.insert(reading.substr(0, reading.size() - 1));
    }
    BeyondGbkDataBuilder builder;
    const fs::path pinyin_file = sources / "beyond-gbk-pinyin.tsv";
    for (auto& line : sources::read_beyond_gbk_table(pinyin_file, sources::is_numeric_reading)) {
        for (const auto& reading : line.values) {
            if (!syllables.contains(reading.substr(0, reading.size() - 1))) {
                throw std::runtime_error(pinyin_file.string() + ": a syllable the pinyin table does not know, '" +
                                         reading + "'");
            }
        }
        builder.add(LookupKind::Pinyin, line.character, std::move(line.values));
    }
    for (auto& line : sources::read_beyond_gbk_table(sources / "beyond-gbk-wubi86.tsv", sources::is_wubi_code)) {
        builder.add(LookupKind::Wubi86, line.character, std::move(line.values));
    }
    return builder.build();
}

// The plain-text source of a kind's dictionary: pinyin.tsv, wubi86.tsv, wubi98.tsv.
fs::path source_of(const fs::path& sources, LookupKind kind)
{
    return sources / (std::string(lookup_kind_key(kind)) + ".tsv");
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: dictionary_generator SOURCE_DIR OUTPUT_DIR\n";
        return 2;
    }
    try {
        const fs::path sources = argv[1];
        const fs::path output = argv[2];
        fs::create_directories(output);
        for (LookupKind kind : {LookupKind::Wubi86, LookupKind::Wubi98}) {
            write_cp936_lines(
                output / dictionary_file_name(kind),
                wubi_lines(sources::read_character_table(source_of(sources, kind), sources::is_wubi_code)));
        }
        const auto pinyin =
            sources::read_character_table(source_of(sources, LookupKind::Pinyin), sources::is_numeric_reading);
        const sources::ReadingRanks ranks(pinyin,
                                          sources::read_reading_frequencies(sources / "reading-frequencies.tsv"));
        write_cp936_lines(output / dictionary_file_name(LookupKind::Pinyin), pinyin_lines(pinyin, ranks));
        write_bytes(output / kPinyinDataFile, compiled_pinyin_data(pinyin, ranks, sources));
        write_bytes(output / kBeyondGbkDataFile, compiled_beyond_gbk_data(pinyin, sources));
    } catch (const std::exception& e) {
        std::cerr << "dictionary_generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
