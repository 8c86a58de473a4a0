#include "version/program_version.h"

#include "version/program_version_numbers.h"

namespace zivaro {

VersionNumbers program_version()
{
    return {ZIVARO_VERSION_MAJOR, ZIVARO_VERSION_MINOR, ZIVARO_VERSION_REVISION};
}

std::string version_text(const VersionNumbers& v)
{
    return std::to_string(v.major) + "." + std::to_string(v.minor) + std::to_string(v.revision);
}

}  // namespace zivaro
