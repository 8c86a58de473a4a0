#pragma once

#include <string_view>

#include "dictionary/dictionary_text.h"
#include "dictionary/lookup_kind.h"

namespace zivaro {

// Where the dictionaries lie: img/ in the program folder, one file for each
// kind that needs one (the quwei code is computed, not looked up).
inline constexpr std::string_view kDataFolder = "img";

struct DictionaryFile {
    LookupKind kind;
    std::string_view name;
    RecordClosing closing;
};

inline constexpr DictionaryFile kDictionaryFiles[] = {
    {LookupKind::Wubi86, "1.jpg", RecordClosing::Plain},
    {LookupKind::Wubi98, "2.jpg", RecordClosing::Plain},
    {LookupKind::Pinyin, "3.jpg", RecordClosing::ExtraSeparator},
};

// The pinyin readings ranked by use and the phrase table, compiled: without
// it (a data folder of an older build) readings come in the pinyin file's
// order and texts are converted character by character.
inline constexpr std::string_view kPinyinDataFile = "pinyin.bin";

// The readings and Wubi codes of the Han characters that code page 936 does
// not encode in two bytes, compiled: without it those answer 暂缺.
inline constexpr std::string_view kBeyondGbkDataFile = "beyond-gbk.bin";

// The file of a kind's dictionary; empty for the quwei code.
constexpr std::string_view dictionary_file_name(LookupKind kind)
{
    for (const DictionaryFile& file : kDictionaryFiles) {
        if (file.kind == kind) return file.name;
    }
    return {};
}

}  // namespace zivaro
