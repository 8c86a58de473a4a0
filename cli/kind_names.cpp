#include "cli/kind_names.h"

#include "dictionary/conversion/form_names.h"
#include "dictionary/utf8.h"

namespace zivaro::cli {

std::optional<LookupKind> kind_from_argument(std::string_view name)
{
    if (const auto kind = lookup_kind_from_key(name)) return kind;
    return lookup_kind_from_name(utf8::decode(name));
}

std::string kind_choices()
{
    std::string names;
    std::string aliases;
    for (LookupKind kind : kAllLookupKinds) {
        const char* separator = names.empty() ? "" : ", ";
        names += separator + utf8::encode(lookup_kind_name(kind));
        aliases += separator + std::string(lookup_kind_key(kind));
    }
    return names + " (or " + aliases + ")";
}

std::string conversion_kind_choices()
{
    return kind_choices() + ", " + std::string(kZhuyinName) + " (or " + std::string(kZhuyinKey) + ")";
}

}  // namespace zivaro::cli
