#include "data_folder.h"

#include <vector>

namespace zivaro::cli {

std::filesystem::path default_data_folder()
{
    std::error_code ec;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", ec);
    // Without /proc the warnings about missing files still say where we looked.
    if (ec) return kDataFolder;
    return executable.parent_path() / kDataFolder;
}

Dictionary load_dictionary(const std::filesystem::path& folder, std::ostream& err)
{
    std::vector<std::filesystem::path> missing;
    Dictionary dictionary = Dictionary::load_from(folder, &missing);
    for (const auto& path : missing) {
        err << "zivaro-cli: warning: dictionary file " << path.string()
            << " is missing, unreadable or empty; its lookups answer 暂缺\n";
    }
    return dictionary;
}

}  // namespace zivaro::cli
