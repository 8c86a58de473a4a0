#pragma once

#include <iosfwd>

namespace CLI {
class App;
}

namespace zivaro::cli {

// Adds the hidden flag --definitions, which prints what the command line
// defines and exits: the checks of the manual page, the bash completion and
// the help page read it, so that none of them can lag behind the tool. One
// definition a line, fields apart by tabs:
//
//   command  NAME  DESCRIPTION
//   option   COMMAND  NAMES  VALUE  DESCRIPTION      (NAMES as -h,--help; VALUE empty for a flag)
//   choice   COMMAND  OPTION  NAME                   (each name the option's value may be)
//   status   CODE  MEANING
//
// COMMAND is the program's name for the options before any command.
void add_definitions_flag(CLI::App& app, std::ostream& out);

}  // namespace zivaro::cli
