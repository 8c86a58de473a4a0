#include "newspopup/ban/news_ban.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace zivaro {
namespace {

namespace fs = std::filesystem;

class NewsBanFile : public testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = testing::TempDir() + "news_ban_XXXXXX";
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder_ = pattern;
    }
    void TearDown() override { fs::remove_all(folder_); }

    fs::path file() const { return news_ban_file(folder_); }

    void write(const fs::path& path, const std::string& contents) const
    {
        std::ofstream(path, std::ios::binary) << contents;
    }

    std::string read(const fs::path& path) const
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // Everything in the folder, so that a test sees stray temporary files.
    std::vector<std::string> folder_entries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

TEST_F(NewsBanFile, TheFirstNonBlankLineDecides)
{
    struct Case {
        const char* contents;
        bool on;
    };
    const Case cases[] = {
        {"True\r\n", true},
        {"True", true},
        {"1\r\n", true},
        {" 1\r\n", true},
        {"1abc\r\n", true},
        {"1.0\r\n", true},
        {"1.5\r\n", false},
        {"0\r\n", false},
        {"true\r\n", false},
        {" True\r\n", false},
        {"True \r\n", false},
        {"False\r\n", false},
        {"\r\n   \r\n\t\r\nTrue\r\n", true},
        {"\n\nTrue\n", true},
        {"False\r\nTrue\r\n", false},
        {"abc\r\n1\r\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        write(file(), c.contents);
        EXPECT_EQ(ban_file_says_on(file()), c.on) << '"' << c.contents << '"';
    }
}

TEST_F(NewsBanFile, WhatIsNoReadableRegularFileLeavesTheBanOff)
{
    EXPECT_FALSE(ban_file_says_on(file())) << "missing";

    fs::create_directory(file());
    EXPECT_FALSE(ban_file_says_on(file())) << "a folder of that name";
    fs::remove(file());

    // A device would never end; it must not be read at all.
    fs::create_symlink("/dev/zero", file());
    EXPECT_FALSE(ban_file_says_on(file())) << "a link to a device";
    fs::remove(file());

    write(folder_ / ".v.sz", "True\r\n");
    EXPECT_FALSE(ban_file_says_on(file())) << "only a hidden file of a similar name";
}

// A gigabyte file (sparse, so the test is quick) is judged by its start alone.
TEST_F(NewsBanFile, AHugeFileIsJudgedByItsStart)
{
    struct Case {
        std::string start;
        bool on;
    };
    const Case cases[] = {{"True\r\n", true}, {"", false}, {"\r\n\r\n", false}};
    for (const auto& c : cases) {
        write(file(), c.start);
        fs::resize_file(file(), std::uintmax_t{1} << 30);
        EXPECT_EQ(ban_file_says_on(file()), c.on) << '"' << c.start << '"';
    }
}

TEST_F(NewsBanFile, ALinkToARegularFileIsFollowed)
{
    write(folder_ / "saved", "True\r\n");
    fs::create_symlink(folder_ / "saved", file());
    EXPECT_TRUE(ban_file_says_on(file()));
}

// Runs `check` as an ordinary user: in a child process that gives up the
// superuser's rights (to "nobody") when the tests run as root, since
// permission bits stop no one else. True when the check held.
bool holds_for_an_ordinary_user(const std::function<bool()>& check)
{
    if (::geteuid() != 0) return check();
    const pid_t child = ::fork();
    if (child == 0) {
        const bool dropped = ::setgid(65534) == 0 && ::setuid(65534) == 0;
        ::_exit(dropped && check() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(NewsBanFile, AnUnreadableFileLeavesTheBanOff)
{
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::others_exec);
    write(file(), "True\r\n");
    fs::permissions(file(), fs::perms::none);
    EXPECT_TRUE(holds_for_an_ordinary_user([this] { return !ban_file_says_on(file()); }));
}

TEST_F(NewsBanFile, TheBanStartsOffAndTakesTheFilesState)
{
    NewsBan ban(file());
    EXPECT_FALSE(ban.is_on());

    write(file(), "\r\nTrue\r\n");
    ban.read_file();
    EXPECT_TRUE(ban.is_on());
}

TEST_F(NewsBanFile, EveryToggleRewritesTheFileAsOneLine)
{
    write(file(), "False\r\n\r\nsome notes\r\nTrue\r\n");
    NewsBan ban(file());
    ban.read_file();
    ASSERT_FALSE(ban.is_on());

    EXPECT_TRUE(ban.toggle());
    EXPECT_EQ(read(file()), "True\r\n");
    EXPECT_FALSE(ban.toggle());
    EXPECT_EQ(read(file()), "False\r\n");
    EXPECT_TRUE(ban.toggle());
    EXPECT_EQ(read(file()), "True\r\n");

    EXPECT_EQ(folder_entries(), std::vector<std::string>{"v.sz"}) << "no temporary file is left behind";

    NewsBan next_run(file());
    next_run.read_file();
    EXPECT_TRUE(next_run.is_on());
}

TEST_F(NewsBanFile, ToggleCreatesAMissingFileAndWritesThroughALink)
{
    NewsBan ban(file());
    ban.toggle();
    EXPECT_EQ(read(file()), "True\r\n");

    fs::remove(file());
    write(folder_ / "saved", "True\r\n");
    fs::create_symlink(folder_ / "saved", file());
    NewsBan linked(file());
    linked.read_file();
    EXPECT_FALSE(linked.toggle());
    EXPECT_TRUE(fs::is_symlink(file()));
    EXPECT_EQ(read(folder_ / "saved"), "False\r\n");
}

// A link or a file that someone else may have planted in the settings folder
// is never written through: the file outside keeps what it held.
TEST_F(NewsBanFile, ToggleWritesOnlyInsideTheSettingsFolder)
{
    const fs::path outside_folder = folder_.parent_path() / (folder_.filename().string() + "-outside");
    fs::create_directory(outside_folder);
    const fs::path outside = outside_folder / "victim";
    struct Case {
        const char* what;
        fs::path link_target;  // where v.sz points
        bool written;
    };
    const Case cases[] = {
        {"a link to a file beside it", folder_ / "saved", true},
        {"a relative link beside it", "saved", true},
        {"a link out of the folder", outside, false},
        {"a relative link out of the folder", fs::path("..") / outside_folder.filename() / "victim", false},
        {"a link to a link out of the folder", folder_ / "hop", false},
        {"a dangling link out of the folder", outside_folder / "absent", false},
    };
    for (const Case& c : cases) {
        write(outside, "precious");
        write(folder_ / "saved", "False\r\n");
        fs::remove(folder_ / "hop");
        fs::create_symlink(outside, folder_ / "hop");
        fs::remove(file());
        fs::create_symlink(c.link_target, file());

        NewsBan ban(file());
        EXPECT_TRUE(ban.toggle()) << c.what;
        EXPECT_EQ(ban.save_problem().has_value(), !c.written) << c.what;
        EXPECT_EQ(read(outside), "precious") << c.what;
        EXPECT_FALSE(fs::exists(outside_folder / "absent")) << c.what;
        EXPECT_EQ(read(folder_ / "saved"), c.written ? "True\r\n" : "False\r\n") << c.what;
        if (!c.written) {
            EXPECT_NE(ban.save_problem()->find("outside the settings folder"), std::string::npos) << c.what;
        }
    }
    fs::remove_all(outside_folder);
}

// Permission bits stop no one as the superuser, so the owner has to be checked.
TEST_F(NewsBanFile, ToggleLeavesAFileOrFolderOfAnotherUserAlone)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
    const fs::path others_folder = folder_ / "others";
    fs::create_directory(others_folder);
    write(others_folder / "v.sz", "False\r\n");
    write(file(), "False\r\n");
    for (const fs::path& path : {file(), others_folder}) {
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    }
    for (const fs::path& path : {file(), news_ban_file(others_folder)}) {
        NewsBan ban(path);
        EXPECT_TRUE(ban.toggle()) << path;
        ASSERT_TRUE(ban.save_problem().has_value()) << path;
        EXPECT_NE(ban.save_problem()->find("belongs to another user"), std::string::npos) << *ban.save_problem();
        EXPECT_EQ(read(path), "False\r\n") << path;
    }
}

TEST_F(NewsBanFile, ToggleMakesTheMissingSettingsFoldersPrivate)
{
    const fs::path settings = folder_ / "config" / "zivaro";
    NewsBan ban(news_ban_file(settings));
    EXPECT_TRUE(ban.toggle());
    EXPECT_EQ(read(settings / "v.sz"), "True\r\n");
    for (const fs::path& made : {folder_ / "config", settings}) {
        EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all) << made;
    }
}

// The superuser started with another user's HOME: that user's home gets no
// folder of the superuser's, and a link of that user's on the way leads the
// setting nowhere else.
TEST_F(NewsBanFile, ToggleMakesAndWritesSettingsFoldersOnlyOfTheUsersOwn)
{
    if (::geteuid() != 0) GTEST_SKIP() << "only the superuser can give a file to another user";
    constexpr uid_t kOtherUser = 65534;
    const fs::path home = folder_ / "home";
    const fs::path elsewhere = folder_ / "elsewhere";  // the superuser's
    fs::create_directories(home);
    fs::create_directories(elsewhere / "made-before");
    ASSERT_EQ(::chown(home.c_str(), kOtherUser, kOtherUser), 0);
    const fs::path linked = folder_ / "linked";  // the superuser's home, but the link in it is the other user's
    fs::create_directory(linked);
    fs::create_symlink(elsewhere, linked / ".config");
    ASSERT_EQ(::lchown((linked / ".config").c_str(), kOtherUser, kOtherUser), 0);
    fs::create_symlink(elsewhere / "made-before", linked / "config-dir");
    ASSERT_EQ(::lchown((linked / "config-dir").c_str(), kOtherUser, kOtherUser), 0);

    struct Case {
        fs::path settings;
        std::string said;
    };
    const Case cases[] = {
        {home / ".config" / "zivaro", "belongs to another user"},
        {linked / ".config" / "zivaro", "a link of another user"},
        {linked / "config-dir", "a link of another user"},
    };
    for (const Case& c : cases) {
        NewsBan ban(news_ban_file(c.settings));
        EXPECT_TRUE(ban.toggle()) << c.settings;
        ASSERT_TRUE(ban.save_problem().has_value()) << c.settings;
        EXPECT_NE(ban.save_problem()->find(c.said), std::string::npos) << *ban.save_problem();
    }
    EXPECT_TRUE(fs::is_empty(home));
    EXPECT_EQ(std::distance(fs::directory_iterator(elsewhere), fs::directory_iterator()), 1);
    EXPECT_TRUE(fs::is_empty(elsewhere / "made-before"));
}

TEST_F(NewsBanFile, WhenTheFileCannotBeWrittenTheBanStillFlipsAndTheOldStays)
{
    // Paths that even the superuser cannot write: a "folder" that is a file,
    // one below it, and a folder where the name is taken by a folder.
    write(folder_ / "plain", "x");
    const fs::path unwritable[] = {folder_ / "plain" / "v.sz", folder_ / "plain" / "deeper" / "v.sz"};
    for (const fs::path& path : unwritable) {
        NewsBan ban(path);
        EXPECT_TRUE(ban.toggle()) << path;
        EXPECT_TRUE(ban.is_on()) << path;
        EXPECT_TRUE(ban.save_problem().has_value()) << path;
        EXPECT_FALSE(ban.toggle()) << path;
    }
    EXPECT_EQ(read(folder_ / "plain"), "x");

    fs::create_directory(file());
    write(file() / "inside", "kept");
    NewsBan ban(file());
    EXPECT_TRUE(ban.toggle());
    EXPECT_TRUE(fs::is_directory(file()));
    EXPECT_EQ(read(file() / "inside"), "kept");
    EXPECT_EQ(folder_entries(), (std::vector<std::string>{"plain", "v.sz"}))
        << "the failed write leaves nothing behind";
}

TEST_F(NewsBanFile, AReadOnlyFolderKeepsTheOldFile)
{
    write(file(), "True\r\n");
    fs::permissions(file(), fs::perms::owner_read | fs::perms::others_read);
    // Readable and searchable by everyone, writable by no one but the superuser.
    fs::permissions(folder_,
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_TRUE(holds_for_an_ordinary_user([this] {
        NewsBan ban(file());
        ban.read_file();
        return ban.is_on() && !ban.toggle();
    }));
    fs::permissions(folder_, fs::perms::owner_all);
    EXPECT_EQ(read(file()), "True\r\n");
}

TEST(NewsBanFileName, SitsInTheSettingsFolderWithOneSeparator)
{
    EXPECT_EQ(news_ban_file("/opt/zivaro"), fs::path("/opt/zivaro/v.sz"));
    EXPECT_EQ(news_ban_file("/opt/zivaro/"), fs::path("/opt/zivaro/v.sz"));
}

// Without a settings folder nothing may land in the current folder.
TEST(NewsBanWithoutSettingsFolder, FlipsForThisRunAndSaysWhy)
{
    const fs::path start = fs::current_path();
    std::string scratch = testing::TempDir() + "news_ban_cwd_XXXXXX";
    ASSERT_NE(::mkdtemp(scratch.data()), nullptr);
    fs::current_path(scratch);
    NewsBan ban(news_ban_file({}));
    ban.read_file();
    EXPECT_TRUE(ban.toggle());
    EXPECT_TRUE(ban.save_problem().has_value());
    EXPECT_TRUE(fs::is_empty(scratch));
    fs::current_path(start);
    fs::remove_all(scratch);
}

}  // namespace
}  // namespace zivaro
