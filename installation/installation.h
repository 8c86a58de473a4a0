#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zivaro {

// How a copy of Zivaro lies on the disk. A portable copy keeps its data
// (img/, pages/, the help) beside the programs, as the build tree does; an
// installed copy keeps it in share/zivaro/ of the prefix the programs' bin/
// lies in.
enum class InstallationKind { Portable, Installed };

struct Installation {
    InstallationKind kind;
    std::filesystem::path data_root;  // holds img/, pages/ and the help
};

// Where the data was looked for, and what was found.
struct InstallationSearch {
    std::optional<Installation> found;
    std::vector<std::filesystem::path> tried;  // in the order they were tried
};

// Looks for the data relative to the folder of the running program: beside
// it first, then in ../share/zivaro. A folder counts when its img/ holds every
// dictionary file.
InstallationSearch find_installation(const std::filesystem::path& program_folder);

// The dictionary files that `data_folder` (an img/ folder, or what --data-dir
// names) lacks, by name.
std::vector<std::string> missing_dictionaries(const std::filesystem::path& data_folder);

// What both programs say when the data cannot be found: in Chinese and in
// English, then the folders tried, one a line; no newline at the end.
std::string data_not_found_message(const std::vector<std::filesystem::path>& tried);

}  // namespace zivaro
