#include "console/standard_streams.h"

#include <cstdio>
#include <fcntl.h>
#include <io.h>
#include <iostream>
#include <windows.h>

#include "console/console_output_buffer.h"

namespace zivaro::console {
namespace {

// A console answers GetConsoleMode; a file or a pipe does not.
bool is_console(HANDLE handle)
{
    DWORD mode = 0;
    return ::GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

StandardStreams::StandardStreams()
{
    for (FILE* file : {stdin, stdout, stderr}) ::_setmode(::_fileno(file), _O_BINARY);
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    const std::pair<std::ostream*, DWORD> outputs[] = {{&std::cout, STD_OUTPUT_HANDLE}, {&std::cerr, STD_ERROR_HANDLE}};
    for (const auto& [stream, which] : outputs) {
        const HANDLE handle = ::GetStdHandle(which);
        if (!is_console(handle)) continue;
        auto buffer = std::make_unique<ConsoleOutputBuffer>(handle);
        std::streambuf* original = stream->rdbuf(buffer.get());
        replaced_.push_back({stream, original, std::move(buffer)});
    }
}

StandardStreams::~StandardStreams()
{
    for (Replaced& replaced : replaced_) {
        replaced.stream->flush();
        replaced.stream->rdbuf(replaced.original);
    }
}

}  // namespace zivaro::console
