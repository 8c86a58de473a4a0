// The Help menu, the notification icon's menu and the version text.
#include "version/program_version.h"
#include "mainwindow/main_window.h"
#include "platform/message_box.h"
#include "newspopup/product_addresses.h"

namespace zivaro {
namespace {

constexpr char kHelpFileName[] = "Zivaro帮助.chm";

}  // namespace

void MainWindow::bangzhu1_Click(int index)
{
    switch (index) {
    case menu_item::kHelpFile:
        services_.open_file(program_folder_ / std::filesystem::path(std::u8string_view(
                                                  reinterpret_cast<const char8_t*>(kHelpFileName))));
        break;
    case menu_item::kUpgrade:
    case menu_item::kHomePage:
        services_.open_address(home_page_address(program_folder_));
        break;
    case menu_item::kNoNewsPopup:
        toggle_news_ban();
        break;
    case menu_item::kNews:
        news_popup_.show();
        break;
    case menu_item::kAbout:
        show_about_box();
        break;
    default:
        break;  // separators
    }
}

void MainWindow::qtx_tuopan1_Click(int index)
{
    switch (index) {
    case menu_item::kTrayHomePage:
        bangzhu1_Click(menu_item::kHomePage);
        break;
    case menu_item::kTrayNews:
        bangzhu1_Click(menu_item::kNews);
        break;
    case menu_item::kTrayExit:
        tuichu();
        break;
    default:
        break;  // "什么都不做" and the separator: the menu has closed, nothing follows
    }
}

// The check mark shows the ban as it now stands, whether or not the file
// could be written.
void MainWindow::toggle_news_ban()
{
    m_.bangzhu1[menu_item::kNoNewsPopup].setChecked(news_ban_.toggle());
}

void MainWindow::show_about_box()
{
    const QString cr(u'\r');
    show_exclamation_box(*this, QStringLiteral("关于Zivaro..."),
                         QStringLiteral("  Zivaro") + cr + cr + QStringLiteral("  版本号: ") + shown_version() + cr);
}

QString MainWindow::shown_version()
{
    if (version_.isEmpty()) {
        version_ = QString::fromStdString(version_text(program_version()));
    }
    return version_;
}

}  // namespace zivaro
