#pragma once

#include <ostream>
#include <string_view>

#include "cli/exit_status.h"

namespace zivaro::cli {

// Writes `bytes` to `out`. When they cannot be written (a full disk, a closed
// pipe) says so on `err` and answers false.
bool write_output(std::ostream& out, std::string_view bytes, std::ostream& err);

// Flushes `out`; when anything written to it was lost, says so on `err`.
ExitStatus finish_output(std::ostream& out, std::ostream& err);

}  // namespace zivaro::cli
