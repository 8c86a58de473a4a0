#include "cli/data_folder.h"

#include <algorithm>

namespace zivaro::cli {

namespace {

struct DictionaryFile {
    LookupKind kind;
    std::string_view name;
    DictionaryForm form;
};

constexpr DictionaryFile kFiles[] = {
    {LookupKind::Wubi86, kWubi86File, DictionaryForm::Wubi},
    {LookupKind::Wubi98, kWubi98File, DictionaryForm::Wubi},
    {LookupKind::Pinyin, kPinyinFile, DictionaryForm::Pinyin},
};

// The text of one dictionary file; empty, after a warning, when it cannot be used.
std::u16string load_text(const std::filesystem::path& path, DictionaryForm form, std::ostream& err)
{
    std::string bytes;
    const auto problem = read_whole_file(path, bytes);
    std::u16string text = dictionary_text_from_bytes(bytes, form);
    if (text.empty()) {
        err << "zivaro-cli: warning: cannot use the dictionary " << path.string() << ": "
            << problem.value_or("it is empty") << "; its lookups answer 暂缺\n";
    }
    return text;
}

}  // namespace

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
    std::u16string texts[std::size(kFiles)];
    for (std::size_t i = 0; i < std::size(kFiles); ++i) {
        if (std::find(kinds.begin(), kinds.end(), kFiles[i].kind) == kinds.end()) continue;
        texts[i] = load_text(folder / kFiles[i].name, kFiles[i].form, err);
    }
    return Dictionary(std::move(texts[0]), std::move(texts[1]), std::move(texts[2]));
}

}  // namespace zivaro::cli
