// Reads the generated dictionary files back and checks them against the
// sources they were made from.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <cctype>
#include <cstring>
#include <limits>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "dictionary/beyond_gbk_data.h"
#include "dictionary/beyond_gbk_data_format.h"
#include "dictionary/cp936.h"
#include "dictionary/dictionary.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/pinyin_data.h"
#include "dictionary/pinyin_data_format.h"
#include "dictionary/utf16.h"
#include "dictionary/utf8.h"
#include "installation/testing/program_run.h"

namespace zivaro {
namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The file's lines, after checking that every line ends in CR LF and that no
// byte stands after the last one.
std::vector<std::string> crlf_lines(const fs::path& path)
{
    const std::string bytes = read_bytes(path);
    EXPECT_FALSE(bytes.empty()) << path;
    EXPECT_TRUE(bytes.size() >= 2 && bytes.substr(bytes.size() - 2) == "\r\n") << path;
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = bytes.find("\r\n", start)) != std::string::npos; start = end + 2) {
        const std::string line = bytes.substr(start, end - start);
        // A trail byte may be 0x5E; only the decoded text must be free of "^".
        EXPECT_EQ(cp936::decode(line).find_first_of(u"\r\n^"), std::u16string::npos) << line;
        lines.push_back(line);
    }
    EXPECT_EQ(start, bytes.size());
    return lines;
}

std::vector<std::string> source_lines(const std::string& name)
{
    std::ifstream in(fs::path(ZIVARO_SOURCES_DIR) / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::string utf8_of_gbk(const std::string& bytes)
{
    return utf8::encode(cp936::decode(bytes));
}

fs::path generated_file(LookupKind kind)
{
    return fs::path(ZIVARO_PROGRAM_DIR) / kDataFolder / dictionary_file_name(kind);
}

std::string layout_name(const ::testing::TestParamInfo<LookupKind>& param)
{
    return param.param == LookupKind::Wubi86 ? "Wubi86" : "Wubi98";
}

class WubiFile : public ::testing::TestWithParam<LookupKind> {};

TEST_P(WubiFile, HoldsTheSourceRecordByRecord)
{
    const auto lines = crlf_lines(generated_file(GetParam()));
    const std::string source = std::string(lookup_kind_key(GetParam())) + ".tsv";
    const auto expected = source_lines(source);
    ASSERT_EQ(lines.size(), expected.size());
    const std::regex record("^(\\S+) ([a-y]{1,4})( [a-y]{1,4})*$");
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string want = expected[i];
        want[want.find('\t')] = ' ';
        const std::string got = utf8_of_gbk(lines[i]);
        ASSERT_EQ(got, want);
        ASSERT_TRUE(std::regex_match(got, record)) << got;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLayouts, WubiFile, ::testing::Values(LookupKind::Wubi86, LookupKind::Wubi98), layout_name);

// How often each character was counted with each reading in running text.
std::map<std::string, long> reading_counts()
{
    std::map<std::string, long> counts;  // character and reading -> times
    for (const auto& line : source_lines("reading-frequencies.tsv")) {
        const std::string character = line.substr(0, line.find('\t'));
        std::istringstream entries(line.substr(line.find('\t') + 1));
        for (std::string entry; entries >> entry;) {
            counts[character + entry.substr(0, entry.find(':'))] = std::stol(entry.substr(entry.find(':') + 1));
        }
    }
    return counts;
}

// Each line holds the characters of its reading, the browser's order being the
// line's: first those whose most used reading it is, the most counted of them
// first; then the others.
// Every line of the beyond-gbk tables comes back, values in their order.
TEST(BeyondGbkFile, HoldsEverySourceLine)
{
    BeyondGbkData data;
    ASSERT_EQ(data.open(fs::path(ZIVARO_PROGRAM_DIR) / kDataFolder / kBeyondGbkDataFile), std::nullopt);
    const std::pair<LookupKind, const char*> tables[] = {{LookupKind::Pinyin, "beyond-gbk-pinyin.tsv"},
                                                         {LookupKind::Wubi86, "beyond-gbk-wubi86.tsv"}};
    for (const auto& [kind, name] : tables) {
        const std::vector<std::string> lines = source_lines(name);
        EXPECT_GT(lines.size(), 20000u) << name;
        EXPECT_EQ(data.characters_with(kind), lines.size()) << name;
        for (const std::string& line : lines) {
            const std::u16string character = utf8::decode(line.substr(0, line.find('\t')));
            std::string values;
            for (std::string_view value : data.values(kind, utf16::code_point_at(character, 0).value)) {
                values += (values.empty() ? "" : " ") + std::string(value);
            }
            ASSERT_EQ(values, line.substr(line.find('\t') + 1)) << line;
        }
    }
    EXPECT_EQ(data.characters_with(LookupKind::Wubi98), 0u);
}

TEST(PinyinFile, HoldsEveryReadingOnceInOrder)
{
    const auto lines = crlf_lines(generated_file(LookupKind::Pinyin));
    const Dictionary dictionary = Dictionary::load_from_program_folder(ZIVARO_PROGRAM_DIR);
    const PinyinData& data = dictionary.pinyin_data();
    ASSERT_FALSE(data.empty());
    const std::map<std::string, long> counts = reading_counts();
    const std::regex shape("^([a-z]+)([1-5])=(.+)$");
    std::map<std::string, std::set<std::u16string>> from_file;  // reading -> characters
    std::pair<std::string, char> previous;
    for (const auto& line : lines) {
        std::smatch m;
        const std::string text = utf8_of_gbk(line);
        ASSERT_TRUE(std::regex_match(text, m, shape)) << text;
        const std::pair<std::string, char> key{m[1], m[2].str()[0]};
        ASSERT_LT(previous, key) << "lines out of order at " << text;
        previous = key;
        const std::u16string characters = cp936::decode(line.substr(line.find('=') + 1));
        const std::string reading = m[1].str() + m[2].str();
        std::set<std::u16string>& set = from_file[reading];
        bool others_begun = false;
        long last_count = std::numeric_limits<long>::max();
        for (char16_t c : characters) {
            ASSERT_TRUE(set.insert(std::u16string(1, c)).second) << "repeated character on " << m[1];
            ASSERT_TRUE(cp936::encode(c).is_two_byte());
            const bool most_used_here = data.reading(data.ranked_readings(c).front()) == reading;
            ASSERT_FALSE(most_used_here && others_begun) << utf8::encode(std::u16string(1, c)) << " late on " << text;
            others_begun = !most_used_here;
            const auto counted = counts.find(utf8::encode(std::u16string(1, c)) + reading);
            const cp936::Encoded encoded = cp936::encode(c);
            const bool in_gb2312 = encoded.bytes[0] >= 0xA1 && encoded.bytes[1] >= 0xA1;
            if (most_used_here && counted != counts.end() && in_gb2312) {
                ASSERT_LE(counted->second, last_count) << utf8::encode(std::u16string(1, c)) << " on " << text;
                last_count = counted->second;
            }
        }
    }
    std::map<std::string, std::set<std::u16string>> from_source;
    for (const auto& line : source_lines("pinyin.tsv")) {
        const std::u16string character = utf8::decode(line.substr(0, line.find('\t')));
        std::istringstream readings(line.substr(line.find('\t') + 1));
        for (std::string reading; readings >> reading;) from_source[reading].insert(character);
    }
    EXPECT_EQ(from_file, from_source);
}

// Every word of the phrase table is compiled with the readings its line
// gives and, where a reading is written with a capital, a proper noun's
// word begun there.
TEST(PinyinFile, HoldsEveryPhraseWithItsCapitals)
{
    const Dictionary dictionary = Dictionary::load_from_program_folder(ZIVARO_PROGRAM_DIR);
    const PinyinData& data = dictionary.pinyin_data();
    std::size_t proper = 0;
    for (const auto& line : source_lines("phrases.tsv")) {
        const std::u16string word = utf8::decode(line.substr(0, line.find('\t')));
        const auto id = data.word_of(word);
        ASSERT_TRUE(id.has_value()) << line;
        std::istringstream written(line.substr(line.find('\t') + 1));
        std::string readings;
        std::uint32_t capitals = 0;
        std::size_t k = 0;
        for (std::string reading; written >> reading; ++k) {
            if (std::isupper(static_cast<unsigned char>(reading[0]))) capitals |= std::uint32_t{1} << k;
            readings += static_cast<char>(std::tolower(static_cast<unsigned char>(reading[0])));
            readings += reading.substr(1) + " ";
        }
        std::string compiled;
        for (const auto reading : data.word_readings(*id)) compiled += std::string(data.reading(reading)) + " ";
        ASSERT_EQ(compiled, readings) << line;
        ASSERT_EQ(data.word_capitals(*id), capitals) << line;
        if (capitals != 0) ++proper;
    }
    EXPECT_GT(proper, 10000u);  // CC-CEDICT's proper nouns are kept as such
}

// Where a compiled file's header says its arrays lie: offset and size in bytes.
struct Array {
    std::uint64_t offset;
    std::uint64_t size;
};

std::vector<Array> arrays_of(const pinyin_data_format::Header& h)
{
    using namespace pinyin_data_format;
    return {{h.reading_offsets, 4 * (h.reading_count + 1ull)},
            {h.reading_text, h.reading_text_size},
            {h.rank_index, 4ull * kUnitCount},
            {h.rank_ids, 2ull * h.rank_id_count},
            {h.alphabet, 2ull * kUnitCount},
            {h.trie, 8ull * h.node_count},
            {h.word_reading_starts, 4 * (h.word_count + 1ull)},
            {h.word_reading_ids, 2ull * h.word_reading_total},
            {h.pair_filter, 8ull * kPairFilterWords},
            {h.word_costs, 2ull * h.word_count},
            {h.character_costs, 2ull * kUnitCount},
            {h.text_readings, 2ull * kUnitCount},
            {h.word_capitals, 8ull * word_capital_words(h.word_reading_total)}};
}

std::vector<Array> arrays_of(const beyond_gbk_data_format::Header& h)
{
    std::vector<Array> arrays{{h.characters, 4ull * h.character_count}};
    for (const auto& column : h.columns) {
        arrays.push_back({column.starts, 4 * (h.character_count + 1ull)});
        arrays.push_back({column.text, column.text_size});
    }
    return arrays;
}

// Every byte of the header, the first, middle and last of each array, and
// places spread evenly over the whole file.
template <class Header>
std::vector<std::size_t> places_to_damage(const std::string& bytes)
{
    Header header;
    std::memcpy(&header, bytes.data(), sizeof header);
    std::vector<std::size_t> places;
    for (std::size_t at = 0; at < sizeof header; ++at) places.push_back(at);
    for (const Array& array : arrays_of(header)) {
        EXPECT_LE(array.offset + array.size, bytes.size());
        if (array.size == 0) continue;  // a column no character has a value in
        places.insert(places.end(), {array.offset, array.offset + array.size / 2, array.offset + array.size - 1});
    }
    for (std::size_t k = 0; k < 64; ++k) places.push_back(bytes.size() * k / 64 + 5);
    places.push_back(bytes.size() - 1);
    return places;
}

// A compiled file changed in any one byte, by a faulty disk or a stray write,
// is refused whole: it never answers wrongly, and the reason says it is
// damaged.
template <class Data, class Header>
void expect_every_changed_byte_refused(std::string_view name)
{
    const fs::path file = fs::path(ZIVARO_PROGRAM_DIR) / kDataFolder / name;
    const std::string good = read_bytes(file);
    ASSERT_GT(good.size(), sizeof(Header)) << file;
    ASSERT_TRUE(Data().adopt(good)) << file;
    std::size_t k = 0;
    for (const std::size_t at : places_to_damage<Header>(good)) {
        std::string damaged = good;
        damaged[at] = static_cast<char>(damaged[at] ^ (1u << (k++ % 8)));
        EXPECT_FALSE(Data().adopt(std::move(damaged))) << name << " with byte " << at << " changed";
    }
    const fs::path copy = fs::path(::testing::TempDir()) / ("damaged-" + std::string(name));
    std::string damaged = good;
    damaged[good.size() / 3] ^= 0x04;
    std::ofstream(copy, std::ios::binary) << damaged;
    Data data;
    EXPECT_EQ(data.open(copy), "it is damaged: its checksum does not match its contents");
    EXPECT_TRUE(data.empty());
    fs::remove(copy);
}

TEST(CompiledFiles, AnyChangedByteIsRefused)
{
    expect_every_changed_byte_refused<PinyinData, pinyin_data_format::Header>(kPinyinDataFile);
    expect_every_changed_byte_refused<BeyondGbkData, beyond_gbk_data_format::Header>(kBeyondGbkDataFile);
}

// A program running on the old files while the generator makes new ones keeps
// reading the old ones whole: each new file takes the old one's place only
// once it is complete, never overwriting it in place.
TEST(DictionaryGenerator, ReplacesEachFileWithoutWritingIntoTheOldOne)
{
    const test_support::TempDir sources;  // one character, so the run is quick
    sources.file("pinyin.tsv", "中\tzhong1 zhong4\n");
    sources.file("wubi86.tsv", "中\tk\n");
    sources.file("wubi98.tsv", "中\tk\n");
    sources.file("reading-frequencies.tsv", "中\tzhong1:10\n");
    sources.file("phrases.tsv", "中中\tzhong1 zhong1\n");
    sources.file("word-frequencies.tsv", "中\t90\n");
    sources.file("text-readings.tsv", "中\tzhong1\n");
    sources.file("beyond-gbk-pinyin.tsv", "㐀\tzhong1\n");
    sources.file("beyond-gbk-wubi86.tsv", "㐀\tgjgg\n");
    const test_support::TempDir output;
    const std::string old_bytes = "the data a running program still reads";
    for (const auto& file : kDictionaryFiles) output.file(std::string(file.name), old_bytes);
    output.file(std::string(kPinyinDataFile), old_bytes);
    output.file(std::string(kBeyondGbkDataFile), old_bytes);
    std::vector<std::ifstream> held;
    for (const auto& entry : fs::directory_iterator(output.path())) held.emplace_back(entry.path(), std::ios::binary);

    test_support::ProgramOptions options;
    options.timeout = std::chrono::seconds(120);
    const test_support::ProgramRun run = test_support::run_program(
        ZIVARO_DICTIONARY_GENERATOR, {sources.path().string(), output.path().string()}, options);
    ASSERT_EQ(run.status, 0) << run.err;

    for (std::ifstream& old_file : held) {
        std::ostringstream still_read;
        still_read << old_file.rdbuf();
        EXPECT_EQ(still_read.str(), old_bytes);
    }
    std::size_t files = 0;
    for (const auto& entry : fs::directory_iterator(output.path())) {
        ++files;
        EXPECT_NE(read_bytes(entry.path()), old_bytes) << entry.path();
    }
    EXPECT_EQ(files, std::size(kDictionaryFiles) + 2) << "no temporary file is left behind";
}

}  // namespace
}  // namespace zivaro
