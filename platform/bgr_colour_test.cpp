#include "platform/bgr_colour.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(BgrColour, RedSitsInTheLowByteAndBlueInTheHighOne)
{
    EXPECT_EQ(from_bgr(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(from_bgr(0xFF0000), QColor(0, 0, 255));
    EXPECT_EQ(from_bgr(0x008000), QColor(0, 128, 0));
    EXPECT_EQ(from_bgr(0xC0E0FF), QColor(255, 224, 192));
    for (std::uint32_t bgr : {0x000000u, 0xFFFFFFu, 0xC0C0FFu, 0x80FF80u, 0xFFFF80u, 0xFF8080u, 0x000040u}) {
        EXPECT_EQ(to_bgr(from_bgr(bgr)), bgr);
    }
}

}  // namespace
}  // namespace zivaro
