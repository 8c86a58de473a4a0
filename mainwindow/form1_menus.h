#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "control_array.h"

namespace zivaro {

// The main window's menus. Items of a menu array are addressed by index in
// their order, separators included.
struct Form1Menus {
    QMenu* wenjian = nullptr;  // "文件(&W)"
    ControlArray<QAction> wenjian1;
    QAction* danzi = nullptr;    // "单字查询(&D)": a menu title without items
    QAction* piliang = nullptr;  // "批量转换(&S)": likewise
    QMenu* bangzhu = nullptr;    // "帮助(&H)"
    ControlArray<QAction> bangzhu1;
    QMenu* qtx_tuopan = nullptr;  // "托盘": only ever shown as the tray icon's pop-up menu
    ControlArray<QAction> qtx_tuopan1;
};

// Fills the menu bar with its four menus; the tray menu belongs to `owner` and
// stays off the bar.
Form1Menus build_form1_menus(QMenuBar& bar, QWidget& owner);

}  // namespace zivaro
