#include "cli/lookup_json.h"

#include <nlohmann/json.hpp>

#include "dictionary/answer_kinds.h"
#include "dictionary/answer_text.h"
#include "dictionary/character_query.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

namespace {

nlohmann::ordered_json string_list(const std::vector<std::u16string>& strings)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::u16string& s : strings) {
        if (!s.empty()) list.push_back(utf8::encode(s));
    }
    return list;
}

// Every syllable of every reading, in order: a word's reading is its syllables.
nlohmann::ordered_json syllables(const ReadingsAnswer& answer)
{
    std::vector<std::u16string> all;
    for (const Reading& reading : answer.value) all.insert(all.end(), reading.begin(), reading.end());
    return string_list(all);
}

// A kind's answer as JSON: a list of syllables or of codes, a quwei code as
// one string (null when the character has none).
nlohmann::ordered_json answer_value(const Dictionary& dictionary, LookupKind kind, std::u16string_view text)
{
    switch (answer_kind(kind).value) {
    case AnswerValue::Readings: return syllables(dictionary.readings(text));
    case AnswerValue::Codes: return string_list(dictionary.codes(kind, text).value);
    case AnswerValue::Quwei: {
        const QuweiAnswer quwei = dictionary.quwei(text);
        return quwei.found() ? nlohmann::ordered_json(utf8::encode(quwei_text(quwei))) : nlohmann::ordered_json(nullptr);
    }
    }
    return nullptr;
}

nlohmann::ordered_json character_object(const Dictionary& dictionary, const CharacterQuery& query)
{
    nlohmann::ordered_json object;
    object["character"] = utf8::encode(query.text);
    for (const AnswerKind& entry : kAnswerKinds) {
        object[std::string(entry.key)] = answer_value(dictionary, entry.kind, query.text);
    }
    nlohmann::ordered_json raw;
    for (const AnswerKind& entry : kAnswerKinds) raw[std::string(entry.key)] = utf8::encode(query.answer(entry.kind));
    object["raw"] = raw;
    return object;
}

}  // namespace

void print_json_summaries(const Dictionary& dictionary, const std::vector<std::string>& texts, std::ostream& out)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const std::string& text : texts)
        list.push_back(character_object(dictionary, query_character(dictionary, utf8::decode(text))));
    out << list.dump(2) << '\n';
}

}  // namespace zivaro::cli
