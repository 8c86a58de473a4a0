#include "dictionary/dictionary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "dictionary/cp936.h"
#include "dictionary/dictionary_text.h"
#include "dictionary/pinyin_data_builder.h"
#include "dictionary/testing/look_up_by_kind_name.h"
#include "dictionary/whole_file.h"

namespace zivaro {
namespace {

namespace fs = std::filesystem;

std::string gbk(std::u16string_view text)
{
    return cp936::encode(text);
}

TEST(DictionaryText, LineBreaksBecomeRecordSeparators)
{
    struct Case {
        std::string bytes;
        RecordClosing closing;
        std::u16string text;
    };
    const Case cases[] = {
        {gbk(u"中 k\r\n国 l\r\n"), RecordClosing::Plain, u"^中 k^国 l^"},
        {gbk(u"zhong1=中\r\nguo2=国\r\n"), RecordClosing::ExtraSeparator, u"^zhong1=中^guo2=国^^"},
        // A last line without its line break is still closed.
        {gbk(u"中 k\r\n国 l"), RecordClosing::Plain, u"^中 k^国 l^"},
        {gbk(u"zhong1=中\r\nguo2=国"), RecordClosing::ExtraSeparator, u"^zhong1=中^guo2=国^"},
        // LF alone is a line break too; a lone CR stays text; a blank line is an empty record.
        {gbk(u"中 k\n国 l\n"), RecordClosing::Plain, u"^中 k^国 l^"},
        {gbk(u"中 k\r国 l\r\n"), RecordClosing::Plain, u"^中 k\r国 l^"},
        {gbk(u"中 k\r\n\r\n国 l\r\n"), RecordClosing::Plain, u"^中 k^^国 l^"},
        {"", RecordClosing::Plain, u""},
        {"", RecordClosing::ExtraSeparator, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(dictionary_text_from_bytes(c.bytes, c.closing), c.text);
    }
}

class DictionaryFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::path(::testing::TempDir()) / ("zivaro-dict-" + std::to_string(::getpid()));
        fs::create_directories(folder_ / "img");
    }
    void TearDown() override { fs::remove_all(folder_); }

    void write(const std::string& name, const std::string& bytes)
    {
        std::ofstream(folder_ / "img" / name, std::ios::binary) << bytes;
    }

    fs::path folder_;
};

TEST_F(DictionaryFolder, LoadsTheThreeFilesFromImg)
{
    write("1.jpg", gbk(u"中 k kh khk\r\n"));
    write("2.jpg", gbk(u"中 k khk\r\n"));
    write("3.jpg", gbk(u"zhong1=中\r\nzhong4=中\r\n"));
    const Dictionary dictionary = Dictionary::load_from_program_folder(folder_);
    EXPECT_EQ(testing_support::look_up_by_kind_name(dictionary, u"86五笔", u"中"), u"k kh khk ");
    EXPECT_EQ(testing_support::look_up_by_kind_name(dictionary, u"98五笔", u"中"), u"k khk ");
    EXPECT_EQ(testing_support::look_up_by_kind_name(dictionary, u"拼音", u"中"), u"zhōng  zhòng  ");
}

TEST_F(DictionaryFolder, AMissingFileLeavesOnlyItsKindEmpty)
{
    write("1.jpg", gbk(u"中 k\r\n"));
    write("3.jpg", gbk(u"zhong1=中\r\n"));
    fs::create_directory(folder_ / "img" / "2.jpg");  // a folder where a file should be
    std::vector<DictionaryProblem> problems;
    const Dictionary dictionary = Dictionary::load_from(folder_ / "img", kAllLookupKinds, &problems);
    EXPECT_EQ(testing_support::look_up_by_kind_name(dictionary, u"86五笔", u"中"), u"k ");
    EXPECT_EQ(testing_support::look_up_by_kind_name(dictionary, u"98五笔", u"中"), u"暂缺");
    EXPECT_EQ(testing_support::look_up_by_kind_name(dictionary, u"拼音", u"中"), u"zhōng  ");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].file, folder_ / "img" / "2.jpg");
    EXPECT_EQ(problems[0].reason, "Is a directory");
}

TEST_F(DictionaryFolder, WholeFileReaderReadsRegularFilesWithinTheLimitOnly)
{
    write("four.txt", "abcd");
    struct Case {
        fs::path path;
        std::uintmax_t largest;
        std::optional<std::string> problem;
    };
    const Case cases[] = {
        {folder_ / "img" / "four.txt", 4, std::nullopt},
        {folder_ / "img" / "four.txt", 3, "File too large"},
        {folder_ / "img" / "none.txt", 4, "No such file or directory"},
        {folder_ / "img", 4, "Is a directory"},
#ifndef _WIN32  // Windows has no devices among the files
        {"/dev/zero", 4, "not a regular file"},
#endif
    };
    for (const Case& c : cases) {
        std::string bytes = "old";
        EXPECT_EQ(read_whole_file(c.path, bytes, c.largest), c.problem) << c.path << " " << c.largest;
        if (!c.problem) {
            EXPECT_EQ(bytes, "abcd");
        }
    }
}

// A small dictionary with the odd records the lookup must cope with.
Dictionary odd_dictionary()
{
    return Dictionary(u"^字 xy xyzw^字 xyzw^重 yzw^重 xyzw^重 yzw^空^丁sgh  sg ^", u"^字 ab^",
                      u"^hao3=好^hao4=好号^no equals 好^zhong1=中 重^zhong4=重 中 中^chong2=重^^");
}

TEST(Lookup, Answers)
{
    const Dictionary d = odd_dictionary();
    struct Case {
        std::u16string kind_name;
        std::u16string text;
        std::u16string answer;
    };
    const Case cases[] = {
        {u"拼音", u"", u""},
        {u"区位", u"", u""},
        {u"拼音", u"a", u"不是汉字"},
        {u"区位", u"7", u"不是汉字"},
        {u"86五笔", u" ", u"不是汉字"},
        {u"拼音", u"한", u"不是汉字"},  // not in the code page
        {u"拼音", std::u16string(1, u'\0'), u"不是汉字"},
        {u"区位", u"\U00020000", u"暂缺"},  // a Han character outside GB2312
        {u"unknown", u"中", u""},
        {u"８６五笔", u"字", u""},  // full-width digits
        {u"拼音 ", u"中", u""},
        {u"拼音", u"好", u"hǎo  hào  "},             // the line without "=" gives nothing
        {u"拼音", u"中", u"zhōng  zhòng  zhòng  "},  // a repeat on one line is reported twice
        {u"拼音", u"重", u"zhōng  zhòng  chóng  "},
        {u"拼音", u"国", u"暂缺"},
        {u"86五笔", u"字", u"xy xyzw "},  // the same code twice is shown once
        {u"86五笔", u"重", u"yzw xyzw "},
        {u"86五笔", u"空", u"暂缺"},     // a record without codes
        {u"86五笔", u"丁", u"sgh sg "},  // no space before the first code
        {u"98五笔", u"字", u"ab "},
        {u"86五笔", u"字 xy", u"xyzw zw "},  // several characters are searched as one unit
        {u"区位", u"中", u"5448"},
        {u"区位", u"啊", u"1601"},
        {u"区位", u"，", u"0312"},
        {u"区位", u"　", u"0101"},
        {u"区位", u"丂", u"暂缺"},     // GBK outside GB2312 (81 40)
        {u"区位", u"€", u"不是汉字"},  // one byte, 0x80
        {u"拼音", u"，", u"不是汉字"},  // punctuation is no Han character
        {u"86五笔", u"Ａ", u"不是汉字"},
        {u"拼音", u"\U00020000", u"暂缺"},  // a Han character the data lacks
        {u"86五笔", u"〇", u"暂缺"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(testing_support::look_up_by_kind_name(d, c.kind_name, c.text), c.answer)
            << "kind " << std::string(c.kind_name.begin(), c.kind_name.end()).size() << " char "
            << int(c.text.empty() ? 0 : c.text[0]);
    }
}

TEST(Lookup, EmptyDictionaryAnswersMissingForChineseOnly)
{
    const Dictionary empty;
    EXPECT_EQ(testing_support::look_up_by_kind_name(empty, u"拼音", u"中"), u"暂缺");
    EXPECT_EQ(testing_support::look_up_by_kind_name(empty, u"86五笔", u"中"), u"暂缺");
    EXPECT_EQ(testing_support::look_up_by_kind_name(empty, u"区位", u"中"), u"5448");
    EXPECT_EQ(testing_support::look_up_by_kind_name(empty, u"拼音", u"a"), u"不是汉字");
}

TEST(Lookup, WubiRecordAfterWhichNoSeparatorFollowsIsNotFound)
{
    // Built directly, without the loader's closing separator.
    const Dictionary d(u"^中 k^国 l", u"", u"");
    EXPECT_EQ(testing_support::look_up_by_kind_name(d, u"86五笔", u"中"), u"k ");
    EXPECT_EQ(testing_support::look_up_by_kind_name(d, u"86五笔", u"国"), u"暂缺");
}

// The data behind the answers: each outcome, a word's syllables apart, the
// quwei code as a number.
TEST(DictionaryAnswers, GiveTheirDataAndHowTheyCameOut)
{
    PinyinDataBuilder builder;
    builder.add_character(u'中', {"zhong1", "zhong4"});
    builder.add_character(u'国', {"guo2"});
    builder.add_word(u"中国", {"zhong1", "guo2"});
    PinyinData data;
    ASSERT_TRUE(data.adopt(builder.build()));
    const Dictionary d(u"^中 k khk k^", u"", u"^guo2=国^^", std::move(data));

    EXPECT_EQ(d.readings(u"").outcome, AnswerOutcome::NoText);
    EXPECT_EQ(d.readings(u"a中").outcome, AnswerOutcome::NotChinese);
    EXPECT_EQ(d.readings(u"中").value, (std::vector<Reading>{{u"zhōng"}, {u"zhòng"}}));
    EXPECT_EQ(d.readings(u"中国").value, (std::vector<Reading>{{u"zhōng", u"guó"}}));
    EXPECT_EQ(d.readings(u"好").outcome, AnswerOutcome::Missing);

    EXPECT_EQ(d.codes(LookupKind::Wubi86, u"中").value, (std::vector<std::u16string>{u"k", u"khk"}));
    EXPECT_EQ(d.codes(LookupKind::Wubi98, u"中").outcome, AnswerOutcome::Missing);

    EXPECT_EQ(d.quwei(u"中国").value, (std::vector<int>{5448, 2590}));  // a word: each character
    EXPECT_EQ(d.quwei(u"中好").value, (std::vector<int>{5448}));        // no word: the first
    EXPECT_EQ(d.quwei(u"丂").outcome, AnswerOutcome::Missing);  // in GBK, not in GB2312
    EXPECT_EQ(d.quwei(u"\U0001F600").outcome, AnswerOutcome::NotChinese);
}

}  // namespace
}  // namespace zivaro
