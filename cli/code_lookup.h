#pragma once

#include <ostream>
#include <string>

#include "cli/exit_status.h"
#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"

namespace zivaro::cli {

// What `code` of `kind` finds (a Wubi code the characters and words it
// types, a pinyin syllable the characters read so, a quwei code its
// character), on one line apart by spaces, or with `json` as a JSON array. A
// code not in the kind's form is bad usage, one that finds nothing is
// NothingFound; either is named on `err` and nothing is printed.
ExitStatus print_texts_of_code(const Dictionary& dictionary, LookupKind kind, const std::string& code, bool json,
                               std::ostream& out, std::ostream& err);

}  // namespace zivaro::cli
