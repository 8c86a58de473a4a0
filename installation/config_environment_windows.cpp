#include "installation/settings_folder.h"

// windows.h first: the other system headers build on it.
#include <windows.h>

#include <cwchar>
#include <shlobj.h>

#include "dictionary/utf8_path.h"

namespace zivaro {
namespace {

std::string variable(const wchar_t* name)
{
    const wchar_t* value = ::_wgetenv(name);
    return value != nullptr ? utf8_of(value) : "";
}

std::string known_folder(const KNOWNFOLDERID& id)
{
    PWSTR folder = nullptr;
    std::string text;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &folder))) text = utf8_of(folder);
    ::CoTaskMemFree(folder);
    return text;
}

// Windows keeps settings in the roaming application data folder, which
// %APPDATA% names; the system knows it when the variable is gone.
std::string application_data()
{
    const std::string named = variable(L"APPDATA");
    return path_from_utf8(named).is_absolute() ? named : known_folder(FOLDERID_RoamingAppData);
}

}  // namespace

ConfigEnvironment config_environment_of_process()
{
    return {application_data(), variable(L"USERPROFILE"), known_folder(FOLDERID_Profile)};
}

}  // namespace zivaro
