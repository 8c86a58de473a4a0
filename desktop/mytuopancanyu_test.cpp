#include "desktop/mytuopancanyu.h"

#include <gtest/gtest.h>

#include "platform/testing/recording_desktop_services.h"

namespace zivaro {
namespace {

struct SweepCase {
    const char* name;
    QRect area;
    QSize icon;
    int expected_rows;
    int expected_columns;
};

class SweepPositions : public testing::TestWithParam<SweepCase> {};

TEST_P(SweepPositions, VisitTheCornerOfEveryCellRowByRowWithOneMoreRowAndColumn)
{
    const SweepCase& c = GetParam();
    const std::vector<QPoint> positions = sweep_positions(c.area, c.icon);

    ASSERT_EQ(positions.size(), static_cast<std::size_t>(c.expected_rows * c.expected_columns));
    for (int row = 0; row < c.expected_rows; ++row) {
        for (int column = 0; column < c.expected_columns; ++column) {
            EXPECT_EQ(positions[static_cast<std::size_t>(row * c.expected_columns + column)],
                      QPoint(c.area.left() + column * c.icon.width(), c.area.top() + row * c.icon.height()))
                << "row " << row << ", column " << column;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Areas, SweepPositions,
    testing::Values(SweepCase{"exactly_4_by_1_cells", {1000, 980, 64, 16}, {16, 16}, 2, 5},
                    SweepCase{"a_part_cell_is_not_counted", {10, 20, 70, 40}, {16, 16}, 3, 5},
                    SweepCase{"narrower_than_one_icon", {0, 0, 10, 10}, {16, 16}, 1, 1},
                    SweepCase{"zero_icon_width_ends_the_sweep", {0, 0, 64, 16}, {0, 16}, 0, 0},
                    SweepCase{"zero_icon_height_ends_the_sweep", {0, 0, 64, 16}, {16, 0}, 0, 0}),
    [](const testing::TestParamInfo<SweepCase>& test) { return std::string(test.param.name); });

TEST(TraySweep, WithoutANotificationAreaTheDesktopPointerIsNeverTouched)
{
    RecordingDesktopServices services;
    sweep_stale_tray_icons(services);

    ASSERT_EQ(services.calls.size(), 1u);
    EXPECT_EQ(services.calls[0].operation, QStringLiteral("notification_area"));
}

TEST(TraySweep, WalksThePointerOverTheAreaThenPutsItBackAndRepaints)
{
    RecordingDesktopServices services;
    services.scripted_notification_area = QRect(1000, 980, 64, 16);
    services.scripted_pointer = QPoint(321, 123);

    sweep_stale_tray_icons(services);

    const auto moves = services.calls_of(QStringLiteral("move_pointer"));
    ASSERT_EQ(moves.size(), 11u);  // 5 by 2 cells, then back
    EXPECT_EQ(moves.front().arguments, QStringList{QStringLiteral("1000,980")});
    EXPECT_EQ(moves[9].arguments, QStringList{QStringLiteral("1064,996")});
    EXPECT_EQ(moves.back().arguments, QStringList{QStringLiteral("321,123")});
    EXPECT_EQ(services.calls.back().operation, QStringLiteral("repaint_notification_area"));
}

}  // namespace
}  // namespace zivaro
