// The window program as a process: what it answers without a display, and
// how it says that it cannot open a window.
#include <gtest/gtest.h>

#include <sstream>

#include "installation/testing/program_run.h"
#include "version/testing/release_under_test.h"

namespace zivaro {
namespace {

using test_support::ProgramOptions;
using test_support::ProgramRun;
using test_support::run_program;

// The environment of a terminal with no graphical session, plus `display`.
ProgramOptions without_display(std::optional<std::string> display = std::nullopt)
{
    ProgramOptions options;
    options.environment = {{"DISPLAY", display}, {"WAYLAND_DISPLAY", std::nullopt}, {"QT_QPA_PLATFORM", std::nullopt}};
    return options;
}

std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(ZivaroProgram, HelpAndVersionNeedNoDisplay)
{
    const ProgramRun help = run_program(ZIVARO_PROGRAM, {"--help"}, without_display());
    EXPECT_EQ(help.status, 0) << help.err;
    EXPECT_EQ(help.err, "");
    EXPECT_TRUE(help.out.starts_with("Usage: zivaro [OPTION]...\n")) << help.out;
    EXPECT_NE(help.out.find("Exit status:"), std::string::npos);
    EXPECT_NE(help.out.find("Report problems"), std::string::npos);
    for (const std::string& line : lines_of(help.out)) EXPECT_LE(line.size(), 80u) << line;

    const ProgramRun version = run_program(ZIVARO_PROGRAM, {"--version"}, without_display());
    EXPECT_EQ(version.status, 0) << version.err;
    const std::vector<std::string> lines = lines_of(version.out);
    ASSERT_EQ(lines.size(), 5u) << version.out;
    EXPECT_EQ(lines[0], "zivaro (Zivaro) " ZIVARO_TESTED_VERSION_TEXT);
    EXPECT_TRUE(lines[2].starts_with("License GPLv3+")) << lines[2];
}

TEST(ZivaroProgram, HelpAndVersionThatCannotBeWrittenFail)
{
    ProgramOptions full = without_display();
    full.stdout_path = "/dev/full";
    for (const char* option : {"--help", "--version"}) {
        const ProgramRun run = run_program(ZIVARO_PROGRAM, {option}, full);
        EXPECT_EQ(run.status, 1) << option;
        EXPECT_EQ(run.err, "zivaro: cannot write the output: No space left on device\n") << option;
    }
}

// Qt's own connection failing after our check passed is the same one line and
// status, not Qt's abort with a core dump: here the check is skipped by the
// user's QT_QPA_PLATFORM, as a flaky server passes it.
TEST(ZivaroProgram, WithoutADisplaySaysSoInOneLineAndExitsOne)
{
    struct Case {
        std::optional<std::string> display;
        std::optional<std::string> qt_platform;
        std::optional<std::string> wayland_display;
        std::string reason;
    };
    const std::string no_wayland =
        "Qt could not connect to the Wayland display \"wayland-4711\" (is Qt's Wayland platform plugin installed?)";
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, "no graphical display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
        {":4711", std::nullopt, std::nullopt, "the X display \":4711\" does not answer"},
        {std::nullopt, "xcb", std::nullopt, "Qt could not connect to the display"},
        {":4711", "xcb", std::nullopt, "Qt could not connect to the display \":4711\""},
        {std::nullopt, std::nullopt, "wayland-4711", no_wayland},
        {":4711", std::nullopt, "wayland-4711", no_wayland},
    };
    for (const Case& c : cases) {
        ProgramOptions options = without_display(c.display);
        options.environment["QT_QPA_PLATFORM"] = c.qt_platform;
        options.environment["WAYLAND_DISPLAY"] = c.wayland_display;
        options.timeout = std::chrono::seconds(120);
        const ProgramRun run = run_program(ZIVARO_PROGRAM, {}, options);
        EXPECT_EQ(run.status, 1) << run.err;
        EXPECT_EQ(run.err, "zivaro: cannot open a window: " + c.reason + "\n");
        EXPECT_EQ(run.out, "");
    }
}

// The same mistake with a display and without one.
TEST(ZivaroProgram, AnArgumentOfNeitherOursNorQtsIsAMistake)
{
    ProgramOptions offscreen;
    offscreen.environment = {{"QT_QPA_PLATFORM", "offscreen"}};
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--bogus"}, "zivaro: unknown option \"--bogus\""},
        {{"-style", "Fusion", "file.txt"}, "zivaro: unexpected argument \"file.txt\""},
        {{"--reverse", "-stylesheet=a.qss", "-x"}, "zivaro: unknown option \"-x\""},
    };
    for (const Case& c : cases) {
        for (const ProgramOptions& options : {offscreen, without_display()}) {
            const ProgramRun run = run_program(ZIVARO_PROGRAM, c.arguments, options);
            EXPECT_EQ(run.status, 2) << run.err;
            // Qt may warn about the session before we speak.
            EXPECT_TRUE(run.err.ends_with(c.message + "\nRun 'zivaro --help' for more information.\n")) << run.err;
        }
    }
    // Qt's own options are Qt's to take, once there is a display.
    const ProgramRun qt_options =
        run_program(ZIVARO_PROGRAM, {"-style", "Fusion", "--reverse", "-qwindowtitle=Z"}, without_display());
    EXPECT_EQ(qt_options.status, 1) << qt_options.err;
}

}  // namespace
}  // namespace zivaro
