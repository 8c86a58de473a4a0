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

TEST(ConvertForms, WritesTonesAndZhuyinAsAsked)
{
    const Example examples[] = {
        {"绿色", {"--kind", "pinyin", "--tones", "numbers"}, "lv4 se4"},
        {"中国", {"--kind", "zhuyin"}, "ㄓㄨㄥ ㄍㄨㄛˊ"},
        {"我们一起去看了", {"--kind", "pinyin"}, "wǒ men yī qǐ qù kàn le"},
        {"绿色的", {"--kind", "pinyin", "--tones", "none"}, "lü se de"},
        {"我们的", {"--kind", "注音"}, "ㄨㄛˇ ˙ㄇㄣ ˙ㄉㄜ"},
        {"银行a", {"--kind", "pinyin", "--tones", "numbers", "--by-character"}, "yin2 xing2 ###"},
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
