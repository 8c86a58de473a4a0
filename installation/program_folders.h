#pragma once

#include <filesystem>

#include "installation/installation.h"
#include "installation/settings_folder.h"

namespace zivaro {

// The two folders a running copy of Zivaro uses: the data it reads (img/,
// pages/, the help) and the settings it writes ("v.sz").
struct ProgramFolders {
    std::filesystem::path data;
    std::filesystem::path settings;

    // A portable copy in `folder`: data and settings both beside the program.
    static ProgramFolders portable(const std::filesystem::path& folder) { return {folder, folder}; }
};

inline ProgramFolders program_folders(const Installation& installation, const ConfigEnvironment& environment)
{
    return {installation.data_root, settings_folder(installation, environment)};
}

}  // namespace zivaro
