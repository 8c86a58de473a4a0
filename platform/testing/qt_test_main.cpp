// Test main for widget tests: one application object for the whole run, in the
// style and language the program itself uses.
#include <QApplication>
#include <gtest/gtest.h>

#include "platform/application_services.h"
#include "platform/chinese_translations.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests (as the build does to register them) needs no display.
    if (GTEST_FLAG_GET(list_tests)) {
        return RUN_ALL_TESTS();
    }
    QApplication app(argc, argv);
    zivaro::use_toolkit_style();
    zivaro::speak_chinese();
    return RUN_ALL_TESTS();
}
