#pragma once

#include <optional>
#include <string_view>

#include "dictionary/answer_kinds.h"

namespace zivaro {

// The kind's name as the window shows it: "拼音", "86五笔", "98五笔", "区位".
constexpr std::u16string_view lookup_kind_name(LookupKind kind)
{
    return answer_kind(kind).name;
}

// The kind's ASCII name, for command lines and data keys: "pinyin", "wubi86",
// "wubi98", "quwei".
constexpr std::string_view lookup_kind_key(LookupKind kind)
{
    return answer_kind(kind).key;
}

// The kind of an exact name (case, width and spacing count); nothing for any other text.
inline std::optional<LookupKind> lookup_kind_from_name(std::u16string_view name)
{
    return answer_kind_from_name(name);
}
inline std::optional<LookupKind> lookup_kind_from_key(std::string_view key)
{
    return answer_kind_from_key(key);
}

}  // namespace zivaro
