// zivaro-cli lookup, run as a process with the real dictionaries.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "cli/testing/cli_test_support.h"

namespace zivaro::cli::testing {
namespace {

using Arguments = std::vector<std::string>;

TEST(LookupCommand, OneKindGivesTheLookupsAnswerPerText)
{
    struct Case {
        Arguments arguments;
        std::string out;
    };
    const Case cases[] = {
        {{"lookup", "--kind", "pinyin", "中"}, "zhōng  zhòng  \n"},
        {{"lookup", "--kind", "拼音", "女"}, "nǚ  nǜ  rǔ  \n"},
        {{"lookup", "--kind", "pinyin", "行"}, "xíng  háng  héng  xìng  hàng  \n"},  // most used first
        {{"lookup", "--kind", "pinyin", "说"}, "shuō  shuì  yuè  \n"},
        {{"lookup", "--kind", "pinyin", "银行"}, "yín háng  \n"},  // a word answers its reading
        {{"lookup", "--kind", "pinyin", "银行长期"}, "暂缺\n"},    // running text is for convert
        {{"lookup", "--kind", "wubi86", "中"}, "k kh khk \n"},
        {{"lookup", "--kind", "98五笔", "中"}, "k khk \n"},
        {{"lookup", "--kind", "区位", "中"}, "5448\n"},
        {{"lookup", "--kind", "quwei", "a"}, "不是汉字\n"},
        {{"lookup", "--kind", "wubi86", "中国"}, "暂缺\n"},  // several characters are searched as one unit
        {{"lookup", "--kind", "quwei", "中", "", "国"}, "5448\n\n2590\n"},
        {{"lookup", "--kind", "pinyin", "--", "-x", "--kind"}, "不是汉字\n不是汉字\n"},
        {{"lookup", "--kind", "quwei", "中", "--", "-x"}, "5448\n不是汉字\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments.back();
        EXPECT_EQ(run.err, "");
    }
}

TEST(LookupCommand, WithoutKindShowsTheFourAnswersOfTheFirstCharacterLikeTheWindow)
{
    const ProgramRun run = run_cli({"lookup", " 中国 ", "a", ""});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "中\n"
                       "拼 音:  zhōng  zhòng\n"
                       "86五笔: k kh khk\n"
                       "98五笔: k khk\n"
                       "区位码: 5448\n"
                       "\n"
                       "a\n"
                       "拼 音:  不是汉字\n"
                       "86五笔: 不是汉字\n"
                       "98五笔: 不是汉字\n"
                       "区位码: 不是汉字\n"
                       "\n"
                       "\n"
                       "拼 音:  \n"
                       "86五笔: \n"
                       "98五笔: \n"
                       "区位码: \n");
}

TEST(LookupCommand, JsonGivesArraysAndTheRawAnswers)
{
    const ProgramRun run = run_cli({"lookup", "--json", "女", "a", "丂"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const auto expected = nlohmann::json::parse(R"([
      {"character": "女", "pinyin": ["nǚ", "nǜ", "rǔ"], "wubi86": ["vvv", "vvvv"],
       "wubi98": ["v", "vv", "vvv", "vvvv"], "quwei": "3714",
       "raw": {"pinyin": "nǚ  nǜ  rǔ  ", "wubi86": "vvv vvvv ", "wubi98": "v vv vvv vvvv ", "quwei": "3714"}},
      {"character": "a", "pinyin": [], "wubi86": [], "wubi98": [], "quwei": null,
       "raw": {"pinyin": "不是汉字", "wubi86": "不是汉字", "wubi98": "不是汉字", "quwei": "不是汉字"}},
      {"character": "丂", "pinyin": ["kǎo", "qiǎo", "yú"], "wubi86": ["gnv"], "wubi98": ["gnv"], "quwei": null,
       "raw": {"pinyin": "kǎo  qiǎo  yú  ", "wubi86": "gnv ", "wubi98": "gnv ", "quwei": "暂缺"}}
    ])");
    EXPECT_EQ(json, expected);
}

TEST(LookupCommand, MissingDictionariesThatAreNeededAreNamedAndTheLookupsAnswerMissing)
{
    const TempDir empty;
    struct Case {
        Arguments arguments;
        std::string out;
        std::vector<std::string> named;
    };
    const Case cases[] = {
        {{"lookup", "--kind", "pinyin", "中"}, "暂缺\n", {"3.jpg"}},
        {{"lookup", "--kind", "wubi98", "中"}, "暂缺\n", {"2.jpg"}},
        {{"lookup", "--kind", "quwei", "中"}, "5448\n", {}},
        {{"lookup", "中"}, "中\n拼 音:  暂缺\n86五笔: 暂缺\n98五笔: 暂缺\n区位码: 5448\n", {"1.jpg", "2.jpg", "3.jpg"}},
    };
    for (const auto& c : cases) {
        Arguments arguments{"--data-dir", empty.path().string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramRun run = run_cli(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out);
        std::string expected_err;
        for (const std::string& name : c.named) {
            expected_err += "zivaro-cli: warning: cannot use the dictionary " + (empty.path() / name).string() +
                            ": No such file or directory; its lookups answer 暂缺\n";
        }
        EXPECT_EQ(run.err, expected_err);
    }
}

TEST(CommandLine, MistakesExitWithStatusTwoAndSayWhat)
{
    struct Case {
        Arguments arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"lookup", "--kind", "Pinyin", "中"}, "unknown kind \"Pinyin\""},
        {{"lookup", "--kind", "86五笔 ", "中"}, "unknown kind"},
        {{"lookup", "--json", "--kind", "pinyin", "中"}, "--kind excludes --json"},
        {{"lookup"}, "TEXT is required"},
        {{"lookup", "--kind", "pinyin", "--"}, "TEXT is required"},
        {{"lookup", "--bogus", "中"}, "--bogus"},
        {{"lookup", "-x"}, "-x"},
        {{}, "A subcommand is required"},
        {{"convert", "--to-encoding", "gbk"}, "--kind is required"},
        {{"convert", "--kind", "pinyin", "--from-encoding", "latin1"}, "unknown encoding \"latin1\""},
        {{"convert", "--kind", "pinyin", "--to-encoding", "utf-16le"}, "unknown output encoding"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

TEST(CommandLine, HelpAndVersion)
{
    const ProgramRun version = run_cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "5.30\n");

    const ProgramRun help = run_cli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("lookup"), std::string::npos);
    EXPECT_NE(help.out.find("convert"), std::string::npos);

    const ProgramRun convert_help = run_cli({"convert", "--help"});
    EXPECT_EQ(convert_help.status, 0);
    EXPECT_NE(convert_help.out.find("--from-encoding"), std::string::npos);
}

TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure)
{
    for (const Arguments& arguments : {Arguments{"lookup", "中"}, Arguments{"lookup", "--json", "中"},
                                       Arguments{"--version"}, Arguments{"--help"}}) {
        const ProgramRun run = run_cli(arguments, stdout_to("/dev/full"));
        EXPECT_EQ(run.status, 1) << arguments.back();
        EXPECT_NE(run.err.find("cannot write the output"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace zivaro::cli::testing
