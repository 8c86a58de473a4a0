#include "cli/code_lookup.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <string_view>

#include "dictionary/lookups/code_form.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

namespace {

// The code as typed, in double quotes, for a message: control characters
// (which a terminal would obey, escape sequences among them), quotes and
// backslashes written as C escapes.
std::string quoted_code(std::u16string_view code)
{
    std::string text = "\"";
    std::size_t run = 0;  // where the characters written as they are begin
    for (std::size_t i = 0; i < code.size(); ++i) {
        const char16_t unit = code[i];
        const bool control = unit < 0x20 || (unit >= 0x7F && unit <= 0x9F);
        if (!control && unit != u'"' && unit != u'\\') continue;
        text += utf8::encode(code.substr(run, i - run));
        run = i + 1;
        switch (unit) {
        case u'\n': text += "\\n"; break;
        case u'\t': text += "\\t"; break;
        case u'\r': text += "\\r"; break;
        case u'"': text += "\\\""; break;
        case u'\\': text += "\\\\"; break;
        default: {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\x%02X", static_cast<unsigned>(unit));
            text += escape;
        }
        }
    }
    return text + utf8::encode(code.substr(run)) + "\"";
}

}  // namespace

ExitStatus print_texts_of_code(const Dictionary& dictionary, LookupKind kind, const std::string& code, bool json,
                               std::ostream& out, std::ostream& err)
{
    const std::u16string typed = utf8::decode(code);
    const AnswerKind& words = answer_kind(kind);
    if (!has_code_form(words.typed_code, typed)) {
        err << "zivaro-cli: " << quoted_code(typed) << " is no " << words.code_name << ": a " << words.code_name
            << " is " << words.code_written << '\n';
        return ExitStatus::BadUsage;
    }
    const TextsAnswer found = dictionary.texts_of_code(kind, typed);
    if (!found.found()) {
        err << "zivaro-cli: " << words.code_name << " " << quoted_code(typed) << ": " << words.code_not_found << '\n';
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
