#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "installation/testing/program_run.h"

// Runs the real zivaro-cli as a process, with real files, the way users and
// scripts do.
namespace zivaro::cli::testing {

using zivaro::test_support::ProgramRun;
using zivaro::test_support::read_file;
using zivaro::test_support::TempDir;
using RunOptions = zivaro::test_support::ProgramOptions;

inline RunOptions stdin_from(std::filesystem::path path)
{
    RunOptions options;
    options.stdin_path = std::move(path);
    return options;
}
inline RunOptions stdout_to(std::filesystem::path path)
{
    RunOptions options;
    options.stdout_path = std::move(path);
    return options;
}

// Puts an empty file of each dictionary's name into `dir`, so that it is a
// dictionary folder whose files a test may then fill.
void write_empty_dictionaries(const TempDir& dir);

ProgramRun run_cli(const std::vector<std::string>& arguments, const RunOptions& options = {});

}  // namespace zivaro::cli::testing
