#include "cli/user_words_files.h"

#include <filesystem>
#include <system_error>

#include "installation/installation.h"
#include "installation/running_program.h"
#include "installation/settings_folder.h"

namespace zivaro::cli {

namespace {

// words.txt in the settings folder of the installation this program is part of.
std::optional<std::filesystem::path> settings_words_file()
{
    const InstallationSearch search = find_installation(running_program_folder());
    if (!search.found) return std::nullopt;
    const std::filesystem::path folder = settings_folder(*search.found, config_environment_of_process());
    if (folder.empty()) return std::nullopt;
    std::error_code error;
    const std::filesystem::path file = folder / kUserWordsFileName;
    if (!std::filesystem::exists(file, error)) return std::nullopt;
    return file;
}

void report_skipped_lines(const std::filesystem::path& file, const std::vector<UserWords::Problem>& problems,
                          std::ostream& err)
{
    for (const UserWords::Problem& problem : problems) {
        err << "zivaro-cli: warning: " << file.string() << ":" << problem.line << ": " << problem.reason
            << "; the line is skipped\n";
    }
}

}  // namespace

std::shared_ptr<const UserWords> load_user_words(const Dictionary& dictionary, const std::optional<std::string>& named,
                                                 std::ostream& err, bool& failed)
{
    failed = false;
    auto words = std::make_shared<UserWords>();
    std::vector<UserWords::Problem> problems;
    if (const auto settings_file = settings_words_file()) {
        // The settings' file is read when it is there; one that cannot be
        // read leaves the conversion as it would be without it.
        if (const auto failure = words->add_file(*settings_file, dictionary, problems)) {
            err << "zivaro-cli: warning: cannot read " << settings_file->string() << ": " << *failure
                << "; converting without its words\n";
        }
        report_skipped_lines(*settings_file, problems, err);
    }
    if (named) {
        if (const auto failure = words->add_file(*named, dictionary, problems)) {
            err << "zivaro-cli: cannot read " << *named << ": " << *failure << '\n';
            failed = true;
            return nullptr;
        }
        report_skipped_lines(*named, problems, err);
    }
    if (words->empty()) return nullptr;
    return words;
}

}  // namespace zivaro::cli
