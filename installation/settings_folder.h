#pragma once

#include <filesystem>
#include <string>

#include "installation/installation.h"

namespace zivaro {

// What the settings folder depends on in the environment.
struct ConfigEnvironment {
    std::string xdg_config_home;  // $XDG_CONFIG_HOME, empty when unset
    std::string home;             // $HOME
};

ConfigEnvironment config_environment_of_process();

// Where the settings ("v.sz") live: beside the programs for a portable copy,
// as they always have; for an installed copy, whose folders are not the
// user's to write, in $XDG_CONFIG_HOME/zivaro, by default ~/.config/zivaro.
std::filesystem::path settings_folder(const Installation& installation, const ConfigEnvironment& environment);

}  // namespace zivaro
