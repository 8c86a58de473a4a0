#include "platform/shared_random.h"

#include <array>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(SharedRandom, DrawsStayBelowOneAndReachEveryTenth)
{
    seed_random_from_clock();
    std::array<int, 10> tenths{};
    for (int i = 0; i < 2000; ++i) {
        const double r = next_random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        ++tenths[static_cast<std::size_t>(r * 10)];
    }
    for (int count : tenths) {
        EXPECT_GT(count, 100);
    }
}

}  // namespace
}  // namespace zivaro
