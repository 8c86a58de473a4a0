#pragma once

#include <string>
#include <string_view>

namespace zivaro {

// The web page an output of a page form (ruby) is the body of, the same
// from the window's save and from the command line: what comes before the
// output and what after it. The body keeps the output's line breaks and
// leaves room for the readings above the characters. `charset` is the
// encoding the page is written in ("UTF-8", "GBK"); `title` is escaped.
std::string page_head(std::string_view title, std::string_view charset);
std::string_view page_tail();

}  // namespace zivaro
