#pragma once

#include <filesystem>

#include "dictionary/dictionary.h"
#include "dictionary/dictionary_files.h"
#include "dictionary/testing/literal_lookup.h"

// For tests built with ZIVARO_PROGRAM_DIR (zivaro_reads_program_folder) and
// ZIVARO_SOURCES_DIR: the data the build generated, loaded once.
namespace zivaro::testing_support {

inline const Dictionary& real_dictionary()
{
    static const Dictionary dictionary = Dictionary::load_from_program_folder(ZIVARO_PROGRAM_DIR);
    return dictionary;
}

// The generated dictionary files' texts, with the ranked readings, the words
// and the Han characters beyond code page 936 made from the plain sources:
// what the compiled data must hold.
inline const literal::DictionaryTexts& real_texts()
{
    static const literal::DictionaryTexts texts = [] {
        literal::DictionaryTexts read = literal::read_texts(std::filesystem::path(ZIVARO_PROGRAM_DIR) / kDataFolder);
        literal::add_pinyin_sources(ZIVARO_SOURCES_DIR, read);
        literal::add_beyond_gbk_sources(ZIVARO_SOURCES_DIR, read);
        return read;
    }();
    return texts;
}

}  // namespace zivaro::testing_support
