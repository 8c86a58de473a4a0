#include "platform/file_dialog.h"

#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(QtNameFilter, TurnsDescriptionAndPatternPairsIntoQtFilters)
{
    struct Case {
        const char* pairs;
        const char* expected;
    };
    const Case cases[] = {
        // The window's own filter: a pattern with a leading blank, and "*.*" for every file.
        {"文本文件| *.txt|所有文件(*.*)|*.*", "文本文件 (*.txt);;所有文件(*.*) (*)"},
        {"Texts|*.txt; *.text ;*.log", "Texts (*.txt *.text *.log)"},
        {" Padded |  *.md  ", "Padded (*.md)"},
        {"No pattern| |Texts|*.txt", "Texts (*.txt)"},  // an entry that matches nothing is left out
        {"A description alone", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(qt_name_filter(QString::fromUtf8(c.pairs)), QString::fromUtf8(c.expected)) << c.pairs;
    }
}

}  // namespace
}  // namespace zivaro
