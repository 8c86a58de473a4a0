#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dictionary/lookup_kind.h"

namespace zivaro {

// Why the bytes of a kind's dictionary file are damaged, naming the first
// record out of form by its number and its text (UTF-8); nothing when every
// record is whole. A Wubi record is a character and its codes ("中 k khk"), a
// pinyin record a numbered syllable and its characters ("zhong1=中钟"), each
// line closed by a line break: a file without one at its end was cut short.
std::optional<std::string> first_damaged_record(std::string_view bytes, LookupKind kind);

}  // namespace zivaro
