#include "installation/settings_folder.h"

#include <cstdlib>

namespace zivaro {
namespace {

std::string variable(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

ConfigEnvironment config_environment_of_process()
{
    return {variable("XDG_CONFIG_HOME"), variable("HOME")};
}

std::filesystem::path settings_folder(const Installation& installation, const ConfigEnvironment& environment)
{
    if (installation.kind == InstallationKind::Portable) return installation.data_root;
    // XDG treats a relative XDG_CONFIG_HOME as unset: fall back to ~/.config.
    const std::filesystem::path config_home(environment.xdg_config_home);
    const std::filesystem::path base =
        config_home.is_absolute() ? config_home : std::filesystem::path(environment.home) / ".config";
    return base / "zivaro";
}

}  // namespace zivaro
