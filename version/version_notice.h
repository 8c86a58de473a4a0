#pragma once

#include <string>
#include <string_view>

namespace zivaro {

// What `PROGRAM --version` prints, the GNU way: the program, the product and
// its version, then the copyright and the licence, one a line.
std::string version_notice(std::string_view program);

// The help's last line: where to report problems.
std::string problem_report_line();

}  // namespace zivaro
