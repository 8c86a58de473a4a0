#pragma once

#include <string>
#include <vector>

namespace zivaro::console {

// The program's command-line arguments as UTF-8 text. On Windows they are
// taken in Unicode from the system, since main()'s copies have passed through
// the code page, which turns 中 into '?' wherever the code page lacks it.
class Utf8Arguments {
public:
    Utf8Arguments(int argc, char** argv);

    int count() const { return static_cast<int>(pointers_.size()); }
    const char* const* values() const { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<const char*> pointers_;
};

}  // namespace zivaro::console
