#include "platform/twips.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(TwipsScale, FifteenTwipsArePixelAt96DpiAndFewerAtHigherResolutions)
{
    struct Case {
        double dpi;
        int twips;
        int pixels;
    };
    const Case cases[] = {
        {96, 15, 1},   {96, 9675, 645}, {96, 8340, 556}, {96, 0, 0},
        {96, 7, 0},    {96, 8, 1},  // rounded to the nearest pixel
        {144, 15, 2},  {144, 9675, 968}, {192, 495, 66}, {120, 480, 40},
    };
    for (const auto& c : cases) {
        const TwipsScale scale(c.dpi, c.dpi);
        EXPECT_EQ(scale.x(c.twips), c.pixels) << c.twips << " twips at " << c.dpi << " dpi";
        EXPECT_EQ(scale.y(c.twips), c.pixels) << c.twips << " twips at " << c.dpi << " dpi";
    }
}

TEST(TwipsScale, ConvertsEachAxisWithItsOwnResolution)
{
    const TwipsScale scale(96, 192);
    EXPECT_EQ(scale.rect({120, 300, 495, 375}), QRect(8, 40, 33, 50));
    EXPECT_DOUBLE_EQ(scale.twips_per_pixel_x(), 15.0);
    EXPECT_DOUBLE_EQ(scale.twips_per_pixel_y(), 7.5);
}

}  // namespace
}  // namespace zivaro
