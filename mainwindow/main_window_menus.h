#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "mainwindow/forms_menu.h"

namespace zivaro {

// The main window's menus, each command a named action.
struct MainWindowMenus {
    QMenu* file_menu = nullptr;  // "文件(&W)"
    QAction* open_text_file = nullptr;
    QAction* save_result = nullptr;
    QAction* exit = nullptr;
    QAction* single_character_mode = nullptr;  // "单字查询(&D)": a menu title without items
    QAction* batch_mode = nullptr;             // "批量转换(&S)": likewise
    FormsMenu forms;
    QMenu* help_menu = nullptr;                // "帮助(&H)"
    QAction* help_file = nullptr;
    QAction* upgrade = nullptr;
    QAction* no_news_popup = nullptr;  // a check item: the ban on the automatic news pop-up
    QAction* home_page = nullptr;
    QAction* news = nullptr;
    QAction* about = nullptr;
    QMenu* tray_menu = nullptr;  // "托盘": only ever shown as the notification icon's pop-up menu
    QAction* tray_home_page = nullptr;
    QAction* tray_news = nullptr;
    QAction* tray_do_nothing = nullptr;
    QAction* tray_exit = nullptr;
};

// Fills the menu bar with its five menus; the tray menu belongs to `owner` and
// stays off the bar.
MainWindowMenus build_main_window_menus(QMenuBar& bar, QWidget& owner);

}  // namespace zivaro
