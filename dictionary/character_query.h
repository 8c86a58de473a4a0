#pragma once

#include <array>
#include <string>
#include <string_view>

#include "dictionary/dictionary.h"
#include "dictionary/lookup_kind.h"

namespace zivaro {

// What a query shows for a typed text once the ASCII spaces around it are
// dropped: the text itself when it is a word of the phrase table, else its
// first character, and the four answers for it, in the order of
// `kAllLookupKinds`.
struct CharacterQuery {
    std::u16string text;  // the character or word looked up; empty when the text holds nothing but spaces
    std::array<std::u16string, std::size(kAllLookupKinds)> answers;

    const std::u16string& answer(LookupKind kind) const { return answers[static_cast<std::size_t>(kind)]; }
};

CharacterQuery query_character(const Dictionary& dictionary, std::u16string_view typed_text);

}  // namespace zivaro
