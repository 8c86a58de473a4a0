#include <nlohmann/json.hpp>

#include "cli/character_query.h"
#include "cli/lookup_command.h"
#include "dictionary/utf16.h"

namespace zivaro::cli {

namespace {

constexpr const char* kKeys[] = {"pinyin", "wubi86", "wubi98", "quwei"};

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
        if (space > from) list.push_back(utf16::to_utf8(answer.substr(from, space - from)));
        from = space + 1;
    }
    return list;
}

nlohmann::ordered_json character_object(const CharacterQuery& query)
{
    nlohmann::ordered_json object;
    object["character"] = utf16::to_utf8(query.character);
    object["pinyin"] = words(query.answer(LookupKind::Pinyin));
    object["wubi86"] = words(query.answer(LookupKind::Wubi86));
    object["wubi98"] = words(query.answer(LookupKind::Wubi98));
    const std::u16string& quwei = query.answer(LookupKind::Quwei);
    object["quwei"] = is_special(quwei) ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(utf16::to_utf8(quwei));
    nlohmann::ordered_json raw;
    for (LookupKind kind : kAllLookupKinds) {
        raw[kKeys[static_cast<std::size_t>(kind)]] = utf16::to_utf8(query.answer(kind));
    }
    object["raw"] = raw;
    return object;
}

}  // namespace

void print_json_summaries(const Dictionary& dictionary, const std::vector<std::string>& texts, std::ostream& out)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::string& text : texts) list.push_back(character_object(query_character(dictionary, text)));
    out << list.dump(2) << '\n';
}

}  // namespace zivaro::cli
