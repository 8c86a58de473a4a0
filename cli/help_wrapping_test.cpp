#include "cli/help_wrapping.h"

#include <gtest/gtest.h>

namespace zivaro::cli {
namespace {

TEST(DisplayColumns, WideCharactersTakeTwo)
{
    EXPECT_EQ(display_columns("--kind"), 6u);
    EXPECT_EQ(display_columns("86五笔"), 6u);
    EXPECT_EQ(display_columns("，。"), 4u);  // full-width punctuation
    EXPECT_EQ(display_columns("\xFF"
                              "a"),
              2u);  // a stray byte still takes its place
}

TEST(WrapHelp, WrapsWideLinesBelowTheirDescriptionOrParagraph)
{
    struct Case {
        const char* what;
        const char* text;
        std::size_t columns;
        const char* wrapped;
    };
    const Case cases[] = {
        {"a short line stays", "  --json   Print JSON\n", 21, "  --json   Print JSON\n"},
        {"an entry continues under its description", "  --kind K   one two three four five\n", 24,
         "  --kind K   one two\n             three four\n             five\n"},
        {"a paragraph keeps its indent", "  one two three four\n", 10, "  one two\n  three\n  four\n"},
        {"wide characters count twice", "  a   拼音 86五笔 98五笔\n", 15, "  a   拼音\n      86五笔\n      98五笔\n"},
        {"a word wider than the room stands alone", "  a   abcdefghijkl\n", 10, "  a   abcdefghijkl\n"},
        {"blank lines stay", "x\n\ny\n", 10, "x\n\ny\n"},
    };
    for (const Case& c : cases) EXPECT_EQ(wrap_help(c.text, c.columns), c.wrapped) << c.what;
}

}  // namespace
}  // namespace zivaro::cli
