// The forms file: what it reads and what it writes back.
#include "mainwindow/batch_forms.h"

#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

struct FormsCase {
    const char* name;
    const char* text;
    bool by_words;
    bool keep_non_chinese;
};

// What another version, an editor or a damaged disk may leave there never
// stops the window: what is not understood keeps its default.
TEST(BatchFormsFile, ReadsWhatItKnowsAndLeavesTheRestAtTheDefault)
{
    const FormsCase cases[] = {
        {"empty", "", true, false},
        {"both_set", "by_words=false\nkeep_non_chinese=true\n", false, true},
        {"blanks_and_crlf", "  by_words = false \r\n\tkeep_non_chinese=true\r\n", false, true},
        {"comments_and_unknown_names", "# note\nzhuyin_colour=red\nkeep_non_chinese=true", true, true},
        {"values_not_understood", "by_words=no\nkeep_non_chinese=TRUE\nby_words\n", true, false},
        {"last_line_wins", "by_words=false\nby_words=true\n", true, false},
        {"binary", "\xFF\xFE\0by_words=false", true, false},
    };
    const QTemporaryDir folder;
    const std::filesystem::path file = batch_forms_file(folder.path().toStdString());
    for (const FormsCase& c : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        const ConversionOptions forms = read_batch_forms(file);
        EXPECT_EQ(forms.segment.by_words, c.by_words) << c.name;
        EXPECT_EQ(forms.layout.keep_non_chinese, c.keep_non_chinese) << c.name;
    }
}

TEST(BatchFormsFile, WhatIsSavedIsReadBackAndNoFileMeansTheDefaults)
{
    const QTemporaryDir folder;
    const std::filesystem::path file = batch_forms_file(folder.filePath(QStringLiteral("new/zivaro")).toStdString());
    EXPECT_TRUE(read_batch_forms(file).segment.by_words);
    EXPECT_TRUE(read_batch_forms({}).segment.by_words);

    ConversionOptions forms;
    forms.segment.by_words = false;
    forms.layout.keep_non_chinese = true;
    ASSERT_EQ(save_batch_forms(file, forms), std::nullopt);

    const ConversionOptions read = read_batch_forms(file);
    EXPECT_FALSE(read.segment.by_words);
    EXPECT_TRUE(read.layout.keep_non_chinese);
    EXPECT_TRUE(save_batch_forms({}, forms).has_value());  // no settings folder at all
}

}  // namespace
}  // namespace zivaro
