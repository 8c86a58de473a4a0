#include "platform/page_opener.h"

#include <QFileInfo>

#include "platform/message_box.h"

namespace zivaro {
namespace {

const QString kBoxTitle = QStringLiteral("Zivaro");

}  // namespace

PageOpener::PageOpener(DesktopServices& desktop, QWidget& owner) : desktop_(desktop), owner_(&owner) {}

void PageOpener::open(const QUrl& page)
{
    if (!page.isLocalFile()) {
        desktop_.open_address(page, [this, owner = owner_, page] {
            if (owner) say_cannot_open(page);
        });
        return;
    }
    if (!QFileInfo(page.toLocalFile()).isFile()) {
        show_warning_box(*owner_, kBoxTitle,
                         QStringLiteral("找不到页面文件：\n  %1\n安装不完整，请重新安装 Zivaro。").arg(page.toLocalFile()));
        return;
    }
    desktop_.open_address(page, [this, owner = owner_, page] {
        if (owner) show_in_help_window(page);
    });
}

void PageOpener::show_in_help_window(const QUrl& page)
{
    if (!help_window_) {
        help_window_ = new HelpWindow([this](const QUrl& address) { open(address); }, owner_);
    }
    help_window_->show_page(page);
}

void PageOpener::say_cannot_open(const QUrl& address)
{
    show_warning_box(*owner_, kBoxTitle,
                     QStringLiteral("无法打开网址：\n  %1\n这台电脑上没有能打开它的网页浏览器。"
                                    "请安装一个浏览器，或把网址复制到别的设备上打开。")
                         .arg(address.toString()));
}

}  // namespace zivaro
