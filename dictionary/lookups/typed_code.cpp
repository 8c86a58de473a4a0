#include "dictionary/lookups/typed_code.h"

#include "dictionary/lookups/code_form.h"

namespace zivaro {

namespace {

std::optional<TypedCodeMatch> found_by(const Dictionary& dictionary, LookupKind kind, std::u16string_view typed)
{
    TextsAnswer found = dictionary.texts_of_code(kind, typed);
    if (!found.found()) return std::nullopt;
    return TypedCodeMatch{kind, {}, std::move(found.value)};
}

}  // namespace

std::optional<TypedCodeMatch> match_typed_code(const Dictionary& dictionary, std::u16string_view typed)
{
    if (typed_quwei(typed)) return found_by(dictionary, LookupKind::Quwei, typed);
    if (const auto syllable = typed_syllable(typed)) {
        if (auto match = found_by(dictionary, LookupKind::Pinyin, typed)) {
            match->syllable = syllable->syllable;
            return match;
        }
    }
    if (typed_wubi_code(typed)) return found_by(dictionary, LookupKind::Wubi86, typed);
    return std::nullopt;
}

}  // namespace zivaro
