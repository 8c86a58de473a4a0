#include "installation/settings_folder.h"

#include "dictionary/utf8_path.h"

namespace zivaro {
namespace {

// $HOME when it names a folder, else the account's home; empty for neither.
std::filesystem::path home_folder(const ConfigEnvironment& environment)
{
    for (const std::string& text : {environment.home, environment.account_home}) {
        const std::filesystem::path home = path_from_utf8(text);
        if (home.is_absolute()) return home;
    }
    return {};
}

}  // namespace

std::filesystem::path settings_folder(const Installation& installation, const ConfigEnvironment& environment)
{
    if (installation.kind == InstallationKind::Portable) return installation.data_root;
    // XDG treats a relative XDG_CONFIG_HOME as unset: fall back to ~/.config.
    const std::filesystem::path config_home = path_from_utf8(environment.xdg_config_home);
    if (config_home.is_absolute()) return config_home / "zivaro";
    const std::filesystem::path home = home_folder(environment);
    return home.empty() ? home : home / ".config" / "zivaro";
}

}  // namespace zivaro
