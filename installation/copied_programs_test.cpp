// The real zivaro-cli copied into the layouts a user makes: a portable folder,
// an installation under some prefix, a link to it, and a program alone.
#include <gtest/gtest.h>

#include "installation/installation.h"
#include "installation/testing/program_run.h"

namespace zivaro {
namespace {

namespace fs = std::filesystem;
using test_support::ProgramRun;
using test_support::run_program;
using test_support::TempDir;

const fs::path kBuiltImg = fs::path(ZIVARO_PROGRAM_DIR) / "img";

// Copies the built program into `folder` and answers its path there.
fs::path copy_program(const fs::path& folder)
{
    fs::create_directories(folder);
    const fs::path copy = folder / "zivaro-cli";
    fs::copy_file(ZIVARO_CLI, copy);
    return copy;
}

void copy_dictionaries(const fs::path& data_root)
{
    fs::create_directories(data_root);
    fs::copy(kBuiltImg, data_root / "img", fs::copy_options::recursive);
}

TEST(CopiedProgram, FindsItsDataBesideItOrInShareZivaroUnderAnyPrefix)
{
    struct Case {
        const char* what;
        const char* program_folder;
        const char* data_root;
    };
    const Case cases[] = {
        {"portable", "zivaro", "zivaro"},
        {"installed", "usr/bin", "usr/share/zivaro"},
        {"installed under a prefix with blanks and Chinese", "我的 程序/bin", "我的 程序/share/zivaro"},
    };
    for (const Case& c : cases) {
        const TempDir top;
        const fs::path program = copy_program(top.path() / c.program_folder);
        copy_dictionaries(top.path() / c.data_root);
        const ProgramRun run = run_program(program, {"lookup", "--kind", "pinyin", "中"});
        EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, "zhōng  zhòng  \n") << c.what;
    }
}

TEST(CopiedProgram, StartedThroughALinkFindsTheDataOfTheProgramItself)
{
    const TempDir top;
    const fs::path program = copy_program(top.path() / "opt/zivaro/bin");
    copy_dictionaries(top.path() / "opt/zivaro/share/zivaro");
    fs::create_directories(top.path() / "home/bin");
    fs::create_symlink(program, top.path() / "home/bin/zivaro-cli");
    const ProgramRun run = run_program(top.path() / "home/bin/zivaro-cli", {"lookup", "--kind", "wubi86", "中"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "k kh khk \n");
}

TEST(CopiedProgram, WithoutItsDataSaysWhichFoldersItTriedAndExitsTwo)
{
    const TempDir top;
    const fs::path program = copy_program(top.path() / "bin");
    for (const char* kind : {"pinyin", "quwei"}) {  // even the quwei code, which needs no file, must not pretend
        const ProgramRun run = run_program(program, {"lookup", "--kind", kind, "中"});
        EXPECT_EQ(run.status, 2) << kind;
        EXPECT_EQ(run.out, "") << kind;
        EXPECT_EQ(run.err,
                  "zivaro-cli: " + data_not_found_message({top.path() / "bin", top.path() / "share/zivaro"}) + "\n")
            << kind;
    }
    // --data-dir still works for a program without an installation.
    const ProgramRun named =
        run_program(program, {"--data-dir", kBuiltImg.string(), "lookup", "--kind", "quwei", "中"});
    EXPECT_EQ(named.status, 0) << named.err;
    EXPECT_EQ(named.out, "5448\n");
}

}  // namespace
}  // namespace zivaro
