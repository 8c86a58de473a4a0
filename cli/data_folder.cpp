#include "cli/data_folder.h"

#include "dictionary/dictionary_files.h"
#include "dictionary/utf8_path.h"
#include "installation/installation.h"
#include "installation/running_program.h"

namespace zivaro::cli {
namespace {

DataFolderChoice named_data_folder(const std::filesystem::path& folder)
{
    const std::string named = "--data-dir " + utf8_of(folder) + ": ";
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) return {folder, named + "no such folder"};
    if (!std::filesystem::is_directory(folder, error)) return {folder, named + "not a folder"};
    const std::vector<std::string> missing = missing_dictionaries(folder);
    if (missing.empty()) return {folder, {}};
    std::string list;
    for (const std::string& name : missing) list += (list.empty() ? "" : ", ") + name;
    return {folder, named + "the folder lacks the dictionaries " + list};
}

}  // namespace

DataFolderChoice choose_data_folder(const std::optional<std::string>& option)
{
    if (option) return named_data_folder(path_from_utf8(*option));
    const InstallationSearch search = find_installation(running_program_folder());
    if (!search.found) return {{}, data_not_found_message(search.tried)};
    return {search.found->data_root / kDataFolder, {}};
}

Dictionary load_dictionary(const std::filesystem::path& folder, std::span<const LookupKind> kinds, std::ostream& err,
                           CompiledPinyinUse compiled_use)
{
    std::vector<DictionaryProblem> problems;
    Dictionary dictionary = Dictionary::load_from(folder, kinds, &problems, compiled_use);
    for (const DictionaryProblem& problem : problems) {
        err << "zivaro-cli: warning: "
            << (problem.used_damaged ? "damaged dictionary " : "cannot use the dictionary ") << utf8_of(problem.file)
            << ": " << problem.reason << "; " << problem.consequence << '\n';
    }
    return dictionary;
}

}  // namespace zivaro::cli
