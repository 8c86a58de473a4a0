#include "installation/installation.h"

#include "dictionary/dictionary_files.h"
#include "dictionary/utf8_path.h"

namespace zivaro {
namespace {

constexpr std::string_view kSharedDataFolder = "../share/zivaro";

std::string dictionary_file_list(std::string_view separator)
{
    std::string list;
    for (const DictionaryFile& file : kDictionaryFiles) {
        if (!list.empty()) list += separator;
        list += std::string(kDataFolder) + "/" + std::string(file.name);
    }
    return list;
}

}  // namespace

std::vector<std::string> missing_dictionaries(const std::filesystem::path& data_folder)
{
    std::vector<std::string> missing;
    for (const DictionaryFile& file : kDictionaryFiles) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(data_folder / file.name, error)) missing.emplace_back(file.name);
    }
    return missing;
}

InstallationSearch find_installation(const std::filesystem::path& program_folder)
{
    const struct {
        InstallationKind kind;
        std::filesystem::path root;
    } candidates[] = {
        {InstallationKind::Portable, program_folder.lexically_normal()},
        {InstallationKind::Installed, (program_folder / kSharedDataFolder).lexically_normal()},
    };
    InstallationSearch search;
    for (const auto& candidate : candidates) {
        // A trailing separator would only make the folder harder to read in a message.
        search.tried.push_back(candidate.root.has_filename() ? candidate.root : candidate.root.parent_path());
        if (missing_dictionaries(candidate.root / kDataFolder).empty()) {
            search.found = Installation{candidate.kind, search.tried.back()};
            break;
        }
    }
    return search;
}

std::string data_not_found_message(const std::vector<std::filesystem::path>& tried)
{
    std::string message = "找不到 Zivaro 的字典文件（" + dictionary_file_list("、") + "）。查找过的文件夹：\n" +
                          "Zivaro's dictionaries (" + dictionary_file_list(", ") + ") were not found. Folders tried:";
    for (const std::filesystem::path& folder : tried) message += "\n  " + utf8_of(folder);
    return message;
}

}  // namespace zivaro
