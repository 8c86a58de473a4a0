#include "console/utf8_arguments.h"

namespace zivaro::console {

// The arguments are the bytes the caller gave, as the user's locale wrote them.
Utf8Arguments::Utf8Arguments(int argc, char** argv) : pointers_(argv, argv + argc) {}

}  // namespace zivaro::console
