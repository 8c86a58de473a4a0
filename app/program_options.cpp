#include "app/program_options.h"

#include <string_view>

#include "version/version_notice.h"

namespace zivaro {
namespace {

// Qt's own options, which QApplication takes out of the arguments, with one
// dash or two; the X platform's among them. Those with a value take the next
// argument, or one after "=".
constexpr std::string_view kQtOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry", "geometry", "qwindowicon",
    "icon",     "qwindowtitle",       "title",         "session", "style",           "stylesheet", "display",
    "name",     "qmljsdebugger",
};
constexpr std::string_view kQtFlags[] = {"reverse", "widgetcount", "testability", "nograb", "dograb", "sync"};

enum class QtOption { None, Flag, WithValue, WithValueAttached };

QtOption qt_option(std::string_view argument)
{
    if (!argument.starts_with('-')) return QtOption::None;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    const std::string_view name = argument.substr(0, argument.find('='));
    const bool attached = name.size() < argument.size();
    for (const std::string_view option : kQtOptionsWithValue) {
        if (name == option) return attached ? QtOption::WithValueAttached : QtOption::WithValue;
    }
    for (const std::string_view flag : kQtFlags) {
        if (!attached && name == flag) return QtOption::Flag;
    }
    return QtOption::None;
}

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
           "  1  no window can be opened: there is no graphical display; or the help or\n"
           "     the version cannot be written\n"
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
    // A mistake is said as one, with or without a display; whatever Qt may
    // take is left for it to judge.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        switch (qt_option(arguments[i])) {
        case QtOption::WithValue: ++i; break;
        case QtOption::Flag:
        case QtOption::WithValueAttached: break;
        case QtOption::None: return answer_leftover_arguments({arguments[i]});
        }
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
