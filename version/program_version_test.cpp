#include "version/program_version.h"

#include <gtest/gtest.h>

#include "version/testing/release_under_test.h"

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

// The one test that names this release; every other test expects what the
// build is stamped with, so a new release changes this test alone.
TEST(ThisRelease, Is530CopyrightedIn2026)
{
    EXPECT_STREQ(ZIVARO_TESTED_VERSION_TEXT, "5.30");
    EXPECT_STREQ(ZIVARO_TESTED_COPYRIGHT_YEARS, "2026");
    // The package, pages and manuals take CMake's text, the programs this one.
    EXPECT_EQ(version_text(program_version()), ZIVARO_TESTED_VERSION_TEXT);
}

}  // namespace
}  // namespace zivaro
