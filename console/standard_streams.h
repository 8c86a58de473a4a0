#pragma once

#include <iostream>
#include <memory>
#include <streambuf>
#include <vector>

namespace zivaro::console {

// std::cin, std::cout and std::cerr set up, for as long as this lives, to
// carry bytes unchanged: no line ends rewritten, no end of file at a 0x1A
// byte, as on Windows they otherwise would be. What goes to a console window
// rather than a file or pipe is UTF-8 shown as text in it.
class StandardStreams {
public:
    StandardStreams();
    ~StandardStreams();
    StandardStreams(const StandardStreams&) = delete;
    StandardStreams& operator=(const StandardStreams&) = delete;

    std::istream& in() { return std::cin; }
    std::ostream& out() { return std::cout; }
    std::ostream& err() { return std::cerr; }

private:
    // The buffers put in place of the standard ones, with the ones they replace.
    struct Replaced {
        std::ostream* stream;
        std::streambuf* original;
        std::unique_ptr<std::streambuf> replacement;
    };
    std::vector<Replaced> replaced_;
};

}  // namespace zivaro::console
