#include "cli/character_query.h"

#include "dictionary/utf16.h"

namespace zivaro::cli {

namespace {

std::u16string_view trim_spaces(std::u16string_view text)
{
    const std::size_t first = text.find_first_not_of(u' ');
    if (first == std::u16string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(u' ') - first + 1);
}

}  // namespace

CharacterQuery query_character(const Dictionary& dictionary, std::string_view text)
{
    const std::u16string decoded = utf16::from_utf8(text);
    const std::u16string_view trimmed = trim_spaces(decoded);
    CharacterQuery query;
    if (!trimmed.empty()) query.character = trimmed.substr(0, utf16::code_point_at(trimmed, 0).units);
    for (LookupKind kind : kAllLookupKinds) {
        query.answers[static_cast<std::size_t>(kind)] = dictionary.look_up(kind, query.character);
    }
    return query;
}

}  // namespace zivaro::cli
