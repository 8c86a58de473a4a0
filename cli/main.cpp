#include "cli/command_line.h"
#include "console/standard_streams.h"
#include "console/utf8_arguments.h"

int main(int argc, char** argv)
{
    const zivaro::console::Utf8Arguments arguments(argc, argv);
    zivaro::console::StandardStreams streams;
    return zivaro::cli::run_command_line(arguments.count(), arguments.values(), streams.in(), streams.out(),
                                         streams.err());
}
