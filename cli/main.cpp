#include <iostream>

#include "cli/command_line.h"

int main(int argc, char** argv)
{
    // The conversion moves large blocks; C stdio's buffers would only copy them again.
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    return zivaro::cli::run_command_line(argc, argv, std::cin, std::cout, std::cerr);
}
