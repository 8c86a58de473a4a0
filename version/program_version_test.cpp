#include "version/program_version.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(VersionText, JoinsMinorAndRevisionWithoutSeparator)
{
    struct Case {
        VersionNumbers numbers;
        const char* text;
    };
    const Case cases[] = {
        {{5, 3, 0}, "5.30"},
        {{5, 12, 3}, "5.123"},
        {{1, 12, 7}, "1.127"},
        {{10, 0, 0}, "10.00"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(version_text(c.numbers), c.text);
    }
}

TEST(VersionText, ThisReleaseIs530)
{
    EXPECT_EQ(version_text(program_version()), "5.30");
}

}  // namespace
}  // namespace zivaro
