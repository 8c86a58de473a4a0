#pragma once

#include <filesystem>

namespace zivaro {

// The folder of the running program's executable, links resolved, so that a
// program started through a link in another folder still finds its data.
std::filesystem::path running_program_folder();

}  // namespace zivaro
