#pragma once

#include <string_view>

namespace zivaro::cli {

// The exit statuses of zivaro-cli, as scripts test them.
enum class ExitStatus : int {
    Success = 0,
    InputOutputFailure = 1,  // a file that cannot be read, or output that cannot be written
    BadUsage = 2,            // a bad option or argument, input the tool cannot take, no dictionaries
    NothingFound = 3,        // a code looked up finds no character
};

inline int exit_code(ExitStatus status)
{
    return static_cast<int>(status);
}

// What each status means, in the words of the help, the manual page and the
// README, which a test holds to this table.
struct ExitStatusMeaning {
    ExitStatus status;
    std::string_view meaning;
};

inline constexpr ExitStatusMeaning kExitStatusMeanings[] = {
    {ExitStatus::Success, "success"},
    {ExitStatus::InputOutputFailure,
     "an input file is missing, a folder or unreadable, or the output cannot be written"},
    {ExitStatus::BadUsage,
     "bad usage: an unknown command, option, kind or encoding; input that is not text in its encoding or holds a character the output encoding lacks; "
     "the dictionaries cannot be found"},
    {ExitStatus::NothingFound, "the code looked up finds no character"},
};

}  // namespace zivaro::cli
