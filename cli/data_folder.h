#pragma once

#include <filesystem>
#include <ostream>

#include "dictionary.h"

namespace zivaro::cli {

// img/ in the folder of the running executable, where the build and the
// installed program keep the dictionaries.
std::filesystem::path default_data_folder();

// Loads the three dictionaries from `folder`. Each file that cannot be used is
// named in a warning on `err`; lookups in it then answer 暂缺.
Dictionary load_dictionary(const std::filesystem::path& folder, std::ostream& err);

}  // namespace zivaro::cli
