#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Runs the real zivaro-cli as a process, with real files, the way users and
// scripts do.
namespace zivaro::cli::testing {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
    long max_resident_kib = 0;  // the peak memory of the process
};

struct RunOptions {
    std::filesystem::path stdin_path = "/dev/null";
    std::filesystem::path stdout_path;  // empty: capture into `out`
    // Run as the unprivileged user "nobody" (through setpriv; needs root), for
    // what file permissions do to an ordinary user.
    bool as_nobody = false;
};

inline RunOptions stdin_from(std::filesystem::path path)
{
    return {std::move(path), {}};
}
inline RunOptions stdout_to(std::filesystem::path path)
{
    return {"/dev/null", std::move(path)};
}

ProgramRun run_cli(const std::vector<std::string>& arguments, const RunOptions& options = {});

// A fresh folder, removed with everything in it at the end of the test.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // Writes `bytes` to a file of that name in the folder and answers its path.
    std::filesystem::path file(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path_;
};

std::string read_file(const std::filesystem::path& path);

}  // namespace zivaro::cli::testing
