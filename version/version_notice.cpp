#include "version/version_notice.h"

#include "version/program_version.h"
#include "version/release_facts.h"

namespace zivaro {

std::string version_notice(std::string_view program)
{
    return std::string(program) + " (Zivaro) " + version_text(program_version()) +
           "\n"
           "Copyright (C) " ZIVARO_COPYRIGHT_YEARS " the Zivaro developers.\n"
           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
           "This is free software: you are free to change and redistribute it.\n"
           "There is NO WARRANTY, to the extent permitted by law.\n";
}

std::string problem_report_line()
{
    const std::string_view address = ZIVARO_BUG_REPORT_ADDRESS;
    if (address.empty()) return "Report problems to the Zivaro developers, where you got this copy of Zivaro.\n";
    return "Report problems to: <" + std::string(address) + ">\n";
}

}  // namespace zivaro
