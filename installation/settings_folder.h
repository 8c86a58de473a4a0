#pragma once

#include <filesystem>
#include <string>

#include "installation/installation.h"

namespace zivaro {

// What the settings folder depends on in the environment, as UTF-8 text. On
// Windows the configuration home is the roaming application data folder
// (%APPDATA%), the home %USERPROFILE% and the account's home its profile folder.
struct ConfigEnvironment {
    std::string xdg_config_home;  // $XDG_CONFIG_HOME, empty when unset
    std::string home;             // $HOME, empty when unset
    std::string account_home;     // the user's home in the password database
};

ConfigEnvironment config_environment_of_process();

// Where the settings ("v.sz") live: beside the programs for a portable copy,
// as they always have; for an installed copy, whose folders are not the
// user's to write, in $XDG_CONFIG_HOME/zivaro, by default ~/.config/zivaro.
// Never a relative folder, which would put the settings wherever the program
// was started: without a usable $HOME the password database names the home,
// and with neither there is no settings folder (an empty path).
std::filesystem::path settings_folder(const Installation& installation, const ConfigEnvironment& environment);

}  // namespace zivaro
