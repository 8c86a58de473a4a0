// zivaro-cli convert's forms (tones, zhuyin, formats, sandhi, names, the
// user's words), run as a process with the real dictionaries.
#include <gtest/gtest.h>

#include <span>

#include "cli/testing/cli_test_support.h"

namespace zivaro::cli::testing {
namespace {

using Arguments = std::vector<std::string>;

ProgramRun convert(const std::string& input, const Arguments& options, const RunOptions& run_options = {})
{
    const TempDir dir;
    Arguments arguments{"convert"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(dir.file("input.txt", input).string());
    return run_cli(arguments, run_options);
}

// Trailing spaces aside, as items end in one.
std::string without_trailing_spaces(std::string text)
{
    std::string trimmed;
    std::size_t line_start = 0;
    while (line_start < text.size()) {
        std::size_t end = text.find('\n', line_start);
        const bool has_end = end != std::string::npos;
        if (!has_end) end = text.size();
        std::string line = text.substr(line_start, end - line_start);
        line.erase(line.find_last_not_of(' ') + 1);
        trimmed += line + (has_end ? "\n" : "");
        line_start = end + 1;
    }
    return trimmed;
}

struct Example {
    std::string input;
    Arguments options;
    std::string out;
};

void expect_examples(std::span<const Example> examples)
{
    for (const Example& e : examples) {
        const ProgramRun run = convert(e.input + "\n", e.options);
        EXPECT_EQ(run.status, 0) << e.input << ": " << run.err;
        EXPECT_EQ(without_trailing_spaces(run.out), e.out + "\n") << e.input;
    }
}

// The examples of the forms as the issue gives them, then more of each.
TEST(ConvertForms, WritesEachFormAsAsked)
{
    const Example examples[] = {
        {"西安是陕西的省会。", {"--kind", "pinyin", "--format", "text"}, "Xī'ān shì Shǎnxī de shěnghuì."},
        {"中国", {"--kind", "pinyin", "--format", "annotated"}, "中(zhōng)国(guó)"},
        {"中国", {"--kind", "pinyin", "--format", "ruby"}, "<ruby>中<rt>zhōng</rt></ruby><ruby>国<rt>guó</rt></ruby>"},
        {"绿色", {"--kind", "pinyin", "--tones", "numbers"}, "lv4 se4"},
        {"中国", {"--kind", "zhuyin"}, "ㄓㄨㄥ ㄍㄨㄛˊ"},
        {"一个不对", {"--kind", "pinyin", "--sandhi"}, "yí gè bú duì"},
        {"单田芳", {"--kind", "pinyin", "--names"}, "shàn tián fāng"},
        {"我们一起去看了", {"--kind", "pinyin"}, "wǒ men yī qǐ qù kàn le"},
        {"单田芳", {"--kind", "pinyin", "--names", "--format", "text"}, "Shàn Tiánfāng"},
        {"尉迟恭", {"--kind", "pinyin", "--names", "--format", "text"}, "Yùchí Gōng"},
        {"一起<b>", {"--kind", "pinyin", "--sandhi", "--format", "ruby", "--tones", "numbers"},
         "<ruby>一<rt>yi4</rt></ruby><ruby>起<rt>qi3</rt></ruby>&lt;b&gt;"},
        {"我们", {"--kind", "zhuyin", "--format", "annotated"}, "我(ㄨㄛˇ)们(˙ㄇㄣ)"},
        {"绿色的", {"--kind", "pinyin", "--tones", "none"}, "lü se de"},
        {"我们的", {"--kind", "注音"}, "ㄨㄛˇ ˙ㄇㄣ ˙ㄉㄜ"},
        {"银行a", {"--kind", "pinyin", "--tones", "numbers", "--by-character"}, "yin2 xing2 ###"},
    };
    expect_examples(examples);
}

TEST(ConvertForms, TakesTheUsersWordsAndReportsLinesItSkips)
{
    const TempDir dir;
    const std::string words = dir.file("words.txt", "银行\tyín xíng\n坏行\n行长\thang2 zhang3\n").string();
    const ProgramRun run = convert("银行行长\n", {"--kind", "pinyin", "--words", words});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "yín xíng háng zhǎng \n");
    EXPECT_EQ(run.err, "zivaro-cli: warning: " + words + ":2: no tab between the word and its readings; the line is skipped\n");

    const ProgramRun missing = convert("银行\n", {"--kind", "pinyin", "--words", dir.path() / "none.txt"});
    EXPECT_EQ(missing.status, 1);
    EXPECT_EQ(missing.out, "");
    EXPECT_NE(missing.err.find("none.txt: No such file or directory"), std::string::npos) << missing.err;
}

// A words file that cannot be read is named with one reason a user can act on.
TEST(ConvertForms, SaysWhyAWordsFileCannotBeRead)
{
    const TempDir dir;
    const std::string utf16 =
        dir.file("utf16.txt", std::string("\xFF\xFE\xF6\x94\x4C\x88\x09\x00\x79\x00\x0A\x00", 12)).string();
    struct Case {
        std::string file;
        std::string reason;
    };
    const Case cases[] = {
        {utf16, "it is UTF-16 text, and a words file must be UTF-8 (save it as UTF-8)"},
        {"/proc/self/status", "its size cannot be known: it is no ordinary file on a disk"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = convert("银行\n", {"--kind", "pinyin", "--words", c.file});
        EXPECT_EQ(run.status, 1) << c.file;
        EXPECT_EQ(run.out, "") << c.file;
        EXPECT_EQ(run.err, "zivaro-cli: cannot read " + c.file + ": " + c.reason + "\n");
    }
}

// By character the phrase table's words are not looked up, but the user's
// still win over the readings of their characters.
TEST(ConvertForms, TakesTheUsersWordsCharacterByCharacter)
{
    const TempDir dir;
    const std::string words = dir.file("words.txt", "银行\tyin2 hang2\n").string();
    const Example examples[] = {
        {"银行行", {"--kind", "pinyin", "--by-character"}, "yín xíng xíng"},
        {"银行行", {"--kind", "pinyin", "--by-character", "--words", words}, "yín háng xíng"},
        {"银行行", {"--kind", "pinyin", "--by-character", "--words", words, "--format", "annotated"},
         "银(yín)行(háng)行(xíng)"},
        {"银行行", {"--kind", "zhuyin", "--by-character", "--words", words}, "ㄧㄣˊ ㄏㄤˊ ㄒㄧㄥˊ"},
    };
    expect_examples(examples);
}

TEST(ConvertForms, RefusesFormsThatDoNotGoTogether)
{
    const Arguments refused[] = {
        {"--kind", "wubi86", "--tones", "numbers"},
        {"--kind", "quwei", "--format", "ruby"},
        {"--kind", "zhuyin", "--tones", "numbers"},
        {"--kind", "zhuyin", "--format", "text"},
        {"--kind", "pinyin", "--tones", "digits"},
        {"--kind", "pinyin", "--format", "html"},
        {"--kind", "wubi98", "--words", "words.txt"},
    };
    for (const Arguments& options : refused) {
        const ProgramRun run = convert("中国\n", options);
        EXPECT_EQ(run.status, 2) << options[1] << " " << options[3];
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(options[2]), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace zivaro::cli::testing
