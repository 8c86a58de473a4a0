#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <span>
#include <string>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"

namespace zivaro::cli {

// The folder the dictionaries are read from, or why there is none.
struct DataFolderChoice {
    std::filesystem::path folder;
    std::string problem;  // empty when `folder` holds every dictionary
};

// The folder that --data-dir names (`option`), or without it img/ of the
// installation the program belongs to. A folder that does not exist or lacks
// a dictionary is a problem, named with the folders it concerns.
DataFolderChoice choose_data_folder(const std::optional<std::string>& option);

// Loads from `folder` the dictionaries that lookups of `kinds` read, and only
// those: the quwei code needs none, and a conversion to one kind need not wait
// for the other files. Each needed file that cannot be used is named in a
// warning on `err` with the reason; lookups in it then answer 暂缺.
Dictionary load_dictionary(const std::filesystem::path& folder, std::span<const LookupKind> kinds, std::ostream& err,
                           CompiledPinyinUse compiled_use = CompiledPinyinUse::PinyinOnly);

}  // namespace zivaro::cli
