#include "mainwindow/main_window_menus.h"

#include <span>

namespace zivaro {
namespace {

constexpr const char* kSeparator = "-";

constexpr const char* kWenjian1[] = {"打开文本文件(&O)", kSeparator, "退出(&F)"};
constexpr const char* kBangzhu1[] = {
    "功能介绍(&N)", "软件升级(&S)", kSeparator, "禁止弹出新闻资讯(&X)", kSeparator,
    "软件主页(&H)", "新闻资讯(&W)", kSeparator, "关于...(&G)",
};
constexpr const char* kQtxTuopan1[] = {"软件主页(&H)", "新闻资讯(&W)", kSeparator, "什么都不做(&T)", "退出(&F)"};

ControlArray<QAction> add_items(QMenu& menu, std::span<const char* const> captions)
{
    ControlArray<QAction> items;
    for (const char* caption : captions) {
        items.add(std::string_view(caption) == kSeparator ? menu.addSeparator()
                                                          : menu.addAction(QString::fromUtf8(caption)));
    }
    return items;
}

}  // namespace

MainWindowMenus build_main_window_menus(QMenuBar& bar, QWidget& owner)
{
    MainWindowMenus m;
    m.wenjian = bar.addMenu(QStringLiteral("文件(&W)"));
    m.wenjian1 = add_items(*m.wenjian, kWenjian1);
    m.danzi = bar.addAction(QStringLiteral("单字查询(&D)"));
    m.piliang = bar.addAction(QStringLiteral("批量转换(&S)"));
    m.bangzhu = bar.addMenu(QStringLiteral("帮助(&H)"));
    m.bangzhu1 = add_items(*m.bangzhu, kBangzhu1);
    m.bangzhu1[menu_item::kNoNewsPopup].setCheckable(true);
    m.qtx_tuopan = new QMenu(QStringLiteral("托盘"), &owner);
    m.qtx_tuopan1 = add_items(*m.qtx_tuopan, kQtxTuopan1);
    return m;
}

}  // namespace zivaro
