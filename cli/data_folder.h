#pragma once

#include <filesystem>
#include <ostream>
#include <span>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"

namespace zivaro::cli {

// img/ in the folder of the running executable, where the build and the
// installed program keep the dictionaries.
std::filesystem::path default_data_folder();

// Loads from `folder` the dictionaries that lookups of `kinds` read, and only
// those: the quwei code needs none, and a conversion to one kind need not wait
// for the other files. Each needed file that cannot be used is named in a
// warning on `err` with the reason; lookups in it then answer 暂缺.
Dictionary load_dictionary(const std::filesystem::path& folder, std::span<const LookupKind> kinds, std::ostream& err);

}  // namespace zivaro::cli
