// The Help menu, the notification icon's menu, the ban on the news pop-up and
// its schedule, through the real window.
#include <QFile>
#include <gtest/gtest.h>

#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"
#include "platform/testing/message_box_reader.h"
#include "newspopup/product_addresses.h"

namespace zivaro {
namespace {

using Calls = std::vector<RecordingDesktopServices::Call>;

QString file_text(const std::filesystem::path& path)
{
    QFile file(QString::fromStdU16String(path.u16string()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(missing)");
}

class HelpMenuTest : public testing::Test {
protected:
    HelpMenuTest() { services().calls.clear(); }

    MainWindow& form() { return loaded_.form; }
    RecordingDesktopServices& services() { return loaded_.services; }
    QAction& ban_item() { return form().menus().bangzhu1[3]; }
    QString home_page() const { return home_page_address(folder_.path()).toString(); }

    FixtureProgramFolder folder_;
    StartedMainWindow loaded_{folder_.path()};
};

enum class Menu { Help, Tray };

struct EntryCase {
    const char* name;
    Menu menu;
    int index;
    const char* operation;  // the one desktop call it makes, or none
    bool shows_news;
};

class HelpMenuEntries : public HelpMenuTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(HelpMenuEntries, RunTheirCommand)
{
    const EntryCase& c = GetParam();
    auto& m = form().menus();
    (c.menu == Menu::Help ? m.bangzhu1 : m.qtx_tuopan1)[c.index].trigger();

    Calls expected;
    if (std::string_view(c.operation) == "open_file") {
        expected.push_back({"open_file", {QString::fromStdU16String((folder_.path() / "Zivaro帮助.chm").u16string())}});
    } else if (std::string_view(c.operation) == "open_address") {
        expected.push_back({"open_address", {home_page()}});
    }
    Calls opened = services().calls;
    std::erase_if(opened, [](const auto& call) {
        return call.operation != QStringLiteral("open_file") && call.operation != QStringLiteral("open_address");
    });
    EXPECT_EQ(opened, expected);
    NewsPopupWindow* popup = form().news_popup().window();
    EXPECT_EQ(popup != nullptr && popup->isVisible(), c.shows_news);
    EXPECT_FALSE(ban_item().isChecked());
    EXPECT_TRUE(services().has_tray_icon());
}

INSTANTIATE_TEST_SUITE_P(
    Entries, HelpMenuEntries,
    testing::Values(EntryCase{"help_file", Menu::Help, 0, "open_file", false},
                    EntryCase{"upgrade", Menu::Help, 1, "open_address", false},
                    EntryCase{"home_page", Menu::Help, 5, "open_address", false},
                    EntryCase{"news", Menu::Help, 6, "", true},
                    EntryCase{"tray_home_page", Menu::Tray, 0, "open_address", false},
                    EntryCase{"tray_news", Menu::Tray, 1, "", true},
                    EntryCase{"tray_do_nothing", Menu::Tray, 3, "", false}),
    [](const testing::TestParamInfo<EntryCase>& test) { return std::string(test.param.name); });

TEST(HelpFile, AProgramFolderEndingInASeparatorGetsNoSecondOne)
{
    FixtureProgramFolder folder;
    StartedMainWindow loaded(folder.path().string() + "/");
    loaded.form.bangzhu1_Click(0);
    const Calls opened = loaded.services.calls_of(QStringLiteral("open_file"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments, QStringList{QString::fromStdString(folder.path().string()) + "/Zivaro帮助.chm"});
}

TEST_F(HelpMenuTest, NewsShownTwiceIsOneWindowAndShowsWhileBanned)
{
    ban_item().trigger();
    form().bangzhu1_Click(6);
    NewsPopupWindow* first = form().news_popup().window();
    form().qtx_tuopan1_Click(1);

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(form().news_popup().window(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(HelpMenuTest, TheBanItemFlipsItsMarkAndRewritesTheFileEachTime)
{
    const auto file = folder_.path() / "v.sz";
    ban_item().trigger();  // as a user's click does: Qt flips a checkable item by itself first
    EXPECT_TRUE(ban_item().isChecked());
    EXPECT_EQ(file_text(file), QStringLiteral("True\r\n"));

    form().bangzhu1_Click(3);
    EXPECT_FALSE(ban_item().isChecked());
    EXPECT_EQ(file_text(file), QStringLiteral("False\r\n"));
}

TEST_F(HelpMenuTest, StartUpSetsTheBanMarkFromTheFile)
{
    struct Case {
        const char* content;
        bool checked;
    };
    for (const Case& c : {Case{"True\r\n", true}, Case{"\r\n 1\r\n", true}, Case{"False\r\nTrue\r\n", false}}) {
        FixtureProgramFolder folder;
        QFile file(QString::fromStdU16String((folder.path() / "v.sz").u16string()));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content);
        file.close();
        StartedMainWindow loaded(folder.path());
        EXPECT_EQ(loaded.form.menus().bangzhu1[3].isChecked(), c.checked) << c.content;
    }
}

TEST_F(HelpMenuTest, AboutBoxShowsThreeLinesUnderItsTitleWithTheExclamationIcon)
{
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);

    form().menus().bangzhu1[8].trigger();

    ASSERT_TRUE(shown.found);
    EXPECT_EQ(shown.title, QStringLiteral("关于Zivaro..."));
    EXPECT_EQ(shown.text, QStringLiteral("  Zivaro\n\n  版本号: 5.30\n"));
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
    EXPECT_EQ(form().shown_version(), QStringLiteral("5.30"));
}

// The schedule as the window runs it: nothing is counted while the ban is on;
// online, the pop-up is loaded hidden ten ticks after the drawn delay and shown,
// with the timer stopped, two ticks later.
TEST_F(HelpMenuTest, TheNewsScheduleCountsOnlineTicksWithTheBanOff)
{
    EXPECT_TRUE(form().timer_tan().isActive());
    EXPECT_EQ(form().timer_tan().interval(), 1000);
    ban_item().trigger();
    services().scripted_connected = true;
    for (int tick = 0; tick < 400; ++tick) {
        form().Timer_tan_Timer();
    }
    EXPECT_TRUE(services().calls_of(QStringLiteral("is_connected")).empty());
    EXPECT_EQ(form().news_popup().window(), nullptr);

    ban_item().trigger();
    int ticks = 0;
    while (form().news_popup().window() == nullptr && ticks < 400) {
        form().Timer_tan_Timer();
        ++ticks;
    }
    EXPECT_GE(ticks, 190);
    EXPECT_LE(ticks, 309);
    ASSERT_NE(form().news_popup().window(), nullptr);
    EXPECT_FALSE(form().news_popup().window()->isVisible());

    form().Timer_tan_Timer();
    form().Timer_tan_Timer();
    EXPECT_TRUE(form().news_popup().window()->isVisible());
    EXPECT_FALSE(form().timer_tan().isActive());
}

}  // namespace
}  // namespace zivaro
