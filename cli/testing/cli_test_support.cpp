#include "cli/testing/cli_test_support.h"

#include "dictionary/dictionary_files.h"

namespace zivaro::cli::testing {

ProgramRun run_cli(const std::vector<std::string>& arguments, const RunOptions& options)
{
    return zivaro::test_support::run_program(ZIVARO_CLI, arguments, options);
}

void write_empty_dictionaries(const TempDir& dir)
{
    for (const DictionaryFile& file : kDictionaryFiles) dir.file(std::string(file.name), "");
}

}  // namespace zivaro::cli::testing
