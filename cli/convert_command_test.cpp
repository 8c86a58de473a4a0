// zivaro-cli convert, run as a process on real files with the real dictionaries.
#include <gtest/gtest.h>

#include "cli/testing/cli_test_support.h"
#include "cli/testing/test_bytes.h"
#include "dictionary/cp936.h"
#include "dictionary/utf8.h"

namespace zivaro::cli::testing {
namespace {

using Arguments = std::vector<std::string>;

// Builds code page 936 bytes from text; the tests use it both for GBK inputs and for the exact
// bytes expected of output in GBK.
std::string gbk(std::u16string_view text)
{
    return cp936::encode(text);
}
// Puts the byte-order mark first (FF FE for little-endian, FE FF for big-endian), then the text's
// UTF-16 units in the same byte order; the mark is what lets the input be read as UTF-16 without
// --from-encoding.
std::string utf16_with_bom(std::u16string_view text, bool little_endian)
{
    return (little_endian ? "\xFF\xFE" : "\xFE\xFF") + utf16_bytes(text, little_endian);
}

// Each case converts one file and expects status 0 and exact bytes, whatever encoding the input
// came in.
TEST(ConvertCommand, DetectsTheEncodingAndKeepsTheLines)
{
    struct Case {
        const char* what;
        std::string input;
        Arguments options;
        std::string out;
    };
    // Holds a CRLF break and a bare LF that makes an empty line, so the expected output shows line
    // breaks copied as written and the empty line kept.
    const std::u16string text = u"中国 a\r\n\n女";
    // Every item is followed by a space, the last one before a line break too; the ASCII 'a' comes
    // out as '###'.
    const std::string pinyin = "zhōng guó ### \r\n\nnǚ ";
    // The 'gbk out' case reads UTF-8 and expects GBK bytes. In 'quwei', 丂 has no code and gets 暂缺.
    // A lone CR and a tab each become '###', and only CRLF passes as a break. The emoji is one
    // '###', not one per surrogate. Han characters beyond GBK still get their readings. Two GBK
    // bytes that cannot be decoded give two '###' and still exit 0.
    const Case cases[] = {
        {"gbk", gbk(text), {"--kind", "pinyin"}, pinyin},
        {"utf-8", utf8::encode(text), {"--kind", "pinyin"}, pinyin},
        {"utf-8 with bom", "\xEF\xBB\xBF" + utf8::encode(text), {"--kind", "pinyin"}, pinyin},
        {"utf-16le", utf16_with_bom(text, true), {"--kind", "pinyin"}, pinyin},
        {"utf-16be", utf16_with_bom(text, false), {"--kind", "pinyin"}, pinyin},
        {"forced gbk", gbk(text), {"--kind", "pinyin", "--from-encoding", "GBK"}, pinyin},
        {"forced utf-8 with bom",
         "\xEF\xBB\xBF" + utf8::encode(text),
         {"--kind", "pinyin", "--from-encoding", "utf-8"},
         pinyin},
        {"gbk out", utf8::encode(text), {"--kind", "pinyin", "--to-encoding", "gbk"}, gbk(u"zhōng guó ### \r\n\nnǚ ")},
        {"wubi86", utf8::encode(u"中国\n"), {"--kind", "wubi86"}, "k l \n"},
        {"wubi98", utf8::encode(u"中国\n"), {"--kind", "98五笔"}, "k l \n"},
        {"quwei", utf8::encode(u"中，丂\n"), {"--kind", "quwei"}, "5448 0312 暂缺 \n"},
        {"empty", "", {"--kind", "pinyin"}, ""},
        {"lone cr and tab", utf8::encode(u"中\r国\t\r\n"), {"--kind", "pinyin"}, "zhōng ### guó ### \r\n"},
        {"outside the bmp", utf8::encode(u"\U0001F600中\n"), {"--kind", "pinyin"}, "### zhōng \n"},
        {"han beyond gbk", utf8::encode(u"\U00020000㐀。\n"), {"--kind", "pinyin"}, "hē qiū ### \n"},
        {"wubi86 beyond gbk", utf8::encode(u"\U00020000㐀\n"), {"--kind", "wubi86"}, "ghab gjgg \n"},
        {"punctuation has no pinyin", utf8::encode(u"。，Ａ①\n"), {"--kind", "pinyin"}, "### ### ### ### \n"},
        {"gbk byte it cannot decode", "\x80\xFF\n", {"--kind", "pinyin"}, "### ### \n"},
    };
    // A fresh TempDir per case, with the input file as the last argument after the options.
    for (const auto& c : cases) {
        const TempDir dir;
        Arguments arguments{"convert"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(dir.file("input.txt", c.input).string());
        const ProgramRun run = run_cli(arguments);
        EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.what;
    }
}

// Word-based readings pick háng for 银行 and chóng for 重新, where --by-character gives xíng and
// zhòng. Without --keep-non-chinese, each of O, K and the comma is one '###', and the space gives
// none. With it, 。, 'OK,' and 3 are copied, even in the wubi86 form.
TEST(ConvertCommand, PinyinIsDecidedByWordsUnlessAskedOtherwise)
{
    struct Case {
        Arguments options;
        std::string out;
    };
    const std::string input = utf8::encode(u"他说明天去银行。\nOK, 重新开始3次\n");
    const Case cases[] = {
        {{"--kind", "pinyin"}, "tā shuō míng tiān qù yín háng ### \n### ### ### chóng xīn kāi shǐ ### cì \n"},
        {{"--kind", "pinyin", "--by-character"},
         "tā shuō míng tiān qù yín xíng ### \n### ### ### zhòng xīn kāi shǐ ### cì \n"},
        {{"--kind", "pinyin", "--keep-non-chinese"},
         "tā shuō míng tiān qù yín háng 。 \nOK, chóng xīn kāi shǐ 3 cì \n"},
        {{"--kind", "wubi86", "--keep-non-chinese"}, "wb yu je gd fcu qve tf 。 \nOK, tgj usr ga vck 3 uqw \n"},
        {{"--kind", "pinyin", "--to-encoding", "gbk"},
         gbk(u"tā shuō míng tiān qù yín háng ### \n### ### ### chóng xīn kāi shǐ ### cì \n")},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        Arguments arguments{"convert"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(dir.file("input.txt", input).string());
        const ProgramRun run = run_cli(arguments);
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out) << c.options.back();
    }
}

// Output in GBK never holds a '?' for a character the code page lacks,
// whichever form would write it (a character kept, a capital of the text
// form): it stops before it, naming it and its line.
TEST(ConvertCommand, GbkOutputStopsBeforeACharacterItCannotHold)
{
    // `out` is exactly the GBK bytes written before the character that stops the output, so the
    // piece holding it is cut at it rather than dropped whole.
    struct Case {
        Arguments options;
        std::string input;
        std::string out;  // what comes before the character
        std::string message;
    };
    const std::string emoji = utf8::encode(u"中\n好\U0001F600国\n");
    const std::string lacks_emoji = "line 2: GBK has no U+1F600 (\U0001F600); write UTF-8 (--to-encoding utf-8)";
    // Items copy the emoji only with --keep-non-chinese, so only that case adds the hint to leave
    // it out. The ruby page has its head with charset GBK and the title 'input' from the file's
    // stem, is cut inside the body and gets no tail. The last case stops before writing anything:
    // the text form's capital of ān is Ā, which GBK lacks.
    const Case cases[] = {
        {{"--keep-non-chinese"}, emoji, gbk(u"zhōng \nhǎo "), lacks_emoji + " or leave out --keep-non-chinese\n"},
        {{"--format", "annotated"}, emoji, gbk(u"中(zhōng)\n好(hǎo)"), lacks_emoji + "\n"},
        {{"--format", "ruby"}, emoji,
         gbk(u"<!DOCTYPE html>\n<html lang=\"zh-CN\">\n<head>\n<meta charset=\"GBK\">\n<title>input</title>\n"
             u"<style>body { white-space: pre-wrap; font-size: 1.4em; line-height: 2.2; }</style>\n</head>\n"
             u"<body><ruby>中<rt>zhōng</rt></ruby>\n<ruby>好<rt>hǎo</rt></ruby>"),
         lacks_emoji + "\n"},
        {{"--format", "text"}, emoji, gbk(u"Zhōng\nHǎo "), lacks_emoji + "\n"},
        {{"--format", "annotated"}, utf8::encode(u"中\U00020000\n"), gbk(u"中(zhōng)"),
         "line 1: GBK has no U+20000 (\U00020000); write UTF-8 (--to-encoding utf-8)\n"},
        {{"--format", "text"}, utf8::encode(u"安\n"), "", "line 1: GBK has no U+0100 (Ā); write UTF-8 (--to-encoding utf-8)\n"},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        Arguments arguments{"convert", "--kind", "pinyin", "--to-encoding", "gbk"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const auto input = dir.file("input.txt", c.input);
        arguments.push_back(input.string());
        const ProgramRun run = run_cli(arguments);
        // Status 2 is the one the converter gives for an unencodable character, the same as for
        // undecodable input.
        EXPECT_EQ(run.status, 2) << c.options.back();
        EXPECT_EQ(run.out, c.out) << c.options.back();
        EXPECT_EQ(run.err, "zivaro-cli: " + input.string() + ": " + c.message) << c.options.back();
    }
    // The items without --keep-non-chinese write no character of the input,
    // and the text form's beyond-GBK Han characters are written as pinyin.
    const TempDir dir;
    // Items without --keep-non-chinese give U+20000 its pinyin hē and the emoji '###', all of it
    // in GBK, so status 0.
    const auto input = dir.file("input.txt", utf8::encode(u"中\U00020000\U0001F600\n"));
    const ProgramRun items = run_cli({"convert", "--kind", "pinyin", "--to-encoding", "gbk", input.string()});
    EXPECT_EQ(items.status, 0) << items.err;
    EXPECT_EQ(items.out, gbk(u"zhōng hē ### \n"));
    const ProgramRun text = run_cli({"convert", "--kind", "pinyin", "--to-encoding", "gbk", "--format", "text",
                                     dir.file("han.txt", utf8::encode(u"中\U00020000\n")).string()});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_EQ(text.out, gbk(u"Zhōng hē\n"));
}

// Inputs are converted in turn into one stream. first.txt is GBK with CRLF and second.txt is UTF-8
// without a final break, so their outputs join as 'k \r\n' + 'l ' with nothing added between them.
// Each input's encoding is detected on its own.
TEST(ConvertCommand, ReadsFilesInTurnAndStandardInputForDashOrNoFile)
{
    const TempDir dir;
    const auto first = dir.file("first.txt", gbk(u"中\r\n"));
    const auto second = dir.file("second.txt", utf8::encode(u"国"));
    const auto piped = dir.file("piped.txt", utf8::encode(u"女\n"));

    EXPECT_EQ(run_cli({"convert", "--kind", "wubi86", first, second}).out, "k \r\nl ");
    // A '-' among the files reads standard input at that place in the order.
    EXPECT_EQ(run_cli({"convert", "--kind", "wubi86", first, "-", second}, stdin_from(piped)).out, "k \r\nvvv \nl ");
    EXPECT_EQ(run_cli({"convert", "--kind", "wubi86"}, stdin_from(piped)).out, "vvv \n");
    // After '--', a '-' is still taken as standard input.
    EXPECT_EQ(run_cli({"convert", "--kind", "wubi86", "--", "-"}, stdin_from(piped)).out, "vvv \n");
}

// A missing file or a folder after a good file gives status 1 and no output at all, because every
// named file is checked before the first write.
TEST(ConvertCommand, UnreadableFilesStopItBeforeAnyOutput)
{
    const TempDir dir;
    const auto good = dir.file("good.txt", "a\n").string();
    const std::string missing = (dir.path() / "missing.txt").string();
    const std::string folder = dir.path().string();
    struct Case {
        Arguments files;
        std::string message;
    };
    const Case cases[] = {
        {{good, missing}, "cannot read " + missing + ": No such file or directory"},
        {{good, folder}, "cannot read " + folder + ": Is a directory"},
    };
    for (const auto& c : cases) {
        Arguments arguments{"convert", "--kind", "pinyin"};
        arguments.insert(arguments.end(), c.files.begin(), c.files.end());
        const ProgramRun run = run_cli(arguments);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    }
}

// 'ab\x81\x20' fails at offset 2, where the lead byte 0x81 is followed by 0x20. 中国 cut to 5 bytes
// leaves 国 unfinished from offset 3. In UTF-16 the mark takes bytes 0–1 and 中 bytes 2–3, so the
// odd byte and the lone surrogate both sit at offset 4.
TEST(ConvertCommand, UndecodableBytesAreReportedWithTheirOffset)
{
    const TempDir dir;
    struct Case {
        const char* what;
        std::string input;
        Arguments options;
        std::string message;
        // Only a guessed encoding may be wrong, so the --from-encoding hint is expected only then;
        // a forced one or one named by a byte-order mark gets none.
        bool hints_at_encoding = false;  // only a guessed encoding may be the wrong one
    };
    // UTF-8 judged from a start of plain ASCII longer than what detection reads.
    const std::string long_ascii(100000, 'a');
    const Case cases[] = {
        {"forced utf-8", gbk(u"中"), {"--from-encoding", "utf-8"}, "the bytes at offset 0 are not valid UTF-8"},
        {"forced gbk", "ab\x81\x20", {"--from-encoding", "gbk"}, "the bytes at offset 2 are not valid GBK"},
        {"forced utf-8 cut off",
         utf8::encode(u"中国").substr(0, 5),
         {"--from-encoding", "utf8"},
         "the bytes at offset 3 are not valid UTF-8"},
        {"forced utf-16 odd",
         std::string("\xFF\xFE\x2D\x4E\x00", 5),
         {"--from-encoding", "utf-16le"},
         "the bytes at offset 4 are not valid UTF-16LE"},
        {"detected utf-8", long_ascii + "\xFF", {}, "the bytes at offset 100000 are not valid UTF-8", true},
        {"utf-16 named by its byte-order mark, with a lone surrogate",
         std::string("\xFF\xFE\x2D\x4E\x00\xDC\x0A\x00", 8),
         {},
         "the bytes at offset 4 are not valid UTF-16LE"},
    };
    for (const auto& c : cases) {
        Arguments arguments{"convert", "--kind", "quwei"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        const auto input = dir.file("input.txt", c.input);
        arguments.push_back(input.string());
        const ProgramRun run = run_cli(arguments);
        EXPECT_EQ(run.status, 2) << c.what;
        EXPECT_NE(run.err.find(input.string() + ": " + c.message), std::string::npos) << c.what << ": " << run.err;
        // Checks both ways: the hint is present exactly when the case expects it.
        EXPECT_EQ(run.err.find("--from-encoding") != std::string::npos, c.hints_at_encoding) << c.what << ": " << run.err;
    }
}

TEST(ConvertCommand, InputAndOutputFailuresExitWithStatusOne)
{
    const TempDir dir;
    const auto text = dir.file("text.txt", utf8::encode(u"中国\n"));

    // Every write to /dev/full fails, which must give status 1 and a message on the error stream.
    const ProgramRun full = run_cli({"convert", "--kind", "pinyin", text}, stdout_to("/dev/full"));
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("cannot write the output"), std::string::npos) << full.err;

    // Standard input that is a folder makes the read fail, so the stream goes bad and the run
    // reports a read error with status 1.
    const ProgramRun unreadable = run_cli({"convert", "--kind", "pinyin"}, stdin_from(dir.path()));
    EXPECT_EQ(unreadable.status, 1);
    EXPECT_NE(unreadable.err.find("standard input: read error"), std::string::npos) << unreadable.err;
}

TEST(ConvertCommand, MemoryStaysBoundedForOneHugeLine)
{
    // 26 MB of UTF-8 without a single line break: held whole, the line and its
    // codes would need several times that.
    const TempDir dir;
    // Each piece is 13 bytes of UTF-8 (3+3+1+1+1+3); 2,000,000 pieces make 26,000,000 bytes with
    // no line break.
    const std::string piece = utf8::encode(u"中国 a1，");
    constexpr std::size_t kPieces = 2'000'000;
    std::string line;
    line.reserve(piece.size() * kPieces);
    for (std::size_t i = 0; i < kPieces; ++i) line += piece;
    const auto input = dir.file("huge.txt", line);

    const ProgramRun run = run_cli({"convert", "--kind", "pinyin", input}, stdout_to(dir.path() / "out.txt"));
    EXPECT_EQ(run.status, 0) << run.err;
    // Sanitizers keep freed memory in quarantine, so peak memory says nothing there.
    if (ZIVARO_SANITIZED == 0) {
        // 64 * 1024 KiB is 64 MiB, below the input plus its output held whole; the input is read
        // 64 KiB at a time and converted output is written after each chunk.
        EXPECT_LT(run.max_resident_kib, 64 * 1024);
    }
    // Each piece gives 23 bytes: 'zhōng ' is 6, 'guó ' is 5 and three '### ' are 12. The space
    // gives no item, while 'a', '1' and '，' give one '###' each.
    EXPECT_EQ(std::filesystem::file_size(dir.path() / "out.txt"),
              kPieces * std::string("zhōng guó ### ### ### ").size());
}

}  // namespace
}  // namespace zivaro::cli::testing
