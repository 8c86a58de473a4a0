#include "cli/command_line_definitions.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/exit_status.h"

namespace zivaro::cli {

namespace {

// The check of an option's value, when it has one.
const CLI::Validator* value_check(CLI::Option& option)
{
    try {
        return option.get_validator(0);
    } catch (const CLI::OptionNotFound&) {
        return nullptr;
    }
}

// The names an option's value may be. The check of each such option answers
// a name it does not know with the list of those it does ("unknown tones
// \"x\"; use marks, numbers, none"), so they are the words of that answer
// which the check takes, in its order: the same list users are shown. (A
// check of CLI11's own, as IsMember, answers with the list in braces.)
std::vector<std::string> choices(CLI::Option& option)
{
    const CLI::Validator* check = value_check(option);
    if (check == nullptr) return {};
    std::string unknown = "\x01";
    const std::string answer = (*check)(unknown);
    std::vector<std::string> names;
    std::string word;
    const auto take_word = [&] {
        std::string name = word;
        if (!word.empty() && (*check)(name).empty() && std::ranges::find(names, word) == names.end()) {
            names.push_back(word);
        }
        word.clear();
    };
    for (const char c : answer) {
        if (std::string_view(" ,;(){}[]\"\x01").find(c) != std::string_view::npos) {
            take_word();
        } else {
            word += c;
        }
    }
    take_word();
    return names;
}

std::string joined_names(const CLI::Option& option)
{
    std::string names;
    for (const std::string& name : option.get_snames()) names += (names.empty() ? "-" : ",-") + name;
    for (const std::string& name : option.get_lnames()) names += (names.empty() ? "--" : ",--") + name;
    return names;
}

void print_options(CLI::App& command, const std::string& name, std::ostream& out)
{
    for (CLI::Option* option : command.get_options()) {
        if (option->get_positional() || option->get_group().empty()) continue;
        const std::string names = joined_names(*option);
        const std::string value = option->get_type_size() == 0 ? std::string() : option->get_type_name();
        out << "option\t" << name << '\t' << names << '\t' << value << '\t' << option->get_description() << '\n';
        for (const std::string& choice : choices(*option)) {
            out << "choice\t" << name << "\t--" << option->get_lnames().front() << '\t' << choice << '\n';
        }
    }
}

void print_definitions(CLI::App& app, std::ostream& out)
{
    print_options(app, app.get_name(), out);
    for (CLI::App* command : app.get_subcommands([](CLI::App*) { return true; })) {
        if (command->get_group().empty()) continue;
        out << "command\t" << command->get_name() << '\t' << command->get_description() << '\n';
        print_options(*command, command->get_name(), out);
    }
    for (const ExitStatusMeaning& row : kExitStatusMeanings) {
        out << "status\t" << exit_code(row.status) << '\t' << row.meaning << '\n';
    }
}

}  // namespace

void add_definitions_flag(CLI::App& app, std::ostream& out)
{
    app.add_flag_callback("--definitions",
                          [&app, &out] {
                              print_definitions(app, out);
                              throw CLI::Success();
                          })
        ->group("");
}

}  // namespace zivaro::cli
