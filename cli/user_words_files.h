#pragma once

#include <memory>
#include <optional>
#include <ostream>
#include <string>

#include "dictionary/dictionary.h"
#include "dictionary/userwords/user_words.h"

namespace zivaro::cli {

// The user's words for a conversion: words.txt of the settings folder when
// there is one, then the file --words names (`named`), whose words win. Each
// line that cannot be read is reported on `err` with its file and number and
// skipped. Null when there are no words, or (with `failed` set) when the named
// file cannot be read at all, which is said on `err`.
std::shared_ptr<const UserWords> load_user_words(const Dictionary& dictionary, const std::optional<std::string>& named,
                                                 std::ostream& err, bool& failed);

}  // namespace zivaro::cli
