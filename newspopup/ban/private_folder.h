#pragma once

#include <filesystem>

namespace zivaro {

// Makes one folder that only its owner may enter, as every folder of the
// user's configuration is: mode 0700 on Linux; on Windows the permissions it
// takes from the user's own profile, where the settings folder lies. A
// failure shows when a file in it is written.
void make_private_folder(const std::filesystem::path& folder);

}  // namespace zivaro
