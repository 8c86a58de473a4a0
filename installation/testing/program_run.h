#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

// Runs a real program as a process with real files, the way users and
// scripts do, and collects what it did.
namespace zivaro::test_support {

struct ProgramRun {
    int status = -1;  // the exit status; -1 when the program did not exit normally
    std::string out;
    std::string err;
    long max_resident_kib = 0;  // the peak memory of the process
    bool timed_out = false;     // killed for outliving its time limit
};

struct ProgramOptions {
    std::filesystem::path stdin_path = "/dev/null";
    std::filesystem::path stdout_path;  // empty: capture into `out`
    // Run as the unprivileged user "nobody" (through setpriv; needs root), for
    // what file permissions do to an ordinary user.
    bool as_nobody = false;
    // Variables to set (a value) or to remove (no value) in the inherited environment.
    std::map<std::string, std::optional<std::string>> environment;
    // A program still running after this long is killed, so that a program
    // that hangs fails its test instead of stalling the suite.
    std::chrono::seconds timeout{300};
};

ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const ProgramOptions& options = {});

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

}  // namespace zivaro::test_support
