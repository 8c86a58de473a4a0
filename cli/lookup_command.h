#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"

namespace zivaro::cli {

// For each text, its first character and the four answers for it, labelled as
// in the window; a blank line between texts.
void print_character_summaries(const Dictionary& dictionary, const std::vector<std::string>& texts, std::ostream& out);

// For each text, one line holding exactly the lookup's answer for the whole
// text, trailing spaces included.
void print_answers(const Dictionary& dictionary, LookupKind kind, const std::vector<std::string>& texts,
                   std::ostream& out);

}  // namespace zivaro::cli
