#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The lookup rules read word for word, with plain searches over the whole
// dictionary texts and no index: slow, but easy to check by eye. The fast
// lookup must answer exactly as this does for every input.
namespace zivaro::literal {

struct DictionaryTexts {
    std::u16string wubi86;
    std::u16string wubi98;
    std::u16string pinyin;
    // What the compiled pinyin data holds, as plain tables: each character's
    // readings most used first, and each word's readings. Used only when
    // `has_pinyin_data`, as the fast lookup uses its data only when there is any.
    bool has_pinyin_data = false;
    std::map<char16_t, std::vector<std::string>> ranked;
    std::map<std::u16string, std::vector<std::string>> words;
    // How often words and characters are used, and the readings characters
    // in no word take in running text.
    std::map<std::u16string, std::uint32_t> uses;
    std::map<char16_t, std::string> text_readings;
    // The numeric readings and the Wubi codes of the Han characters beyond
    // code page 936, by the window's name of the kind.
    std::map<std::u16string, std::map<char32_t, std::vector<std::string>>> beyond_gbk;
};

// The three texts without compiled pinyin data.
DictionaryTexts plain_texts(std::u16string wubi86, std::u16string wubi98, std::u16string pinyin);

// The texts of the dictionary files in `data_folder`; empty where a file
// cannot be read.
DictionaryTexts read_texts(const std::filesystem::path& data_folder);

// Adds the ranked readings and the words, made from the plain sources in
// `sources_folder` (pinyin.tsv, reading-frequencies.tsv, phrases.tsv) the
// plainest way: each character's readings sorted by their counts, stably.
void add_pinyin_sources(const std::filesystem::path& sources_folder, DictionaryTexts& texts);

// Adds the readings and Wubi-86 codes of the Han characters beyond code page
// 936 from `sources_folder` (beyond-gbk-pinyin.tsv, beyond-gbk-wubi86.tsv).
void add_beyond_gbk_sources(const std::filesystem::path& sources_folder, DictionaryTexts& texts);

// One character of a line and what it is written as: its code, "###" or 暂缺
// (an ASCII space is written as nothing).
struct LineItem {
    std::u16string character;
    std::u16string item;
};

// The items of one line (a line holds no line break), each character alone,
// or by words in pinyin.
std::vector<LineItem> line_items(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view line,
                                 bool by_words);

std::u16string look_up(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text);

// The batch panel's conversion rule step by step: one CR LF appended to a text
// without any, split at every CR LF, each character looked up or "###".
std::u16string convert_text(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text);

// The conversion of text as it is streamed: lines end at LF, a CR before the
// LF being part of the line end, which is kept; each character's item and a
// space, none for an ASCII space; pinyin by words when asked and the data has
// words; with `keep_non_chinese` a run of characters that have no code is
// written as it stands, and a space after it.
std::u16string convert_lines(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text,
                             bool by_words, bool keep_non_chinese);

// Tone marks by joining the table into two comma lists and replacing every
// numeric form in order.
std::u16string mark_tones(std::u16string_view numbered_pinyin);

}  // namespace zivaro::literal
