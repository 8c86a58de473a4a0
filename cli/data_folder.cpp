/*
 * Picks the folder the dictionaries are loaded from and loads them. A folder named by --data-dir
 * must exist, be a folder and hold every dictionary as a regular file; without that option, the
 * data folder of the installation found from the running program's folder is used. A choice pairs
 * the folder with a message that is empty when the folder can be used. Each problem the load
 * reports is written as a warning, and the dictionary is still returned.
 */
#include "cli/data_folder.h"

#include <system_error>

#include "dictionary/dictionary_files.h"
#include "dictionary/utf8_path.h"
#include "installation/installation.h"
#include "installation/running_program.h"

namespace zivaro::cli {
namespace {

// What stands in the place of a dictionary that is not a regular file.
std::string_view kind_of_file(std::filesystem::file_type type)
{
    // Block and character devices are both called a device.
    switch (type) {
    case std::filesystem::file_type::directory: return "a folder";
    case std::filesystem::file_type::fifo: return "a named pipe";
    case std::filesystem::file_type::socket: return "a socket";
    case std::filesystem::file_type::block:
    case std::filesystem::file_type::character: return "a device";
    default: return "something else";
    }
}

// What is wrong with the folder's dictionaries: those that are not there, and
// each that is there but no regular file.
std::string dictionaries_problem(const std::filesystem::path& folder)
{
    // Names not there are joined with ', ', and each name that is there but no regular file with
    // '; ' and its reason.
    std::string absent;
    std::string others;
    for (const std::string& name : missing_dictionaries(folder)) {
        std::error_code error;
        const std::filesystem::file_status status = std::filesystem::status(folder / name, error);
        if (status.type() == std::filesystem::file_type::not_found) {
            absent += (absent.empty() ? "" : ", ") + name;
        } else {
            others += (others.empty() ? "" : "; ") + name + ": " +
                      (error ? error.message() : std::string(kind_of_file(status.type())) + ", not a regular file");
        }
    }
    // Absent names come first. For example, a and b missing and c a folder give 'the folder lacks
    // the dictionaries a, b; c: a folder, not a regular file'.
    if (absent.empty()) return others;
    return "the folder lacks the dictionaries " + absent + (others.empty() ? "" : "; ") + others;
}

DataFolderChoice named_data_folder(const std::filesystem::path& folder)
{
    const std::string named = "--data-dir " + utf8_of(folder) + ": ";
    std::error_code error;
    // exists() with an error code does not throw, and a failed check reads as 'no such folder'.
    if (!std::filesystem::exists(folder, error)) return {folder, named + "no such folder"};
    if (!std::filesystem::is_directory(folder, error)) return {folder, named + "not a folder"};
    const std::string problem = dictionaries_problem(folder);
    if (problem.empty()) return {folder, {}};
    return {folder, named + problem};
}

}  // namespace

DataFolderChoice choose_data_folder(const std::optional<std::string>& option)
{
    if (option) return named_data_folder(path_from_utf8(*option));
    const InstallationSearch search = find_installation(running_program_folder());
    // No installation found gives an empty folder and a message naming the places tried.
    if (!search.found) return {{}, data_not_found_message(search.tried)};
    return {search.found->data_root / kDataFolder, {}};
}

Dictionary load_dictionary(const std::filesystem::path& folder, std::span<const LookupKind> kinds, std::ostream& err,
                           CompiledPinyinUse compiled_use)
{
    std::vector<DictionaryProblem> problems;
    // Problems are collected, not thrown; used_damaged decides whether a file is called damaged or
    // unusable.
    Dictionary dictionary = Dictionary::load_from(folder, kinds, &problems, compiled_use);
    for (const DictionaryProblem& problem : problems) {
        err << "zivaro-cli: warning: "
            << (problem.used_damaged ? "damaged dictionary " : "cannot use the dictionary ") << utf8_of(problem.file)
            << ": " << problem.reason << "; " << problem.consequence << '\n';
    }
    return dictionary;
}

}  // namespace zivaro::cli
