#include "cli/data_folder.h"

#include "dictionary/dictionary_files.h"

namespace zivaro::cli {

std::filesystem::path default_data_folder()
{
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without /proc the warnings about missing files still say where we looked.
    if (ec) return kDataFolder;
    return executable.parent_path() / kDataFolder;
}

Dictionary load_dictionary(const std::filesystem::path& folder, std::span<const LookupKind> kinds, std::ostream& err)
{
    std::vector<DictionaryProblem> problems;
    Dictionary dictionary = Dictionary::load_from(folder, kinds, &problems);
    for (const DictionaryProblem& problem : problems) {
        err << "zivaro-cli: warning: cannot use the dictionary " << problem.file.string() << ": " << problem.reason
            << "; " << problem.consequence << '\n';
    }
    return dictionary;
}

}  // namespace zivaro::cli
