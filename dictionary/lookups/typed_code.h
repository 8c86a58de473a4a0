#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"

namespace zivaro {

// What a code typed where characters are asked for finds, and of which kind
// it was taken to be.
struct TypedCodeMatch {
    LookupKind kind;
    std::u16string syllable;  // for pinyin: the syllable in the dictionary's spelling (ü as v)
    std::vector<std::u16string> texts;  // never empty
};

// Latin letters or digits typed as a query: four digits a quwei code; a
// syllable the dictionary reads characters as (with or without a tone digit,
// ü as ü, v or u:) pinyin, since syllables are what learners type; else a
// Wubi-86 code. Nothing when the text holds anything else or its code finds
// nothing, so that it is looked up as text.
std::optional<TypedCodeMatch> match_typed_code(const Dictionary& dictionary, std::u16string_view typed);

}  // namespace zivaro
