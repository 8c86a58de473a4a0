#pragma once

#include <QString>
#include <filesystem>
#include <memory>

#include "dictionary/pinyin_data.h"
#include "dictionary/userwords/user_words.h"

namespace zivaro {

// The words of the settings folder's words file (kUserWordsFileName, which
// the command-line tool reads too), read once at start-up.
struct LoadedUserWords {
    std::shared_ptr<const UserWords> words;  // null when there are none
    QString problems;  // each line skipped, or why the file could not be read; empty when none
};

LoadedUserWords load_user_words(const std::filesystem::path& settings_folder, const PinyinData& data);

}  // namespace zivaro
