#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"

namespace zivaro::cli {

// For each text, an object with its first character, the readings and codes as
// arrays and the four answers as the lookup gives them; all in one JSON array.
void print_json_summaries(const Dictionary& dictionary, const std::vector<std::string>& texts, std::ostream& out);

}  // namespace zivaro::cli
