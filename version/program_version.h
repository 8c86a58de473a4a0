#pragma once

#include <string>

namespace zivaro {

struct VersionNumbers {
    int major;
    int minor;
    int revision;
};

// The numbers of this build.
VersionNumbers program_version();

// "5.30" for 5.3.0: major, a point, then minor and revision run together.
std::string version_text(const VersionNumbers& v);

}  // namespace zivaro
