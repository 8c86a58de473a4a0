#pragma once

#include <optional>
#include <string_view>

namespace zivaro {

// The kinds of code a lookup can answer.
enum class LookupKind { Pinyin, Wubi86, Wubi98, Quwei };

inline constexpr LookupKind kAllLookupKinds[] = {LookupKind::Pinyin, LookupKind::Wubi86, LookupKind::Wubi98,
                                                 LookupKind::Quwei};

// The kind's name as the window shows it: "拼音", "86五笔", "98五笔", "区位".
std::u16string_view lookup_kind_name(LookupKind kind);

// The kind's ASCII name, for command lines and data keys: "pinyin", "wubi86",
// "wubi98", "quwei".
std::string_view lookup_kind_key(LookupKind kind);

// The kind of an exact name (case, width and spacing count); nothing for any other text.
std::optional<LookupKind> lookup_kind_from_name(std::u16string_view name);
std::optional<LookupKind> lookup_kind_from_key(std::string_view key);

}  // namespace zivaro
