#include "cli/testing/cli_test_support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

extern char** environ;

namespace {
constexpr const char* kSetpriv = "/usr/bin/setpriv";
}  // namespace

namespace zivaro::cli::testing {

ProgramRun run_cli(const std::vector<std::string>& arguments, const RunOptions& options)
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
    words.push_back(ZIVARO_CLI);
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) throw std::runtime_error("cannot start " ZIVARO_CLI);

    int wait_status = 0;
    rusage usage{};
    wait4(pid, &wait_status, 0, &usage);
    ProgramRun run;
    run.status = WIFEXITED(wait_status) ? WEXITSTATUS(wait_status) : -1;
    run.max_resident_kib = usage.ru_maxrss;
    if (options.stdout_path.empty()) run.out = read_file(out_path);
    run.err = read_file(err_path);
    return run;
}

TempDir::TempDir()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zivaro-cli-test-XXXXXX").string();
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

}  // namespace zivaro::cli::testing
