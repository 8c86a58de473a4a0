#include "cli/kind_names.h"

#include "dictionary/utf16.h"

namespace zivaro::cli {

namespace {

struct KindAlias {
    std::string_view alias;
    LookupKind kind;
};

constexpr KindAlias kAliases[] = {
    {"pinyin", LookupKind::Pinyin},
    {"wubi86", LookupKind::Wubi86},
    {"wubi98", LookupKind::Wubi98},
    {"quwei", LookupKind::Quwei},
};

}  // namespace

std::optional<LookupKind> kind_from_argument(std::string_view name)
{
    for (const auto& [alias, kind] : kAliases) {
        if (alias == name) return kind;
    }
    return lookup_kind_from_name(utf16::from_utf8(name));
}

std::string kind_choices()
{
    std::string names;
    std::string aliases;
    for (const auto& [alias, kind] : kAliases) {
        const char* separator = names.empty() ? "" : ", ";
        names += separator + utf16::to_utf8(lookup_kind_name(kind));
        aliases += separator + std::string(alias);
    }
    return names + " (or " + aliases + ")";
}

}  // namespace zivaro::cli
