#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The lookup rules read word for word, with plain searches over the whole
// dictionary texts and no index: slow, but easy to check by eye. The fast
// lookup must answer exactly as this does for every input.
namespace zivaro::literal {

struct DictionaryTexts {
    std::u16string wubi86;
    std::u16string wubi98;
    std::u16string pinyin;
};

// The texts of the dictionary files in `data_folder`; empty where a file
// cannot be read.
DictionaryTexts read_texts(const std::filesystem::path& data_folder);

std::u16string look_up(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text);

// The batch panel's conversion rule step by step: one CR LF appended to a text
// without any, split at every CR LF, each character looked up or "###".
std::u16string convert_text(const DictionaryTexts& texts, std::u16string_view kind_name, std::u16string_view text);

// Tone marks by joining the table into two comma lists and replacing every
// numeric form in order.
std::u16string mark_tones(std::u16string_view numbered_pinyin);

}  // namespace zivaro::literal
