#include "cli/code_lookup.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "dictionary/lookups/code_form.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

namespace {

struct CodeKindWords {
    std::string_view name;  // what a code of the kind is called
    std::string_view form;  // how it is written
    std::string_view none;  // what it finds when it finds nothing
};

CodeKindWords words_of(LookupKind kind)
{
    switch (kind) {
    case LookupKind::Pinyin:
        return {"pinyin syllable", "letters, ü written ü, v or u:, and at most one tone digit 1-5 (zhong, zhong1, lü)",
                "no character is read so"};
    case LookupKind::Wubi86: return {"Wubi-86 code", "1 to 4 letters a-y", "it types no character"};
    case LookupKind::Wubi98: return {"Wubi-98 code", "1 to 4 letters a-y", "it types no character"};
    case LookupKind::Quwei:
        return {"quwei code", "four digits, area and position each 01-94 (5448)", "no character has it"};
    }
    return {};
}

bool has_form(LookupKind kind, std::u16string_view code)
{
    switch (kind) {
    case LookupKind::Pinyin: return typed_syllable(code).has_value();
    case LookupKind::Wubi86:
    case LookupKind::Wubi98: return typed_wubi_code(code).has_value();
    case LookupKind::Quwei: return typed_quwei(code).has_value();
    }
    return false;
}

}  // namespace

ExitStatus print_texts_of_code(const Dictionary& dictionary, LookupKind kind, const std::string& code, bool json,
                               std::ostream& out, std::ostream& err)
{
    const std::u16string typed = utf8::decode(code);
    const CodeKindWords words = words_of(kind);
    if (!has_form(kind, typed)) {
        err << "zivaro-cli: \"" << code << "\" is no " << words.name << ": a " << words.name << " is " << words.form
            << '\n';
        return ExitStatus::BadUsage;
    }
    const TextsAnswer found = dictionary.texts_of_code(kind, typed);
    if (!found.found()) {
        err << "zivaro-cli: " << words.name << " \"" << code << "\": " << words.none << '\n';
        return ExitStatus::NothingFound;
    }
    if (json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const std::u16string& text : found.value) list.push_back(utf8::encode(text));
        out << list.dump() << '\n';
        return ExitStatus::Success;
    }
    for (std::size_t k = 0; k < found.value.size(); ++k) out << (k > 0 ? " " : "") << utf8::encode(found.value[k]);
    out << '\n';
    return ExitStatus::Success;
}

}  // namespace zivaro::cli
