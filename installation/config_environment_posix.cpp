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

}  // namespace

ConfigEnvironment config_environment_of_process()
{
    return {variable("XDG_CONFIG_HOME"), variable("HOME"), account_home()};
}

}  // namespace zivaro
