#include "dictionary/lookup_kind.h"

namespace zivaro {

std::u16string_view lookup_kind_name(LookupKind kind)
{
    switch (kind) {
    case LookupKind::Pinyin: return u"拼音";
    case LookupKind::Wubi86: return u"86五笔";
    case LookupKind::Wubi98: return u"98五笔";
    case LookupKind::Quwei: return u"区位";
    }
    return {};
}

std::string_view lookup_kind_key(LookupKind kind)
{
    switch (kind) {
    case LookupKind::Pinyin: return "pinyin";
    case LookupKind::Wubi86: return "wubi86";
    case LookupKind::Wubi98: return "wubi98";
    case LookupKind::Quwei: return "quwei";
    }
    return {};
}

std::optional<LookupKind> lookup_kind_from_name(std::u16string_view name)
{
    for (LookupKind kind : kAllLookupKinds) {
        if (lookup_kind_name(kind) == name) return kind;
    }
    return std::nullopt;
}

std::optional<LookupKind> lookup_kind_from_key(std::string_view key)
{
    for (LookupKind kind : kAllLookupKinds) {
        if (lookup_kind_key(kind) == key) return kind;
    }
    return std::nullopt;
}

}  // namespace zivaro
