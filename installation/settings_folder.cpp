#include "installation/settings_folder.h"

#include <cstdlib>
#include <pwd.h>
#include <unistd.h>

namespace zivaro {
namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string account_home()
{
    const passwd* account = ::getpwuid(::geteuid());
    return account != nullptr && account->pw_dir != nullptr ? account->pw_dir : "";
}

// $HOME when it names a folder, else the account's home; empty for neither.
std::filesystem::path home_folder(const ConfigEnvironment& environment)
{
    for (const std::filesystem::path home : {environment.home, environment.account_home}) {
        if (home.is_absolute()) return home;
    }
    return {};
}

}  // namespace

ConfigEnvironment config_environment_of_process()
{
    return {variable("XDG_CONFIG_HOME"), variable("HOME"), account_home()};
}

std::filesystem::path settings_folder(const Installation& installation, const ConfigEnvironment& environment)
{
    if (installation.kind == InstallationKind::Portable) return installation.data_root;
    // XDG treats a relative XDG_CONFIG_HOME as unset: fall back to ~/.config.
    const std::filesystem::path config_home(environment.xdg_config_home);
    if (config_home.is_absolute()) return config_home / "zivaro";
    const std::filesystem::path home = home_folder(environment);
    return home.empty() ? home : home / ".config" / "zivaro";
}

}  // namespace zivaro
