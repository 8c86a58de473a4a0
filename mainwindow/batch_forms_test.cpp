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
    ToneStyle tones;
    ReadingScript script;
    bool by_words;
    bool keep_non_chinese;
};

constexpr ToneStyle kMarks = ToneStyle::Marks;
constexpr ReadingScript kPinyinScript = ReadingScript::Pinyin;

// What another version, an editor or a damaged disk may leave there never
// stops the window: what is not understood keeps its default.
TEST(BatchFormsFile, ReadsWhatItKnowsAndLeavesTheRestAtTheDefault)
{
    const FormsCase cases[] = {
        {"empty", "", kMarks, kPinyinScript, true, false},
        {"all_set", "tones=numbers\nby_words=false\nkeep_non_chinese=true\n", ToneStyle::Numbers, kPinyinScript, false, true},
        {"zhuyin", "script=zhuyin\nby_words=false\n", kMarks, ReadingScript::Zhuyin, false, false},
        // Written by a window that let them go together: zhuyin stays, its tones are its own.
        {"zhuyin_with_tone_numbers", "tones=numbers\nscript=zhuyin\n", kMarks, ReadingScript::Zhuyin, true, false},
        {"blanks_and_crlf", "  by_words = false \r\n\ttones=none\r\n", ToneStyle::None, kPinyinScript, false, false},
        {"comments_and_unknown_names", "# note\nzhuyin_colour=red\nkeep_non_chinese=true", kMarks, kPinyinScript, true, true},
        {"values_not_understood", "by_words=no\ntones=Numbers\nscript=bopomofo\nby_words\n", kMarks, kPinyinScript, true,
         false},
        {"last_line_wins", "by_words=false\nby_words=true\n", kMarks, kPinyinScript, true, false},
        {"binary", "\xFF\xFE\0by_words=false", kMarks, kPinyinScript, true, false},
    };
    const QTemporaryDir folder;
    const std::filesystem::path file = batch_forms_file(folder.path().toStdString());
    for (const FormsCase& c : cases) {
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text;
        const ConversionOptions forms = read_batch_forms(file);
        EXPECT_EQ(forms.read.tones, c.tones) << c.name;
        EXPECT_EQ(forms.read.script, c.script) << c.name;
        EXPECT_EQ(forms.segment.by_words, c.by_words) << c.name;
        EXPECT_EQ(forms.layout.keep_non_chinese, c.keep_non_chinese) << c.name;
    }
    // Zhuyin is never written by words: the text form gives way to the items.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << "script=zhuyin\nformat=text\n";
    EXPECT_EQ(read_batch_forms(file).layout.format, OutputFormat::Items);
    EXPECT_EQ(read_batch_forms(file).read.script, ReadingScript::Zhuyin);
}

TEST(BatchFormsFile, WhatIsSavedIsReadBackAndNoFileMeansTheDefaults)
{
    const QTemporaryDir folder;
    const std::filesystem::path file = batch_forms_file(folder.filePath(QStringLiteral("new/zivaro")).toStdString());
    EXPECT_TRUE(read_batch_forms(file).segment.by_words);
    EXPECT_TRUE(read_batch_forms({}).segment.by_words);

    ConversionOptions forms;
    forms.read.tones = ToneStyle::None;  // pinyin's: zhuyin has its own tone marks
    forms.read.sandhi = true;
    forms.read.names = true;
    forms.layout.format = OutputFormat::Ruby;
    forms.segment.by_words = false;
    forms.layout.keep_non_chinese = true;
    ASSERT_EQ(save_batch_forms(file, forms), std::nullopt);

    const ConversionOptions read = read_batch_forms(file);
    EXPECT_EQ(read.read.tones, ToneStyle::None);
    EXPECT_TRUE(read.read.sandhi);
    EXPECT_TRUE(read.read.names);
    EXPECT_EQ(read.layout.format, OutputFormat::Ruby);
    EXPECT_FALSE(read.segment.by_words);
    EXPECT_TRUE(read.layout.keep_non_chinese);
    EXPECT_TRUE(save_batch_forms({}, forms).has_value());  // no settings folder at all

    forms.read.tones = ToneStyle::Marks;
    forms.read.script = ReadingScript::Zhuyin;
    ASSERT_EQ(save_batch_forms(file, forms), std::nullopt);
    EXPECT_EQ(read_batch_forms(file).read.script, ReadingScript::Zhuyin);
    EXPECT_EQ(read_batch_forms(file).layout.format, OutputFormat::Ruby);
}

}  // namespace
}  // namespace zivaro
