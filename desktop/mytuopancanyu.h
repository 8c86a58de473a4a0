#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <vector>

#include "platform/desktop_services.h"

namespace zivaro {

// The top-left corners of every small-icon cell of a notification area, row by
// row and left to right, with one more row and column than fit whole (so a
// 4 by 1 area visits 5 by 2 positions). Empty for a zero icon size.
std::vector<QPoint> sweep_positions(const QRect& area, const QSize& icon);

// Passes the pointer over the notification area so that it drops the icons of
// programs that ended without removing theirs, then puts the pointer back. Does
// nothing where the desktop has no such area to sweep (so on Linux, where an
// ended program's icon goes with it, the pointer never moves).
void sweep_stale_tray_icons(DesktopServices& services);

}  // namespace zivaro
