#include "installation/installation.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>

#include "dictionary/dictionary_files.h"
#include "installation/running_program.h"
#include "installation/settings_folder.h"
#include "installation/testing/program_run.h"

namespace zivaro {
namespace {

namespace fs = std::filesystem;
using test_support::TempDir;

// Makes `folder` under `root` an img/ folder holding the dictionaries, but for
// those named in `left_out`.
void write_dictionaries(const fs::path& folder, const std::vector<std::string_view>& left_out = {})
{
    fs::create_directories(folder);
    for (const DictionaryFile& file : kDictionaryFiles) {
        if (std::find(left_out.begin(), left_out.end(), file.name) == left_out.end()) {
            std::ofstream(folder / file.name) << "x";
        }
    }
}

TEST(FindInstallation, LooksBesideTheProgramFirstThenInShareZivaro)
{
    struct Case {
        const char* what;
        std::vector<std::string> complete;    // img/ folders with every dictionary
        std::vector<std::string> incomplete;  // img/ folders that lack 3.jpg
        std::optional<InstallationKind> kind;
        std::vector<std::string> tried;  // the last is the data root when one is found
    };
    const Case cases[] = {
        {"portable", {"bin/img"}, {}, InstallationKind::Portable, {"bin"}},
        {"installed", {"share/zivaro/img"}, {}, InstallationKind::Installed, {"bin", "share/zivaro"}},
        {"both: the copy beside wins", {"bin/img", "share/zivaro/img"}, {}, InstallationKind::Portable, {"bin"}},
        {"an incomplete copy beside is passed over",
         {"share/zivaro/img"},
         {"bin/img"},
         InstallationKind::Installed,
         {"bin", "share/zivaro"}},
        {"nothing", {}, {}, std::nullopt, {"bin", "share/zivaro"}},
        {"only incomplete copies", {}, {"bin/img", "share/zivaro/img"}, std::nullopt, {"bin", "share/zivaro"}},
    };
    for (const Case& c : cases) {
        const TempDir prefix;
        fs::create_directories(prefix.path() / "bin");
        for (const std::string& folder : c.complete) write_dictionaries(prefix.path() / folder);
        for (const std::string& folder : c.incomplete) write_dictionaries(prefix.path() / folder, {"3.jpg"});

        const InstallationSearch search = find_installation(prefix.path() / "bin");

        std::vector<fs::path> tried;
        for (const std::string& folder : c.tried) tried.push_back(prefix.path() / folder);
        EXPECT_EQ(search.tried, tried) << c.what;
        ASSERT_EQ(search.found.has_value(), c.kind.has_value()) << c.what;
        if (c.kind) {
            EXPECT_EQ(search.found->kind, *c.kind) << c.what;
            EXPECT_EQ(search.found->data_root, tried.back()) << c.what;
        }
    }
}

TEST(FindInstallation, AProgramFolderWithATrailingSeparatorIsNamedWithout)
{
    const TempDir prefix;
    const InstallationSearch search = find_installation(prefix.path() / "bin/");
    EXPECT_EQ(search.tried, (std::vector<fs::path>{prefix.path() / "bin", prefix.path() / "share/zivaro"}));
}

TEST(MissingDictionaries, NamesEachFileThatIsNotThere)
{
    const TempDir dir;
    EXPECT_EQ(missing_dictionaries(dir.path() / "none"), (std::vector<std::string>{"1.jpg", "2.jpg", "3.jpg"}));
    write_dictionaries(dir.path(), {"2.jpg"});
    fs::create_directory(dir.path() / "2.jpg");  // a folder of that name is no dictionary
    EXPECT_EQ(missing_dictionaries(dir.path()), std::vector<std::string>{"2.jpg"});
}

TEST(DataNotFoundMessage, SaysItInBothLanguagesAndListsTheFoldersTried)
{
    EXPECT_EQ(data_not_found_message({"/opt/z/bin", "/opt/z/share/zivaro"}),
              "找不到 Zivaro 的字典文件（img/1.jpg、img/2.jpg、img/3.jpg）。查找过的文件夹：\n"
              "Zivaro's dictionaries (img/1.jpg, img/2.jpg, img/3.jpg) were not found. Folders tried:\n"
              "  /opt/z/bin\n"
              "  /opt/z/share/zivaro");
}

TEST(SettingsFolder, TheAccountsHomeIsKnownWithoutTheVariable)
{
    const std::string home = config_environment_of_process().account_home;
    EXPECT_TRUE(fs::path(home).is_absolute()) << home;
}

TEST(RunningProgramFolder, HoldsTheRunningProgram)
{
    EXPECT_TRUE(fs::is_regular_file(running_program_folder() / "installation_test")) << running_program_folder();
}

TEST(SettingsFolder, BesideThePortableProgramElseInTheUsersConfigurationFolder)
{
    struct Case {
        const char* what;
        InstallationKind kind;
        ConfigEnvironment environment;
        fs::path folder;
    };
    const Case cases[] = {
        {"portable", InstallationKind::Portable, {"/cfg", "/home/李", ""}, "/opt/zivaro"},
        {"installed", InstallationKind::Installed, {"/cfg", "/home/李", ""}, "/cfg/zivaro"},
        {"no XDG_CONFIG_HOME", InstallationKind::Installed, {"", "/home/李", ""}, "/home/李/.config/zivaro"},
        {"a relative XDG_CONFIG_HOME is ignored",
         InstallationKind::Installed,
         {"cfg", "/home/李", ""},
         "/home/李/.config/zivaro"},
        // Never the folder the program was started in.
        {"no HOME", InstallationKind::Installed, {"", "", "/home/王"}, "/home/王/.config/zivaro"},
        {"a relative HOME", InstallationKind::Installed, {"", ".", "/home/王"}, "/home/王/.config/zivaro"},
        {"HOME before the account's home", InstallationKind::Installed, {"", "/tmp/h", "/home/王"},
         "/tmp/h/.config/zivaro"},
        {"no home anywhere", InstallationKind::Installed, {"", "", ""}, ""},
        {"only a relative home", InstallationKind::Installed, {"", "h", "h"}, ""},
        {"no home but XDG_CONFIG_HOME", InstallationKind::Installed, {"/cfg", "", ""}, "/cfg/zivaro"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(settings_folder({c.kind, "/opt/zivaro"}, c.environment), c.folder) << c.what;
    }
}

}  // namespace
}  // namespace zivaro
