#include "cli/lookup_json.h"

#include <nlohmann/json.hpp>

#include "dictionary/character_query.h"
#include "dictionary/special_answers.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

namespace {

bool is_special(std::u16string_view answer)
{
    return answer.empty() || answer == kNotChinese || answer == kMissing;
}

// The readings or codes of an answer: its words between spaces.
nlohmann::ordered_json words(std::u16string_view answer)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    if (is_special(answer)) return list;
    for (std::size_t from = 0; from < answer.size();) {
        std::size_t space = answer.find(u' ', from);
        if (space == std::u16string_view::npos) space = answer.size();
        if (space > from) list.push_back(utf8::encode(answer.substr(from, space - from)));
        from = space + 1;
    }
    return list;
}

nlohmann::ordered_json character_object(const CharacterQuery& query)
{
    nlohmann::ordered_json object;
    object["character"] = utf8::encode(query.character);
    for (LookupKind kind : {LookupKind::Pinyin, LookupKind::Wubi86, LookupKind::Wubi98}) {
        object[std::string(lookup_kind_key(kind))] = words(query.answer(kind));
    }
    const std::u16string& quwei = query.answer(LookupKind::Quwei);
    object["quwei"] = is_special(quwei) ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(utf8::encode(quwei));
    nlohmann::ordered_json raw;
    for (LookupKind kind : kAllLookupKinds) {
        raw[std::string(lookup_kind_key(kind))] = utf8::encode(query.answer(kind));
    }
    object["raw"] = raw;
    return object;
}

}  // namespace

void print_json_summaries(const Dictionary& dictionary, const std::vector<std::string>& texts, std::ostream& out)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::string& text : texts)
        list.push_back(character_object(query_character(dictionary, utf8::decode(text))));
    out << list.dump(2) << '\n';
}

}  // namespace zivaro::cli
