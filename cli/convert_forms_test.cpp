// zivaro-cli convert's forms (tones, zhuyin, formats, sandhi, names, the
// user's words), run as a process with the real dictionaries: the table of
// conversion cases, and what only the tool says.
#include <gtest/gtest.h>

#include "cli/testing/cli_test_support.h"
#include "dictionary/conversion/output_forms.h"
#include "dictionary/conversion/testing/conversion_cases.h"

namespace zivaro::cli::testing {
namespace {

using Arguments = std::vector<std::string>;
using testing_support::ConversionCase;
using testing_support::Front;
using testing_support::read_conversion_cases;

ProgramRun convert(const std::string& input, const Arguments& options, const RunOptions& run_options = {})
{
    const TempDir dir;
    Arguments arguments{"convert"};
    arguments.insert(arguments.end(), options.begin(), options.end());
    arguments.push_back(dir.file("input.txt", input).string());
    return run_cli(arguments, run_options);
}

// The table's cases as the tool gives them: the input a file of its own,
// named for a page's title, each line ended; a page form writes a whole page.
TEST(ConvertForms, HoldTheTableOfCases)
{
    for (const ConversionCase& c : read_conversion_cases()) {
        if (!c.given_by(Front::Cli)) continue;
        SCOPED_TRACE(c.id);
        const TempDir dir;
        Arguments arguments{"convert"};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        if (c.words) arguments.insert(arguments.end(), {"--words", dir.file("words.txt", *c.words).string()});
        const std::string name = (c.title.empty() ? std::string("input") : c.title) + ".txt";
        arguments.push_back(dir.file(name, c.input + "\n").string());
        const ProgramRun run = run_cli(arguments);
        if (c.refusal) {
            EXPECT_EQ(run.status, c.exit_status);
            EXPECT_EQ(run.err, "zivaro-cli: convert: " + *c.refusal + "\n");
            EXPECT_EQ(run.out, "");
            continue;
        }
        EXPECT_EQ(run.status, 0) << run.err;
        if (c.page) {
            EXPECT_EQ(run.out, *c.page);
        } else if (!output_form(c.options.layout.format).page) {
            EXPECT_EQ(run.out, *c.output + "\n");
        } else {
            EXPECT_TRUE(run.out.find("<body>" + *c.output + "\n</body>") != std::string::npos) << run.out;
        }
    }
}

// Every output form the core has, and nothing else, is offered by --format.
TEST(ConvertForms, OffersEveryOutputFormOfTheCore)
{
    const ProgramRun help = run_cli({"convert", "--help"});
    std::string names;
    for (const OutputForm& form : output_forms()) {
        EXPECT_NE(help.out.find(std::string(form.name) + " ("), std::string::npos) << form.name << "\n" << help.out;
        names += (names.empty() ? "" : ", ") + std::string(form.name);
    }
    const ProgramRun unknown = convert("中国\n", {"--kind", "pinyin", "--format", "html"});
    EXPECT_EQ(unknown.status, 2);
    EXPECT_NE(unknown.err.find("unknown format \"html\"; use " + names + "\n"), std::string::npos) << unknown.err;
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

// Forms that do not go together are rows of the table; here the names the
// tool does not know.
TEST(ConvertForms, RefusesFormsItDoesNotKnow)
{
    const Arguments refused[] = {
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
