#pragma once

#include <istream>
#include <ostream>

namespace zivaro::cli {

// The whole of zivaro-cli: reads the command line, runs the command on the given
// streams and answers the exit status.
int run_command_line(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace zivaro::cli
