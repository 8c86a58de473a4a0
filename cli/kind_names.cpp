#include "cli/kind_names.h"

#include "dictionary/conversion/form_names.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

std::optional<LookupKind> kind_from_argument(std::string_view name)
{
    if (const auto kind = answer_kind_from_key(name)) return kind;
    return answer_kind_from_name(utf8::decode(name));
}

std::string kind_choices()
{
    std::string names;
    std::string aliases;
    for (const AnswerKind& entry : kAnswerKinds) {
        const char* separator = names.empty() ? "" : ", ";
        names += separator + utf8::encode(entry.name);
        aliases += separator + std::string(entry.key);
    }
    return names + " (or " + aliases + ")";
}

std::string conversion_kind_choices()
{
    return kind_choices() + ", " + std::string(kZhuyinName) + " (or " + std::string(kZhuyinKey) + ")";
}

}  // namespace zivaro::cli
