// What Windows tells the installation: the program's own folder, and the
// settings folder in %APPDATA%, read as UTF-8 whatever the code page.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "dictionary/utf8_path.h"
#include "installation/running_program.h"
#include "installation/settings_folder.h"

namespace zivaro {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable for the test's length (no value: removes it).
class ChangedVariable {
public:
    ChangedVariable(const wchar_t* name, const wchar_t* value) : name_(name)
    {
        if (const wchar_t* old = ::_wgetenv(name)) old_ = old;
        set(value);
    }
    ~ChangedVariable() { set(old_ ? old_->c_str() : nullptr); }

private:
    void set(const wchar_t* value) { ::_wputenv((name_ + L"=" + (value ? value : L"")).c_str()); }

    std::wstring name_;
    std::optional<std::wstring> old_;
};

TEST(RunningProgramFolder, HoldsTheRunningProgram)
{
    EXPECT_TRUE(fs::is_regular_file(running_program_folder() / "installation_system_test.exe"))
        << running_program_folder();
}

TEST(SettingsFolder, IsInTheApplicationDataFolderAsUtf8)
{
    const ChangedVariable application_data(L"APPDATA", L"C:\\Users\\李\\AppData\\Roaming");
    const ConfigEnvironment environment = config_environment_of_process();
    EXPECT_EQ(environment.xdg_config_home, "C:\\Users\\李\\AppData\\Roaming");
    EXPECT_EQ(settings_folder({InstallationKind::Installed, "C:\\Zivaro"}, environment),
              path_from_utf8("C:\\Users\\李\\AppData\\Roaming\\zivaro"));
    EXPECT_EQ(settings_folder({InstallationKind::Portable, "C:\\Zivaro"}, environment), fs::path("C:\\Zivaro"));
}

// Never a relative folder: without %APPDATA% the system names the folder.
TEST(SettingsFolder, WithoutTheVariableTheSystemNamesTheFolder)
{
    for (const wchar_t* value : {static_cast<const wchar_t*>(nullptr), L"relative"}) {
        const ChangedVariable application_data(L"APPDATA", value);
        const ConfigEnvironment environment = config_environment_of_process();
        EXPECT_TRUE(path_from_utf8(environment.xdg_config_home).is_absolute()) << environment.xdg_config_home;
        EXPECT_TRUE(path_from_utf8(environment.account_home).is_absolute()) << environment.account_home;
    }
}

}  // namespace
}  // namespace zivaro
