#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/control_array.h"

namespace zivaro {

// The main window's menus. Items of a menu array are addressed by index in
// their order, separators included.
struct MainWindowMenus {
    QMenu* wenjian = nullptr;  // "文件(&W)"
    ControlArray<QAction> wenjian1;
    QAction* danzi = nullptr;    // "单字查询(&D)": a menu title without items
    QAction* piliang = nullptr;  // "批量转换(&S)": likewise
    QMenu* bangzhu = nullptr;    // "帮助(&H)"
    ControlArray<QAction> bangzhu1;
    QMenu* qtx_tuopan = nullptr;  // "托盘": only ever shown as the tray icon's pop-up menu
    ControlArray<QAction> qtx_tuopan1;
};

// Where the commands stand in the menu arrays (separators count).
namespace menu_item {
inline constexpr int kOpenTextFile = 0;  // wenjian1
inline constexpr int kFileExit = 2;
inline constexpr int kHelpFile = 0;  // bangzhu1
inline constexpr int kUpgrade = 1;
inline constexpr int kNoNewsPopup = 3;  // the check item of the ban
inline constexpr int kHomePage = 5;
inline constexpr int kNews = 6;
inline constexpr int kAbout = 8;
inline constexpr int kTrayHomePage = 0;  // qtx_tuopan1
inline constexpr int kTrayNews = 1;
inline constexpr int kTrayNothing = 3;
inline constexpr int kTrayExit = 4;
}  // namespace menu_item

// Fills the menu bar with its four menus; the tray menu belongs to `owner` and
// stays off the bar.
MainWindowMenus build_main_window_menus(QMenuBar& bar, QWidget& owner);

}  // namespace zivaro
