#include "installation/running_program.h"

#include <string>
#include <windows.h>

namespace zivaro {

std::filesystem::path running_program_folder()
{
    // The module's full name can be longer than MAX_PATH: grow until it fits.
    std::wstring name(MAX_PATH, L'\0');
    while (true) {
        const DWORD length = ::GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
        if (length == 0) return std::filesystem::current_path();
        if (length < name.size()) {
            name.resize(length);
            return std::filesystem::path(name).parent_path();
        }
        name.resize(name.size() * 2);
    }
}

}  // namespace zivaro
