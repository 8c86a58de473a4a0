#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zivaro::cli {

// The columns a terminal gives UTF-8 text: two for each wide (East Asian)
// character, one for any other.
std::size_t display_columns(std::string_view text);

// Wraps every line of a help text that is wider than `columns` at its blanks.
// The lines it adds start below the description of an entry ("  --kind KIND
// The code...") or, for a paragraph, at the paragraph's own indent.
std::string wrap_help(std::string_view text, std::size_t columns);

}  // namespace zivaro::cli
