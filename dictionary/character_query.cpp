#include "dictionary/character_query.h"

#include "dictionary/answer_text.h"
#include "dictionary/first_character.h"
#include "dictionary/trim_spaces.h"

namespace zivaro {

CharacterQuery query_character(const Dictionary& dictionary, std::u16string_view typed_text)
{
    CharacterQuery query;
    // Only ASCII spaces are trimmed: a full-width space is a character to look up.
    const std::u16string_view trimmed = trim_spaces(typed_text);
    query.text = dictionary.is_word(trimmed) ? trimmed : first_character(trimmed);
    for (LookupKind kind : kAllLookupKinds) {
        query.answers[static_cast<std::size_t>(kind)] = answer_text(dictionary, kind, query.text);
    }
    return query;
}

}  // namespace zivaro
