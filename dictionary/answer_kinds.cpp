#include "dictionary/answer_kinds.h"

namespace zivaro {

namespace {

// Every entry lies at its kind's index, so that answer_kind() may index.
constexpr bool entries_in_enumeration_order()
{
    for (std::size_t k = 0; k < kAnswerKindCount; ++k) {
        if (static_cast<std::size_t>(kAnswerKinds[k].kind) != k) return false;
    }
    return true;
}
static_assert(entries_in_enumeration_order(), "kAnswerKinds must list the kinds in the enumeration's order");

}  // namespace

std::optional<LookupKind> answer_kind_from_key(std::string_view key)
{
    for (const AnswerKind& entry : kAnswerKinds) {
        if (entry.key == key) return entry.kind;
    }
    return std::nullopt;
}

std::optional<LookupKind> answer_kind_from_name(std::u16string_view name)
{
    for (const AnswerKind& entry : kAnswerKinds) {
        if (entry.name == name) return entry.kind;
    }
    return std::nullopt;
}

}  // namespace zivaro
