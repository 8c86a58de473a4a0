#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string_view>

#include "dictionary/answer_kinds.h"
#include "dictionary/dictionary_text.h"

namespace zivaro {

// Where the dictionaries lie: img/ in the program folder, one file for each
// kind that needs one (the quwei code is computed, not looked up).
inline constexpr std::string_view kDataFolder = "img";

struct DictionaryFile {
    LookupKind kind;
    std::string_view name;
    RecordClosing closing;
};

// The files of the registry's kinds that store one, in the order of their
// names, which is the order they are read and their problems reported in.
inline constexpr auto kDictionaryFiles = [] {
    constexpr std::size_t count = std::count_if(std::begin(kAnswerKinds), std::end(kAnswerKinds),
                                                [](const AnswerKind& e) { return !e.data_file.empty(); });
    std::array<DictionaryFile, count> files{};
    std::size_t k = 0;
    for (const AnswerKind& entry : kAnswerKinds) {
        if (!entry.data_file.empty()) files[k++] = {entry.kind, entry.data_file, entry.closing};
    }
    std::sort(files.begin(), files.end(),
              [](const DictionaryFile& a, const DictionaryFile& b) { return a.name < b.name; });
    return files;
}();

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
    return answer_kind(kind).data_file;
}

}  // namespace zivaro
