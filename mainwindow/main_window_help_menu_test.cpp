// The Help menu, the notification icon's menu, the ban on the news pop-up and
// its schedule, through the real window.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"
#include "platform/testing/message_box_reader.h"
#include "productpages/product_addresses.h"
#include "version/testing/release_under_test.h"

namespace zivaro {
namespace {

using Calls = std::vector<RecordingDesktopServices::Call>;

// The address of the help's first page in a program folder.
QString help_pages(const std::filesystem::path& folder)
{
    return QUrl::fromLocalFile(QString::fromStdU16String((folder / "help/index.html").u16string())).toString();
}

QString file_text(const std::filesystem::path& path)
{
    QFile file(QString::fromStdU16String(path.u16string()));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QStringLiteral("(missing)");
}

class HelpMenuTest : public testing::Test {
protected:
    HelpMenuTest() { services().calls.clear(); }

    MainWindow& window() { return started_.window; }
    RecordingDesktopServices& services() { return started_.services; }
    QAction& ban_item() { return *window().menus().no_news_popup; }
    QString home_page() const { return home_page_address(folder_.path()).toString(); }

    FixtureProgramFolder folder_;
    StartedMainWindow started_{folder_.path()};
};

struct EntryCase {
    const char* name;
    QAction* MainWindowMenus::*item;
    const char* operation;  // the one desktop call it makes, or none
    bool shows_news;
};

class HelpMenuEntries : public HelpMenuTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(HelpMenuEntries, RunTheirCommand)
{
    const EntryCase& c = GetParam();
    (window().menus().*c.item)->trigger();

    Calls expected;
    if (std::string_view(c.operation) == "open_help") {
        expected.push_back({"open_address", {help_pages(folder_.path())}});
    } else if (std::string_view(c.operation) == "open_address") {
        expected.push_back({"open_address", {home_page()}});
    }
    Calls opened = services().calls;
    std::erase_if(opened, [](const auto& call) {
        return call.operation != QStringLiteral("open_file") && call.operation != QStringLiteral("open_address");
    });
    EXPECT_EQ(opened, expected);
    NewsPopupWindow* popup = window().news_popup().window();
    EXPECT_EQ(popup != nullptr && popup->isVisible(), c.shows_news);
    EXPECT_FALSE(ban_item().isChecked());
    EXPECT_TRUE(services().has_tray_icon());
}

INSTANTIATE_TEST_SUITE_P(Entries, HelpMenuEntries,
                         testing::Values(EntryCase{"help_file", &MainWindowMenus::help_file, "open_help", false},
                                         EntryCase{"upgrade", &MainWindowMenus::upgrade, "open_address", false},
                                         EntryCase{"home_page", &MainWindowMenus::home_page, "open_address", false},
                                         EntryCase{"news", &MainWindowMenus::news, "", true},
                                         EntryCase{"tray_home_page", &MainWindowMenus::tray_home_page, "open_address",
                                                   false},
                                         EntryCase{"tray_news", &MainWindowMenus::tray_news, "", true},
                                         EntryCase{"tray_do_nothing", &MainWindowMenus::tray_do_nothing, "", false}),
                         [](const testing::TestParamInfo<EntryCase>& test) { return std::string(test.param.name); });

// The chm file when the desktop has a program for it, else the pages; the
// pages too when that program fails.
TEST(HelpFile, IsTheChmWhenTheDesktopHasAProgramForItElseTheWebPages)
{
    FixtureProgramFolder folder;
    StartedMainWindow started(folder.path());
    const QString chm = QString::fromStdU16String((folder.path() / "Zivaro帮助.chm").u16string());
    const Calls with_viewer{{"has_program_for", {chm}}, {"open_file", {chm}}};
    const Calls without{{"has_program_for", {chm}}, {"open_address", {help_pages(folder.path())}}};
    Calls viewer_fails = with_viewer;
    viewer_fails.push_back({"open_address", {help_pages(folder.path())}});
    struct Case {
        bool has_program;
        bool open_fails;
        const Calls& calls;
    };
    for (const Case& c : {Case{true, false, with_viewer}, Case{false, false, without}, Case{true, true, viewer_fails}}) {
        started.services.calls.clear();
        started.services.scripted_has_program = c.has_program;
        started.services.scripted_open_fails = c.open_fails;
        started.window.open_help_file();
        EXPECT_EQ(started.services.calls, c.calls) << c.has_program << c.open_fails;
    }
}

// Without a browser the pages show in a window of our own; without the
// pages the user is told which file is missing, and nothing is handed on.
TEST(HelpFile, OpensInOurOwnWindowWithoutABrowserAndIsNamedWhenMissing)
{
    FixtureProgramFolder folder;
    StartedMainWindow started(folder.path());
    started.services.scripted_open_fails = true;
    started.window.menus().help_file->trigger();
    const HelpWindow* help = started.window.page_opener().help_window();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->browser().source().toString(), help_pages(folder.path()));
    EXPECT_TRUE(help->browser().toPlainText().contains(QStringLiteral("Help")));

    for (const char* folder_name : {"help", "pages"}) {
        std::filesystem::remove_all(folder.path() / folder_name);
    }
    for (QAction* item : {started.window.menus().help_file, started.window.menus().home_page}) {
        started.services.calls.clear();
        ShownMessageBox shown;
        read_and_close_next_message_box(shown);
        item->trigger();
        ASSERT_TRUE(shown.found) << item->text().toStdString();
        EXPECT_TRUE(shown.text.startsWith(QStringLiteral("找不到页面文件："))) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(QString::fromStdString(folder.path().string()))) << shown.text.toStdString();
        EXPECT_TRUE(started.services.calls_of(QStringLiteral("open_address")).empty());
    }
}

TEST(HelpFile, AProgramFolderEndingInASeparatorGetsNoSecondOne)
{
    FixtureProgramFolder folder;
    StartedMainWindow started(folder.path().string() + "/");
    started.services.scripted_has_program = true;
    started.window.open_help_file();
    const Calls opened = started.services.calls_of(QStringLiteral("open_file"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].arguments, QStringList{QString::fromStdString(folder.path().string()) + "/Zivaro帮助.chm"});
}

TEST_F(HelpMenuTest, NewsShownTwiceIsOneWindowAndShowsWhileBanned)
{
    ban_item().trigger();
    window().menus().news->trigger();
    NewsPopupWindow* first = window().news_popup().window();
    window().menus().tray_news->trigger();

    ASSERT_NE(first, nullptr);
    EXPECT_EQ(window().news_popup().window(), first);
    EXPECT_TRUE(first->isVisible());
}

TEST_F(HelpMenuTest, TheBanItemFlipsItsMarkAndRewritesTheFileEachTime)
{
    const auto file = folder_.path() / "v.sz";
    ban_item().trigger();  // as a user's click does: Qt flips a checkable item by itself first
    EXPECT_TRUE(ban_item().isChecked());
    EXPECT_EQ(file_text(file), QStringLiteral("True\r\n"));

    window().toggle_news_ban();
    EXPECT_FALSE(ban_item().isChecked());
    EXPECT_EQ(file_text(file), QStringLiteral("False\r\n"));
}

// The mark still flips, but the user learns once that it will not last.
TEST(NewsBanThatCannotBeSaved, IsToldOnceInABox)
{
    FixtureProgramFolder data;
    StartedMainWindow started(folders_with_unwritable_settings(data.path()));
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);
    started.window.toggle_news_ban();
    ASSERT_TRUE(shown.found);
    EXPECT_EQ(shown.title, QStringLiteral("设置无法保存"));
    EXPECT_TRUE(shown.text.contains(QStringLiteral("v.sz"))) << shown.text.toStdString();
    EXPECT_TRUE(started.window.menus().no_news_popup->isChecked());

    started.window.toggle_news_ban();  // no second box, so nothing waits for one here
    EXPECT_FALSE(started.window.menus().no_news_popup->isChecked());
}

TEST(NewsBanOfAnInstalledCopy, LivesInTheSettingsFolderNotBesideTheData)
{
    FixtureProgramFolder data;
    const QTemporaryDir home;
    const std::filesystem::path settings = std::filesystem::path(home.path().toStdString()) / "config/zivaro";
    {
        StartedMainWindow started(ProgramFolders{data.path(), settings});
        started.window.menus().no_news_popup->trigger();
    }
    EXPECT_EQ(file_text(settings / "v.sz"), QStringLiteral("True\r\n"));
    EXPECT_FALSE(std::filesystem::exists(data.path() / "v.sz"));
    StartedMainWindow next_run(ProgramFolders{data.path(), settings});
    EXPECT_TRUE(next_run.window.menus().no_news_popup->isChecked());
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
        StartedMainWindow started(folder.path());
        EXPECT_EQ(started.window.menus().no_news_popup->isChecked(), c.checked) << c.content;
        EXPECT_EQ(started.window.news_scheduler().is_waiting(), !c.checked) << c.content;
    }
}

TEST_F(HelpMenuTest, AboutBoxShowsThreeLinesUnderItsTitleWithTheProgramsIcon)
{
    QPixmap picture(32, 32);
    picture.fill(QColor(0x12, 0x9a, 0x56));
    QApplication::setWindowIcon(QIcon(picture));
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);

    window().menus().about->trigger();
    QApplication::setWindowIcon(QIcon());

    ASSERT_TRUE(shown.found);
    EXPECT_EQ(shown.title, QStringLiteral("关于Zivaro..."));
    EXPECT_EQ(shown.text, QStringLiteral("  Zivaro\n\n  版本号: " ZIVARO_TESTED_VERSION_TEXT "\n"));
    EXPECT_EQ(shown.icon, QMessageBox::NoIcon);  // no warning sign: nothing is wrong
    ASSERT_FALSE(shown.picture.isNull());
    EXPECT_EQ(shown.picture.pixelColor(shown.picture.rect().center()), QColor(0x12, 0x9a, 0x56));
    EXPECT_EQ(shown.ok_text, QStringLiteral("确定"));
    EXPECT_EQ(window().shown_version(), QStringLiteral(ZIVARO_TESTED_VERSION_TEXT));
}

// The window's ban holds the pop-up's schedule: a user who forbids the pop-up
// stops its wait where it stands, and lifting the ban lets it go on.
TEST_F(HelpMenuTest, TheBanHoldsTheNewsScheduleAndLiftingItGoesOn)
{
    EXPECT_TRUE(window().news_scheduler().is_waiting());
    ban_item().trigger();
    EXPECT_FALSE(window().news_scheduler().is_waiting());
    const auto held_at = window().news_scheduler().time_to_next_step();
    EXPECT_GT(held_at.count(), 0);
    ban_item().trigger();
    EXPECT_TRUE(window().news_scheduler().is_waiting());
    EXPECT_LE(window().news_scheduler().time_to_next_step(), held_at);
}

}  // namespace
}  // namespace zivaro
