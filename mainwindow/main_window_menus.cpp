#include "mainwindow/main_window_menus.h"

namespace zivaro {

MainWindowMenus build_main_window_menus(QMenuBar& bar, QWidget& owner)
{
    MainWindowMenus m;
    m.file_menu = bar.addMenu(QStringLiteral("文件(&W)"));
    m.open_text_file = m.file_menu->addAction(QStringLiteral("打开文本文件(&O)"));
    m.open_text_file->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    m.save_result = m.file_menu->addAction(QStringLiteral("保存(&S)"));
    m.save_result->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    m.file_menu->addSeparator();
    m.exit = m.file_menu->addAction(QStringLiteral("退出(&F)"));
    m.exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));

    m.single_character_mode = bar.addAction(QStringLiteral("单字查询(&D)"));
    m.batch_mode = bar.addAction(QStringLiteral("批量转换(&S)"));
    m.forms = build_forms_menu(bar);

    m.help_menu = bar.addMenu(QStringLiteral("帮助(&H)"));
    m.help_file = m.help_menu->addAction(QStringLiteral("功能介绍(&N)"));
    m.help_file->setShortcut(QKeySequence::HelpContents);  // F1 on Linux desktops
    m.upgrade = m.help_menu->addAction(QStringLiteral("软件升级(&S)"));
    m.help_menu->addSeparator();
    m.no_news_popup = m.help_menu->addAction(QStringLiteral("禁止弹出新闻资讯(&X)"));
    m.no_news_popup->setCheckable(true);
    m.help_menu->addSeparator();
    m.home_page = m.help_menu->addAction(QStringLiteral("软件主页(&H)"));
    m.news = m.help_menu->addAction(QStringLiteral("新闻资讯(&W)"));
    m.help_menu->addSeparator();
    m.about = m.help_menu->addAction(QStringLiteral("关于...(&G)"));

    m.tray_menu = new QMenu(QStringLiteral("托盘"), &owner);
    m.tray_home_page = m.tray_menu->addAction(QStringLiteral("软件主页(&H)"));
    m.tray_news = m.tray_menu->addAction(QStringLiteral("新闻资讯(&W)"));
    m.tray_menu->addSeparator();
    m.tray_do_nothing = m.tray_menu->addAction(QStringLiteral("什么都不做(&T)"));
    m.tray_exit = m.tray_menu->addAction(QStringLiteral("退出(&F)"));
    return m;
}

}  // namespace zivaro
