// Builds the three dictionary files from the sorted plain-text sources:
//   wubi86.tsv -> 1.jpg, wubi98.tsv -> 2.jpg, pinyin.tsv -> 3.jpg
// Output is code page 936 text with CR LF after every line. The sources are
// checked as they are read; any line out of form stops the build.
//
// Usage: dictionary_generator SOURCE_DIR OUTPUT_DIR

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionary/cp936.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/utf8.h"

namespace fs = std::filesystem;

namespace {

struct SourceLine {
    char16_t character;
    std::vector<std::string> values;
};

[[noreturn]] void fail(const fs::path& file, std::size_t line, const std::string& what)
{
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

bool is_lower_ascii(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Reads "<character> TAB <value> [SPACE <value>]..." lines; every value must
// pass `valid`.
std::vector<SourceLine> read_source(const fs::path& file, bool (*valid)(const std::string&))
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::vector<SourceLine> lines;
    std::string text;
    for (std::size_t number = 1; std::getline(in, text); ++number) {
        const std::size_t tab = text.find('\t');
        if (tab == std::string::npos) fail(file, number, "no tab");
        const std::u16string character = zivaro::utf8::decode(text.substr(0, tab));
        if (character.size() != 1 || !zivaro::cp936::encode(character[0]).is_two_byte()) {
            fail(file, number, "not one two-byte code page 936 character");
        }
        SourceLine line{character[0], {}};
        std::istringstream values(text.substr(tab + 1));
        for (std::string value; values >> value;) {
            if (!valid(value)) fail(file, number, "bad value '" + value + "'");
            line.values.push_back(value);
        }
        if (line.values.empty()) fail(file, number, "no values");
        lines.push_back(std::move(line));
    }
    return lines;
}

bool is_wubi_code(const std::string& code)
{
    return code.size() <= 4 && is_lower_ascii(code) && code.find('z') == std::string::npos;
}

bool is_numeric_reading(const std::string& reading)
{
    return reading.size() >= 2 && is_lower_ascii(reading.substr(0, reading.size() - 1)) && reading.back() >= '1' &&
           reading.back() <= '5';
}

std::uint16_t gbk_code(char16_t c)
{
    const auto e = zivaro::cp936::encode(c);
    return static_cast<std::uint16_t>(e.bytes[0] << 8 | e.bytes[1]);
}

// Common characters first: GB2312 level 1 (lead bytes B0-D7), then level 2
// (D8-F7), then all others; within each group in code order.
int frequency_group(char16_t c)
{
    const unsigned lead = gbk_code(c) >> 8;
    const unsigned trail = gbk_code(c) & 0xFF;
    if (trail >= 0xA1 && lead >= 0xB0 && lead <= 0xD7) return 0;
    if (trail >= 0xA1 && lead >= 0xD8 && lead <= 0xF7) return 1;
    return 2;
}

bool common_first(char16_t a, char16_t b)
{
    const int ga = frequency_group(a);
    const int gb = frequency_group(b);
    return ga != gb ? ga < gb : gbk_code(a) < gbk_code(b);
}

void write_cp936_lines(const fs::path& file, const std::vector<std::u16string>& lines)
{
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    for (const auto& line : lines) out << zivaro::cp936::encode(line) << "\r\n";
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

std::u16string ascii(const std::string& s)
{
    return std::u16string(s.begin(), s.end());
}

// "中 k kh khk": the character, then each code after one space, in source order.
std::vector<std::u16string> wubi_lines(const std::vector<SourceLine>& source)
{
    std::vector<std::u16string> lines;
    for (const auto& entry : source) {
        std::u16string line(1, entry.character);
        for (const auto& code : entry.values) line += u' ' + ascii(code);
        lines.push_back(line);
    }
    return lines;
}

// "zhong1=中钟忠…": one line per syllable and tone, sorted by syllable, then tone.
std::vector<std::u16string> pinyin_lines(const std::vector<SourceLine>& source)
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
        std::sort(characters.begin(), characters.end(), common_first);
        lines.push_back(ascii(reading) + u'=' + std::u16string(characters.begin(), characters.end()));
    }
    return lines;
}

// The plain-text source of a kind's dictionary: pinyin.tsv, wubi86.tsv, wubi98.tsv.
fs::path source_of(const fs::path& sources, zivaro::LookupKind kind)
{
    return sources / (std::string(zivaro::lookup_kind_key(kind)) + ".tsv");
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
        using zivaro::LookupKind;
        for (LookupKind kind : {LookupKind::Wubi86, LookupKind::Wubi98}) {
            write_cp936_lines(output / zivaro::dictionary_file_name(kind),
                              wubi_lines(read_source(source_of(sources, kind), is_wubi_code)));
        }
        write_cp936_lines(output / zivaro::dictionary_file_name(LookupKind::Pinyin),
                          pinyin_lines(read_source(source_of(sources, LookupKind::Pinyin), is_numeric_reading)));
    } catch (const std::exception& e) {
        std::cerr << "dictionary_generator: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
