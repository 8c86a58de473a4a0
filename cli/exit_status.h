#pragma once

namespace zivaro::cli {

// The exit statuses of zivaro-cli, as scripts test them.
enum class ExitStatus : int {
    Success = 0,
    InputOutputFailure = 1,  // a read error, or output that could not be written
    BadUsage = 2,            // a bad option or argument, or input the tool cannot take
};

inline int exit_code(ExitStatus status)
{
    return static_cast<int>(status);
}

}  // namespace zivaro::cli
