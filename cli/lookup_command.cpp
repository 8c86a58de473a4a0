#include "cli/lookup_command.h"

#include <string_view>

#include "dictionary/answer_kinds.h"
#include "dictionary/answer_text.h"
#include "dictionary/character_query.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

namespace {

// The trailing spaces that separate the answer's items in the window only
// clutter a terminal line.
std::u16string_view without_trailing_spaces(std::u16string_view answer)
{
    return answer.substr(0, answer.find_last_not_of(u' ') + 1);
}

}  // namespace

void print_character_summaries(const Dictionary& dictionary, const std::vector<std::string>& texts, std::ostream& out)
{
    for (std::size_t t = 0; t < texts.size(); ++t) {
        if (t > 0) out << '\n';
        const CharacterQuery query = query_character(dictionary, utf8::decode(texts[t]));
        out << utf8::encode(query.text) << '\n';
        for (LookupKind kind : kAllLookupKinds) {
            out << answer_kind(kind).label << utf8::encode(without_trailing_spaces(query.answer(kind)))
                << '\n';
        }
    }
}

void print_answers(const Dictionary& dictionary, LookupKind kind, const std::vector<std::string>& texts,
                   std::ostream& out)
{
    for (const std::string& text : texts) {
        out << utf8::encode(answer_text(dictionary, kind, utf8::decode(text))) << '\n';
    }
}

}  // namespace zivaro::cli
