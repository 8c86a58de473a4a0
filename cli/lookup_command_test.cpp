// zivaro-cli lookup, run as a process with the real dictionaries.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "cli/help_wrapping.h"
#include "cli/testing/cli_test_support.h"
#include "dictionary/answer_kinds.h"
#include "dictionary/utf8.h"
#include "version/testing/release_under_test.h"

namespace zivaro::cli::testing {
namespace {

namespace fs = std::filesystem;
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
        {{"lookup", "--kind", "wubi86", "中国"}, "khlg \n"},  // a word answers its word code
        {{"lookup", "--kind", "quwei", "中国"}, "5448 2590\n"},  // and each character's quwei code
        {{"lookup", "--kind", "wubi86", "银行长期"}, "暂缺\n"},  // other texts are searched as one unit
        {{"lookup", "--kind", "quwei", "中", "", "国"}, "5448\n\n2590\n"},
        {{"lookup", "--kind", "pinyin", "--", "-x", "--kind"}, "不是汉字\n不是汉字\n"},
        {{"lookup", "--kind", "quwei", "中", "--", "-x"}, "5448\n不是汉字\n"},
        // Han characters beyond code page 936, and what is no Han character
        {{"lookup", "--kind", "pinyin", "㐀", "\U00020000", "\U00030000"}, "qiū  \nhē  \n暂缺\n"},
        {{"lookup", "--kind", "wubi86", "\U00020000"}, "ghab \n"},
        {{"lookup", "--kind", "quwei", "\U00020000"}, "暂缺\n"},
        {{"lookup", "--kind", "pinyin", "。", "Ａ", "①"}, "不是汉字\n不是汉字\n不是汉字\n"},
        {{"lookup", "--kind", "quwei", "。"}, "0103\n"},  // a GB2312 character all the same
    };
    for (const auto& c : cases) {
        const ProgramRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments.back() << run.err;
        EXPECT_EQ(run.out, c.out) << c.arguments.back();
        EXPECT_EQ(run.err, "");
    }
}

TEST(LookupCommand, WithoutKindShowsTheFourAnswersOfTheWordOrTheFirstCharacterLikeTheWindow)
{
    const ProgramRun run = run_cli({"lookup", " 银行 ", "中a", "a", ""});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "银行\n"
                       "拼 音:  yín háng\n"
                       "86五笔: qvtf\n"
                       "98五笔: qvtg\n"
                       "区位码: 5088 4848\n"
                       "\n"
                       "中\n"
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
    const ProgramRun run = run_cli({"lookup", "--json", "女", "a", "丂", "银行"});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    const auto expected = nlohmann::json::parse(R"([
      {"character": "女", "pinyin": ["nǚ", "nǜ", "rǔ"], "wubi86": ["vvv", "vvvv"],
       "wubi98": ["v", "vv", "vvv", "vvvv"], "quwei": "3714",
       "raw": {"pinyin": "nǚ  nǜ  rǔ  ", "wubi86": "vvv vvvv ", "wubi98": "v vv vvv vvvv ", "quwei": "3714"}},
      {"character": "a", "pinyin": [], "wubi86": [], "wubi98": [], "quwei": null,
       "raw": {"pinyin": "不是汉字", "wubi86": "不是汉字", "wubi98": "不是汉字", "quwei": "不是汉字"}},
      {"character": "丂", "pinyin": ["kǎo", "qiǎo", "yú"], "wubi86": ["gnv"], "wubi98": ["gnv"], "quwei": null,
       "raw": {"pinyin": "kǎo  qiǎo  yú  ", "wubi86": "gnv ", "wubi98": "gnv ", "quwei": "暂缺"}},
      {"character": "银行", "pinyin": ["yín", "háng"], "wubi86": ["qvtf"], "wubi98": ["qvtg"], "quwei": "5088 4848",
       "raw": {"pinyin": "yín háng  ", "wubi86": "qvtf ", "wubi98": "qvtg ", "quwei": "5088 4848"}}
    ])");
    EXPECT_EQ(json, expected);
}

TEST(LookupCommand, CodesFindTheCharactersAndWordsTheyTypeOnOneLine)
{
    struct Case {
        Arguments arguments;
        std::string starts;  // the line begins so
    };
    const Case cases[] = {
        {{"lookup", "--code", "k"}, "中\n"},
        {{"lookup", "--code", "khk"}, "中\n"},
        {{"lookup", "--code", "qvtf"}, "银行 "},
        {{"lookup", "--code", "QVTG", "--kind", "wubi98"}, "银行 "},
        {{"lookup", "--code", "zhong", "--kind", "pinyin"}, "中 钟 终 "},
        {{"lookup", "--code", "zhong4", "--kind", "拼音"}, "重 众 "},
        {{"lookup", "--code", "lü", "--kind", "pinyin"}, "驴 "},
        {{"lookup", "--code", "lv", "--kind", "pinyin"}, "驴 "},
        {{"lookup", "--code", "zhong", "--kind", "pinyin", "--json"}, "[\"中\",\"钟\","},
        {{"lookup", "--code", "5448", "--kind", "quwei"}, "中\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, 0) << c.arguments[2] << run.err;
        EXPECT_EQ(run.out.substr(0, c.starts.size()), c.starts) << run.out;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << c.arguments[2];
        EXPECT_EQ(run.err, "");
    }
    const ProgramRun json = run_cli({"lookup", "--json", "--code", "yyyy"});
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(nlohmann::json::parse(json.out), nlohmann::json::parse(R"(["言", "方言", "文言文", "文言", "谆谆"])"));
}

TEST(LookupCommand, ACodeThatIsNoneOrFindsNothingIsNamed)
{
    struct Case {
        Arguments arguments;
        int status;
        std::string message;
    };
    const Case cases[] = {
        {{"lookup", "--code", "zzz"}, 2, "\"zzz\" is no Wubi-86 code: a Wubi-86 code is 1 to 4 letters a-y"},
        {{"lookup", "--code", "abcde", "--kind", "wubi98"}, 2, "is no Wubi-98 code"},
        {{"lookup", "--code", "zhong6", "--kind", "pinyin"}, 2, "is no pinyin syllable"},
        {{"lookup", "--code", "9999", "--kind", "quwei"}, 2, "is no quwei code"},
        {{"lookup", "--code", ""}, 2, "is no Wubi-86 code"},
        {{"lookup", "--code", "k", "中"}, 2, "a CODE is looked up alone, without TEXT"},
        {{"lookup", "--code", "zzzz", "--kind", "pinyin"}, 3, "pinyin syllable \"zzzz\": no character is read so"},
        {{"lookup", "--code", "vvvx"}, 3, "Wubi-86 code \"vvvx\": it types no character"},
        {{"lookup", "--code", "1001", "--kind", "quwei"}, 3, "quwei code \"1001\": no character has it"},
        // What a terminal would obey is shown escaped, never sent to it.
        {{"lookup", "--code", "\x1B]0;owned\x07\x1B[2J\"\\\n"},
         2,
         "zivaro-cli: \"\\x1B]0;owned\\x07\\x1B[2J\\\"\\\\\\n\" is no Wubi-86 code"},
        {{"lookup", "--code", "zz\xC2\x9B" "31m", "--kind", "pinyin"}, 2, "\"zz\\x9B31m\" is no pinyin syllable"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = run_cli(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\x1B'), std::string::npos) << run.err;
    }
}

TEST(LookupCommand, DictionariesThatAreNeededButUnreadableAreNamedAndTheLookupsAnswerMissing)
{
    // The superuser reads every file; as root the tool runs as "nobody" here.
    const TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    write_empty_dictionaries(dir);
    for (const char* name : {"1.jpg", "2.jpg", "3.jpg"}) fs::permissions(dir.path() / name, fs::perms::none);
    RunOptions options;
    options.as_nobody = ::geteuid() == 0;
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
        Arguments arguments{"--data-dir", dir.path().string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const ProgramRun run = run_cli(arguments, options);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, c.out);
        std::string expected_err;
        for (const std::string& name : c.named) {
            expected_err += "zivaro-cli: warning: cannot use the dictionary " + (dir.path() / name).string() +
                            ": Permission denied; its lookups answer 暂缺\n";
        }
        EXPECT_EQ(run.err, expected_err);
    }
}

// The kinds the tool takes are the registry's: its definitions, which the
// manual page, the help page and the bash completion are checked against,
// list every entry's Chinese name and key, and nothing else.
TEST(CommandLine, TheKindsOfferedAreTheRegistrys)
{
    const ProgramRun run = run_cli({"--definitions"});
    ASSERT_EQ(run.status, 0) << run.err;
    std::map<std::string, std::vector<std::string>> offered;  // by command
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() == 4 && fields[0] == "choice" && fields[2] == "--kind") {
            offered[fields[1]].push_back(fields[3]);
        }
    }
    std::vector<std::string> names;
    std::vector<std::string> keys;
    std::vector<std::string> converting;
    for (const AnswerKind& entry : kAnswerKinds) {
        names.push_back(utf8::encode(entry.name));
        keys.emplace_back(entry.key);
        if (entry.converts) converting.push_back(names.back());
    }
    std::vector<std::string> lookup = names;
    lookup.insert(lookup.end(), keys.begin(), keys.end());
    EXPECT_EQ(offered["lookup"], lookup);
    for (const AnswerKind& entry : kAnswerKinds) {
        if (entry.converts) converting.emplace_back(entry.key);
    }
    converting.insert(converting.end(), {"注音", "zhuyin"});  // pinyin written in zhuyin, for conversions only
    EXPECT_EQ(offered["convert"], converting);
    EXPECT_EQ(offered.size(), 2U) << "only lookup and convert take a kind";
}

TEST(CommandLine, ADataDirThatIsNoDictionaryFolderIsAnError)
{
    const TempDir dir;
    const auto file = dir.file("file.txt", "");
    fs::create_directory(dir.path() / "empty");
    fs::create_directory(dir.path() / "partial");
    std::ofstream(dir.path() / "partial/2.jpg") << "x";
    // Dictionaries there but no files: said what they are, not that they lack.
    fs::create_directories(dir.path() / "odd/1.jpg");
    ASSERT_EQ(::mkfifo((dir.path() / "odd/2.jpg").c_str(), 0600), 0);
    std::ofstream(dir.path() / "odd/3.jpg") << "x";
    struct Case {
        fs::path folder;
        std::string problem;
    };
    const Case cases[] = {
        {dir.path() / "none", "no such folder"},
        {file, "not a folder"},
        {"", "no such folder"},
        {dir.path() / "empty", "the folder lacks the dictionaries 1.jpg, 2.jpg, 3.jpg"},
        {dir.path() / "partial", "the folder lacks the dictionaries 1.jpg, 3.jpg"},
        {dir.path() / "odd", "1.jpg: a folder, not a regular file; 2.jpg: a named pipe, not a regular file"},
    };
    for (const auto& c : cases) {
        // Even the quwei code, which reads no file, must not pass over a wrong folder.
        const ProgramRun run = run_cli({"--data-dir", c.folder.string(), "lookup", "--kind", "quwei", "中"});
        EXPECT_EQ(run.status, 2) << c.folder;
        EXPECT_EQ(run.out, "") << c.folder;
        EXPECT_EQ(run.err, "zivaro-cli: --data-dir " + c.folder.string() + ": " + c.problem + "\n");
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
        {{"lookpu", "中"}, "unknown command \"lookpu\"; the commands are lookup and convert"},
        {{"--data-dir", "/tmp", "frob"}, "unknown command \"frob\""},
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

TEST(CommandLine, VersionTheGnuWay)
{
    const ProgramRun version = run_cli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zivaro-cli (Zivaro) " ZIVARO_TESTED_VERSION_TEXT "\n"
                           "Copyright (C) " ZIVARO_TESTED_COPYRIGHT_YEARS " the Zivaro developers.\n"
                           "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                           "This is free software: you are free to change and redistribute it.\n"
                           "There is NO WARRANTY, to the extent permitted by law.\n");
}

TEST(CommandLine, HelpFitsEightyColumnsAndSaysWhereToReportProblems)
{
    struct Case {
        Arguments arguments;
        std::vector<std::string> says;
    };
    const Case cases[] = {
        {{"--help"}, {"lookup", "convert", "--data-dir DIR", "Exit status:", "Report problems"}},
        {{"lookup", "--help"}, {"--kind KIND", "--json", "Report problems"}},
        {{"convert", "--help"}, {"--from-encoding", "--to-encoding", "Report problems"}},
    };
    for (const Case& c : cases) {
        const ProgramRun help = run_cli(c.arguments);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.err, "");
        for (const std::string& text : c.says) EXPECT_NE(help.out.find(text), std::string::npos) << text;
        std::istringstream lines(help.out);
        for (std::string line; std::getline(lines, line);) EXPECT_LE(display_columns(line), 80u) << line;
    }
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
