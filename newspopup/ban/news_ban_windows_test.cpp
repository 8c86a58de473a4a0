// The ban file on Windows: written whole through Win32 calls, in a settings
// folder made when missing, under a name that is Chinese.
#include <windows.h>

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "newspopup/ban/news_ban.h"
#include "newspopup/ban/replace_file.h"
#include "newspopup/ban/settings_file_check.h"

namespace zivaro {
namespace {

namespace fs = std::filesystem;

std::string contents_of(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class WindowsSettingsFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(root_);
        fs::create_directories(root_);
    }
    void TearDown() override { fs::remove_all(root_); }

    const fs::path root_ = fs::temp_directory_path() / u8"zivaro-设置";
};

TEST_F(WindowsSettingsFolder, TogglesWriteTheWholeFileAndLeaveNothingElse)
{
    NewsBan ban(news_ban_file(root_ / "AppData" / "zivaro"));
    EXPECT_TRUE(ban.toggle());
    EXPECT_EQ(ban.save_problem(), std::nullopt);
    EXPECT_EQ(contents_of(ban.file()), "True\r\n");
    EXPECT_FALSE(ban.toggle());
    EXPECT_EQ(contents_of(ban.file()), "False\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(ban.file().parent_path()), fs::directory_iterator()), 1);

    NewsBan read_again(ban.file());
    read_again.read_file();
    EXPECT_FALSE(read_again.is_on());
}

TEST_F(WindowsSettingsFolder, OurOwnFileMayBeWritten)
{
    const fs::path file = root_ / "v.sz";
    std::ofstream(file, std::ios::binary) << "True\r\n";
    EXPECT_EQ(settings_file_refusal(file), std::nullopt);
    EXPECT_EQ(settings_file_refusal(root_ / "new.sz"), std::nullopt);
}

TEST_F(WindowsSettingsFolder, AFileThatCannotBeReplacedKeepsItsTextAndSaysWhy)
{
    const fs::path file = root_ / "v.sz";
    std::ofstream(file, std::ios::binary) << "True\r\n";
    {
        // Windows refuses to replace a file that is open without sharing.
        const HANDLE locked = ::CreateFileW(file.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(locked, INVALID_HANDLE_VALUE);
        const std::optional<std::string> problem = replace_file_contents(file, "False\r\n");
        ::CloseHandle(locked);
        EXPECT_TRUE(problem.has_value());
    }
    EXPECT_EQ(contents_of(file), "True\r\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(root_), fs::directory_iterator()), 1);
    EXPECT_TRUE(replace_file_contents(root_ / "missing" / "v.sz", "x").has_value());
}

}  // namespace
}  // namespace zivaro
