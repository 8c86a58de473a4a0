// Every file and page the Help and tray menus open, followed to the disk in a
// real data folder: the build's (beside the programs) or an installed one
// (ZIVARO_DATA_ROOT, for instance usr/share/zivaro of the unpacked package).
#include <QFileInfo>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

#include "mainwindow/testing/main_window_test_support.h"
#include "productpages/product_addresses.h"

namespace zivaro {
namespace {

std::filesystem::path data_root()
{
    const QString installed = qEnvironmentVariable("ZIVARO_DATA_ROOT");
    return std::filesystem::path(installed.isEmpty() ? std::string(ZIVARO_PROGRAM_DIR) : installed.toStdString());
}

// The file an opened file or address stands for; empty for a web address,
// which a packager may have chosen instead of a shipped page.
QString local_file(const RecordingDesktopServices::Call& call)
{
    if (call.operation == QStringLiteral("open_file")) return call.arguments.value(0);
    const QUrl address(call.arguments.value(0));
    return address.isLocalFile() ? address.toLocalFile() : QString();
}

TEST(MenuAddresses, EachLeadsToAFileThatExistsWhetherTheDesktopReadsChmFilesOrNot)
{
    const QTemporaryDir settings;
    QAction* MainWindowMenus::*const entries[] = {&MainWindowMenus::help_file, &MainWindowMenus::upgrade,
                                                  &MainWindowMenus::home_page, &MainWindowMenus::tray_home_page};
    for (const bool has_program : {true, false}) {
        StartedMainWindow started(ProgramFolders{data_root(), settings.path().toStdString()});
        started.services.scripted_has_program = has_program;
        for (QAction* MainWindowMenus::*entry : entries) (started.window.menus().*entry)->trigger();

        int opened = 0;
        for (const RecordingDesktopServices::Call& call : started.services.calls) {
            if (call.operation != QStringLiteral("open_file") && call.operation != QStringLiteral("open_address")) {
                continue;
            }
            ++opened;
            const QString file = local_file(call);
            if (!file.isEmpty()) {
                EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString() << " " << has_program;
            }
        }
        EXPECT_EQ(opened, static_cast<int>(std::size(entries)));
    }
    const QUrl news = news_page_address(data_root());
    if (news.isLocalFile()) {
        EXPECT_TRUE(QFileInfo(news.toLocalFile()).isFile()) << news.toString().toStdString();
    }
}

}  // namespace
}  // namespace zivaro
