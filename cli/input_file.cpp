#include "input_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace zivaro::cli {

std::string system_reason(const char* fallback)
{
    return errno != 0 ? std::strerror(errno) : fallback;
}

std::optional<std::string> open_input_file(const std::filesystem::path& path, std::ifstream& file)
{
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) return std::strerror(EISDIR);
    errno = 0;
    file.open(path, std::ios::binary);
    if (!file) return system_reason("cannot be opened");
    return std::nullopt;
}

std::optional<std::string> read_whole_file(const std::filesystem::path& path, std::string& bytes)
{
    std::ifstream in;
    if (auto problem = open_input_file(path, in)) return problem;
    errno = 0;
    in.seekg(0, std::ios::end);
    bytes.resize(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)));
    in.seekg(0);
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) return system_reason("read error");
    return std::nullopt;
}

}  // namespace zivaro::cli
