#include "installation/running_program.h"

namespace zivaro {

std::filesystem::path running_program_folder()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    // Without /proc the data is looked for from the current folder, and the
    // message that it is missing says so.
    if (error) return std::filesystem::current_path(error);
    return executable.parent_path();
}

}  // namespace zivaro
