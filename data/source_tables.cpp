#include "data/source_tables.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "dictionary/cp936.h"
#include "dictionary/han_character.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"

namespace zivaro::sources {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void fail(const fs::path& file, std::size_t line, const std::string& what)
{
    throw std::runtime_error(file.string() + ":" + std::to_string(line) + ": " + what);
}

bool is_lower_ascii(const std::string& s)
{
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// Calls `line(number, key, values)` for each "<key> TAB <values>" line.
template <class Line>
void read_tab_lines(const fs::path& file, Line&& line)
{
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + file.string());
    std::string text;
    for (std::size_t number = 1; std::getline(in, text); ++number) {
        if (text.starts_with('#')) continue;
        const std::size_t tab = text.find('\t');
        if (tab == std::string::npos) fail(file, number, "no tab");
        std::vector<std::string> values;
        std::istringstream words(text.substr(tab + 1));
        for (std::string value; words >> value;) values.push_back(value);
        if (values.empty()) fail(file, number, "no values");
        line(number, utf8::decode(text.substr(0, tab)), std::move(values));
    }
}

char16_t one_two_byte_character(const fs::path& file, std::size_t number, const std::u16string& key)
{
    if (key.size() != 1 || !is_two_byte_gbk(key[0])) fail(file, number, "not one two-byte code page 936 character");
    return key[0];
}

void check_values(const fs::path& file, std::size_t number, const std::vector<std::string>& values,
                  bool (*valid)(const std::string&))
{
    for (const std::string& value : values) {
        if (!valid(value)) fail(file, number, "bad value '" + value + "'");
    }
}

bool is_two_byte_text(const std::u16string& text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char16_t c) { return is_two_byte_gbk(c); });
}

// Each key after the one before in code page 936 order.
class Cp936Order {
public:
    void check(const fs::path& file, std::size_t number, const std::u16string& key)
    {
        std::string code = cp936::encode(key);
        if (code <= previous_) fail(file, number, "out of code page 936 order, or twice");
        previous_ = std::move(code);
    }

private:
    std::string previous_;
};

}  // namespace

bool is_wubi_code(const std::string& code)
{
    return code.size() <= 4 && is_lower_ascii(code) && code.find('z') == std::string::npos;
}

bool is_numeric_reading(const std::string& reading)
{
    return reading.size() >= 2 && is_lower_ascii(reading.substr(0, reading.size() - 1)) && reading.back() >= '1' &&
           reading.back() <= '5';
}

std::vector<CharacterLine> read_character_table(const fs::path& file, bool (*valid)(const std::string&))
{
    std::vector<CharacterLine> lines;
    read_tab_lines(file, [&](std::size_t number, const std::u16string& key, std::vector<std::string> values) {
        check_values(file, number, values, valid);
        lines.push_back({one_two_byte_character(file, number, key), std::move(values)});
    });
    return lines;
}

std::vector<WideCharacterLine> read_beyond_gbk_table(const fs::path& file, bool (*valid)(const std::string&))
{
    std::vector<WideCharacterLine> lines;
    read_tab_lines(file, [&](std::size_t number, const std::u16string& key, std::vector<std::string> values) {
        check_values(file, number, values, valid);
        const utf16::CodePoint first = key.empty() ? utf16::CodePoint{0, 0} : utf16::code_point_at(key, 0);
        if (first.units != key.size() || !is_han_character(first.value) || is_two_byte_gbk(first.value)) {
            fail(file, number, "not one Han character beyond the two-byte ones of code page 936");
        }
        if (!lines.empty() && first.value <= lines.back().character) fail(file, number, "out of code point order, or twice");
        lines.push_back({first.value, std::move(values)});
    });
    return lines;
}

std::map<char16_t, ReadingCounts> read_reading_frequencies(const fs::path& file)
{
    std::map<char16_t, ReadingCounts> counts;
    Cp936Order order;
    read_tab_lines(file, [&](std::size_t number, const std::u16string& key, std::vector<std::string> values) {
        const char16_t character = one_two_byte_character(file, number, key);
        order.check(file, number, key);
        ReadingCounts& readings = counts[character];
        for (const std::string& value : values) {
            const std::size_t colon = value.find(':');
            std::uint32_t count = 0;
            const char* end = value.data() + value.size();
            if (colon == std::string::npos || !is_numeric_reading(value.substr(0, colon)) ||
                std::from_chars(value.data() + colon + 1, end, count).ptr != end || colon + 1 == value.size()) {
                fail(file, number, "bad reading count '" + value + "'");
            }
            readings.emplace_back(value.substr(0, colon), count);
        }
    });
    return counts;
}

std::vector<PhraseLine> read_phrases(const fs::path& file)
{
    std::vector<PhraseLine> phrases;
    Cp936Order order;
    read_tab_lines(file, [&](std::size_t number, const std::u16string& word, std::vector<std::string> readings) {
        if (word.size() < 2 || !is_two_byte_text(word)) {
            fail(file, number, "not a word of two or more two-byte code page 936 characters");
        }
        if (readings.size() != word.size()) fail(file, number, "not one reading per character");
        std::uint32_t capitals = 0;
        for (std::size_t k = 0; k < readings.size(); ++k) {
            std::string& reading = readings[k];
            if (!reading.empty() && reading.front() >= 'A' && reading.front() <= 'Z') {
                if (k >= 32) fail(file, number, "a capital past the 32nd reading");
                capitals |= std::uint32_t{1} << k;
                reading.front() = static_cast<char>(reading.front() - 'A' + 'a');
            }
            if (!is_numeric_reading(reading)) fail(file, number, "bad reading '" + reading + "'");
        }
        order.check(file, number, word);
        phrases.push_back({word, std::move(readings), capitals});
    });
    return phrases;
}

std::map<std::u16string, std::uint32_t> read_word_frequencies(const fs::path& file)
{
    std::map<std::u16string, std::uint32_t> uses;
    Cp936Order order;
    read_tab_lines(file, [&](std::size_t number, const std::u16string& entry, std::vector<std::string> values) {
        if (!is_two_byte_text(entry)) fail(file, number, "not two-byte code page 936 characters");
        std::uint32_t count = 0;
        const std::string& value = values.front();
        const char* end = value.data() + value.size();
        if (values.size() != 1 || std::from_chars(value.data(), end, count).ptr != end) {
            fail(file, number, "not one count");
        }
        order.check(file, number, entry);
        uses.emplace(entry, count);
    });
    return uses;
}

std::map<char16_t, std::string> read_text_readings(const fs::path& file)
{
    std::map<char16_t, std::string> readings;
    Cp936Order order;
    read_tab_lines(file, [&](std::size_t number, const std::u16string& key, std::vector<std::string> values) {
        const char16_t character = one_two_byte_character(file, number, key);
        if (values.size() != 1 || !is_numeric_reading(values.front())) fail(file, number, "not one reading");
        order.check(file, number, key);
        readings.emplace(character, values.front());
    });
    return readings;
}

}  // namespace zivaro::sources
