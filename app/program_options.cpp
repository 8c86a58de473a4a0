#include "app/program_options.h"

#include "version/version_notice.h"

namespace zivaro {
namespace {

std::string help_text()
{
    return "Usage: zivaro [OPTION]...\n"
           "Look up the pinyin, the Wubi codes and the quwei code of Chinese characters in\n"
           "a window, or convert whole texts into them. zivaro-cli does the same in a\n"
           "terminal.\n"
           "\n"
           "  -h, --help     print this help and exit\n"
           "      --version  print the version and exit\n"
           "\n"
           "Qt's own options, such as -platform NAME or -style NAME, are taken as well.\n"
           "\n"
           "Exit status:\n"
           "  0  the window was closed\n"
           "  1  no window can be opened: there is no graphical display\n"
           "  2  bad usage, or the dictionaries cannot be found\n"
           "\n" +
           problem_report_line();
}

}  // namespace

std::optional<PrintAndExit> answer_before_window(const std::vector<std::string>& arguments)
{
    for (const std::string& argument : arguments) {
        if (argument == "--") break;
        if (argument == "--help" || argument == "-h") return PrintAndExit{help_text(), false, 0};
        if (argument == "--version") return PrintAndExit{version_notice("zivaro"), false, 0};
    }
    return std::nullopt;
}

std::optional<PrintAndExit> answer_leftover_arguments(const std::vector<std::string>& leftovers)
{
    if (leftovers.empty()) return std::nullopt;
    const std::string& first = leftovers.front();
    const std::string what = first.starts_with('-') ? "unknown option" : "unexpected argument";
    return PrintAndExit{"zivaro: " + what + " \"" + first + "\"\nRun 'zivaro --help' for more information.\n", true,
                        kExitBadUsage};
}

}  // namespace zivaro
