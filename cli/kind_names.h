#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dictionary/lookup_kind.h"

namespace zivaro::cli {

// The kind named on the command line: one of the window's names ("拼音",
// "86五笔", "98五笔", "区位", exactly) or its ASCII alias (pinyin, wubi86,
// wubi98, quwei), both as UTF-8.
std::optional<LookupKind> kind_from_argument(std::string_view name);

// Every accepted name, for help and error texts.
std::string kind_choices();

// The same with the kind only a conversion has: zhuyin.
std::string conversion_kind_choices();

}  // namespace zivaro::cli
