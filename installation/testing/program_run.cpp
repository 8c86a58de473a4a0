#include "installation/testing/program_run.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace zivaro::test_support {
namespace {

constexpr const char* kSetpriv = "/usr/bin/setpriv";

// The environment of this process with the given changes.
std::vector<std::string> changed_environment(const std::map<std::string, std::optional<std::string>>& changes)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string_view text(*entry);
        if (!changes.contains(std::string(text.substr(0, text.find('='))))) entries.emplace_back(text);
    }
    for (const auto& [name, value] : changes) {
        if (value) entries.push_back(name + "=" + *value);
    }
    return entries;
}

std::vector<char*> pointers_to(std::vector<std::string>& words)
{
    std::vector<char*> pointers;
    for (std::string& word : words) pointers.push_back(word.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Waits for the child to end, killing it once `timeout` has passed. True when
// it had to be killed.
bool wait_at_most(pid_t pid, std::chrono::seconds timeout, int& wait_status, rusage& usage)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (wait4(pid, &wait_status, WNOHANG, &usage) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            wait4(pid, &wait_status, 0, &usage);
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
}

}  // namespace

ProgramRun run_program(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                       const ProgramOptions& options)
{
    const TempDir capture;
    const std::filesystem::path out_path =
        options.stdout_path.empty() ? capture.path() / "stdout" : options.stdout_path;
    const std::filesystem::path err_path = capture.path() / "stderr";

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, options.stdin_path.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);

    std::vector<std::string> words;
    if (options.as_nobody) words = {kSetpriv, "--reuid=nobody", "--regid=nogroup", "--clear-groups"};
    words.push_back(program.string());
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointers_to(words);
    std::vector<std::string> environment = changed_environment(options.environment);
    std::vector<char*> envp = pointers_to(environment);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " + words.front() + ": " + std::strerror(spawned));

    int wait_status = 0;
    rusage usage{};
    ProgramRun run;
    run.timed_out = wait_at_most(pid, options.timeout, wait_status, usage);
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    run.max_resident_kib = usage.ru_maxrss;
    if (options.stdout_path.empty()) run.out = read_file(out_path);
    run.err = read_file(err_path);
    return run;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zivaro-test-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TempDir::~TempDir()
{
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::filesystem::path TempDir::file(const std::string& name, const std::string& bytes) const
{
    const std::filesystem::path path = path_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

std::string read_file(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace zivaro::test_support
