#include "desktop/mytuopancanyu.h"

#include <thread>

namespace zivaro {

std::vector<QPoint> sweep_positions(const QRect& area, const QSize& icon)
{
    std::vector<QPoint> positions;
    if (icon.width() <= 0 || icon.height() <= 0) {
        return positions;
    }
    // Whole cells only, plus one more row and column: the edges of an area that
    // is an exact multiple of the icon size are visited too.
    const int rows = area.height() / icon.height();
    const int columns = area.width() / icon.width();
    positions.reserve(static_cast<std::size_t>(rows + 1) * static_cast<std::size_t>(columns + 1));
    for (int row = 0; row <= rows; ++row) {
        for (int column = 0; column <= columns; ++column) {
            positions.emplace_back(area.left() + column * icon.width(), area.top() + row * icon.height());
        }
    }
    return positions;
}

void sweep_stale_tray_icons(DesktopServices& services)
{
    const std::optional<QRect> area = services.notification_area();
    if (!area) {
        return;
    }
    const QPoint saved = services.pointer_position();
    for (const QPoint& position : sweep_positions(*area, services.small_icon_size())) {
        services.move_pointer(position);
        std::this_thread::yield();  // lets the desktop notice the pointer over each cell
    }
    services.move_pointer(saved);
    services.repaint_notification_area();
}

}  // namespace zivaro
