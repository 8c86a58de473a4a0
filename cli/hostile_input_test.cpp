// zivaro-cli fed what no one should feed it: huge, binary, broken or vanishing
// texts and broken dictionaries. It must convert correctly or fail with a clear
// message and a non-zero status; never crash, hang or grow without bound.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "cli/testing/cli_test_support.h"
#include "dictionary/cp936.h"
#include "dictionary/testing/random_bytes.h"
#include "dictionary/utf8.h"

namespace zivaro::cli::testing {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

// Sanitizers keep freed memory in quarantine, so peak memory says nothing there.
constexpr bool kMeasuresMemory = ZIVARO_SANITIZED == 0;

using testing_support::random_bytes;

// The built dictionaries, copied into a test's own data folder but for the
// files a test puts there itself or leaves out.
const fs::path kBuiltDictionaries = fs::path(ZIVARO_CLI).parent_path() / "img";

void copy_built_dictionaries(const TempDir& dir, std::initializer_list<std::string_view> except = {})
{
    for (const std::string_view file : {"1.jpg", "2.jpg", "3.jpg", "pinyin.bin"}) {
        if (std::find(except.begin(), except.end(), file) == except.end()) {
            fs::copy_file(kBuiltDictionaries / file, dir.path() / file);
        }
    }
}

std::string repeated(const std::string& piece, std::size_t times)
{
    std::string s;
    s.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

TEST(HostileInput, TwoHundredMegabytesStreamInBoundedMemory)
{
    const TempDir dir;
    const std::string line = utf8::encode(u"中华人民共和国，汉字拼音五笔区位。\n");
    const std::string block = repeated(line, 1024 * 1024 / line.size());
    const fs::path input = dir.path() / "big.txt";
    {
        std::ofstream out(input, std::ios::binary);
        for (int i = 0; i < 200; ++i) out << block;
    }
    const std::size_t lines = 200 * (block.size() / line.size());
    const ProgramRun run = run_cli({"convert", "--kind", "wubi86", input}, stdout_to(dir.path() / "out.txt"));
    EXPECT_EQ(run.status, 0) << run.err;
    if (kMeasuresMemory) {
        EXPECT_LT(run.max_resident_kib, 64 * 1024);
    }
    const std::string one = run_cli({"convert", "--kind", "wubi86"}, stdin_from(dir.file("one.txt", line))).out;
    EXPECT_EQ(fs::file_size(dir.path() / "out.txt"), lines * one.size());
}

TEST(HostileInput, StrangeTextsConvertOrFailClearly)
{
    struct Case {
        const char* what;
        std::string bytes;
        Arguments options;
        int status;
        std::string out_or_message;  // the whole output for status 0, a part of the message otherwise
    };
    const std::string image = read_file(fs::path(ZIVARO_SOURCE_DIR) / "data/artwork/news0.jpg");
    // More GBK than the first chunk holds, then UTF-8, as `cat gbk.txt utf8.txt` makes it.
    const std::string gbk_text = repeated(cp936::encode(u"中华人民共和国，汉字拼音五笔区位。\n"), 2200);
    const std::string gbk_turns_utf8 =
        "offset " + std::to_string(gbk_text.size()) + " are UTF-8, although the input began as GBK";
    const std::string utf8_text = utf8::encode(u"我们一起去北京\n");
    const Case cases[] = {
        {"gbk, then utf-8", gbk_text + utf8_text, {}, 2, gbk_turns_utf8},
        {"utf-8 missing a byte", utf8_text + "\xE4\xAD" + utf8_text, {}, 2,
         "offset " + std::to_string(utf8_text.size()) + " are not valid UTF-8"},
        {"nul bytes", std::string("中\0国\n", 8), {}, 0, "zhōng ### guó \n"},
        {"a stray byte in gbk, detected", "\xD6\xD0\xFF\n", {}, 0, "zhōng ### \n"},
        {"more invalid than valid gbk, detected", "\xD6\xD0\xFF\x81\n", {}, 2, "name its encoding"},
        {"random bytes", random_bytes(100 * 1024), {}, 2, "neither UTF-8 nor GBK"},
        {"utf-8 cut in its last character", utf8::encode(u"银行走") + "\xE8\xB5", {}, 2,
         "offset 9 are not valid UTF-8: the input ends inside a character"},
        {"a large utf-8 file cut in its last character",
         repeated(utf8::encode(u"中\n"), 30000) + "\xE8\xB5",
         {},
         2,
         "offset 120000 are not valid UTF-8: the input ends inside a character"},
        {"a lone surrogate, forced", std::string("\x2D\x4E\x00\xDC\x0A\x00", 6), {"--from-encoding", "utf-16le"},
         2, "offset 2 are not valid UTF-16LE"},
        {"a lone surrogate after a byte-order mark", std::string("\xFE\xFF\x4E\x2D\xD8\x3D\x00\x0A", 8), {}, 2,
         "offset 4 are not valid UTF-16BE"},
        {"a character gbk lacks, kept", utf8::encode(u"中\n好\U0001F600"), {"--keep-non-chinese", "--to-encoding", "gbk"}, 2,
         "line 2: GBK has no U+1F600 (\U0001F600)"},
        {"invalid gbk, forced", "\xD6\xD0\xFF\n", {"--from-encoding", "gbk"}, 2, "offset 2"},
        {"invalid utf-8, forced", "\xE4\xB8\xAD\xC0\x80\n", {"--from-encoding", "utf-8"}, 2, "offset 3"},
        {"utf-8 that breaks after the first chunk",
         repeated(utf8::encode(u"中\n"), 30000) + "\xFF\n",
         {},
         2,
         "--from-encoding"},
        {"utf-16 cut in a character", "\xFF\xFE\x2D\x4E\x0A", {"--from-encoding", "utf-16le"}, 2,
         "offset 4 are not valid UTF-16LE: the input ends inside a character"},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        Arguments arguments{"convert", "--kind", "pinyin"};
        arguments.insert(arguments.end(), c.options.begin(), c.options.end());
        arguments.push_back(dir.file("input.txt", c.bytes).string());
        const ProgramRun run = run_cli(arguments);
        EXPECT_EQ(run.status, c.status) << c.what << ": " << run.err;
        if (c.status == 0) {
            EXPECT_EQ(run.out, c.out_or_message) << c.what;
        } else {
            EXPECT_NE(run.err.find(c.out_or_message), std::string::npos) << c.what << ": " << run.err;
        }
    }
    // A picture is no text: refused with a hint unless its encoding is named.
    const TempDir dir;
    const std::string picture = dir.file("picture.jpg", image).string();
    const ProgramRun run = run_cli({"convert", "--kind", "quwei", picture});
    EXPECT_EQ(run.status, 2) << run.err;
    EXPECT_NE(run.err.find("--from-encoding"), std::string::npos) << run.err;
    // UTF-8 holds every character, so there the text GBK cannot hold converts.
    const ProgramRun kept = run_cli({"convert", "--kind", "pinyin", "--keep-non-chinese", "--to-encoding", "utf-8",
                                     dir.file("emoji.txt", utf8::encode(u"中\n好\U0001F600")).string()});
    EXPECT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(kept.out, "zhōng \nhǎo \U0001F600 ");
}

TEST(HostileInput, FilesThatAreNoTextOrGoAwayWhileRead)
{
    const TempDir dir;
    const ProgramRun folder = run_cli({"convert", "--kind", "pinyin", dir.path().string()});
    EXPECT_EQ(folder.status, 1);
    EXPECT_NE(folder.err.find(dir.path().string()), std::string::npos) << folder.err;

    const ProgramRun device = run_cli({"convert", "--kind", "pinyin", "/dev/null"});
    EXPECT_EQ(device.status, 0) << device.err;
    EXPECT_EQ(device.out, "");

    // Cut short and deleted while the tool reads it. Where the cut falls is up
    // to the machine's timing, so the tool may convert what it read and end
    // normally, or fail naming the file: a read error, or a character cut in
    // two whose offset it gives. Either way it wrote the start of the text's
    // conversion and nothing else.
    const std::string line = utf8::encode(u"中国\n");
    const fs::path big = dir.file("big.txt", repeated(line, 4'000'000));
    std::thread shrink([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        fs::resize_file(big, 1000);
        fs::remove(big);
    });
    const ProgramRun vanishing = run_cli({"convert", "--kind", "pinyin", big.string()}, stdout_to(dir.path() / "out"));
    shrink.join();
    if (vanishing.status != 0) {
        EXPECT_TRUE(vanishing.status == 1 || vanishing.status == 2) << vanishing.status << ": " << vanishing.err;
        EXPECT_NE(vanishing.err.find(big.string()), std::string::npos) << vanishing.err;
    }
    const std::string converted_line = run_cli({"convert", "--kind", "pinyin", dir.file("line.txt", line).string()}).out;
    ASSERT_FALSE(converted_line.empty());
    const std::string written = read_file(dir.path() / "out");
    EXPECT_TRUE(repeated(converted_line, written.size() / converted_line.size() + 1).starts_with(written))
        << "status " << vanishing.status << ", " << written.size() << " bytes written: " << vanishing.err;
}

// Writes `text` into the named pipe once a reader has opened it, as a shell's
// `printf ... > pipe` does; gives up after a while when no reader comes.
void write_when_read(const fs::path& pipe, const std::string& text)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    int descriptor = -1;
    while ((descriptor = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK)) < 0) {
        if (errno != ENXIO || std::chrono::steady_clock::now() > deadline) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ::fcntl(descriptor, F_SETFL, 0);
    [[maybe_unused]] const ssize_t written = ::write(descriptor, text.data(), text.size());
    ::close(descriptor);
}

// A pipe gives its text once: opened a second time it would have lost the
// first writer's text and waited for another.
TEST(HostileInput, ANamedPipeIsReadOnce)
{
    const TempDir dir;
    const fs::path pipe = dir.path() / "pipe";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const fs::path file = dir.file("file.txt", utf8::encode(u"中\n"));
    struct Case {
        const char* what;
        Arguments inputs;
        std::string out;
    };
    const Case cases[] = {
        {"the pipe alone", {pipe}, "yín háng \n"},
        {"between two files", {file, pipe, file}, "zhōng \nyín háng \nzhōng \n"},
    };
    for (const Case& c : cases) {
        std::thread writer(write_when_read, pipe, utf8::encode(u"银行\n"));
        RunOptions options;
        options.timeout = std::chrono::seconds(60);
        Arguments arguments{"convert", "--kind", "pinyin"};
        arguments.insert(arguments.end(), c.inputs.begin(), c.inputs.end());
        const ProgramRun run = run_cli(arguments, options);
        writer.join();
        EXPECT_FALSE(run.timed_out) << c.what;
        EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.what;
    }
}

TEST(HostileInput, AFileWithoutReadPermission)
{
    // The superuser reads every file; as root the tool runs as "nobody" here.
    const TempDir dir;
    fs::permissions(dir.path(), fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    // Its own data folder: the build folder may lie where "nobody" cannot read.
    copy_built_dictionaries(dir);
    const fs::path secret = dir.file("secret.txt", "中\n");
    fs::permissions(secret, fs::perms::none);
    RunOptions options;
    options.as_nobody = ::geteuid() == 0;
    if (options.as_nobody && run_cli({"--version"}, options).status != 0) {
        GTEST_SKIP() << "the user nobody cannot reach the program in this build folder";
    }
    const ProgramRun run =
        run_cli({"convert", "--data-dir", dir.path().string(), "--kind", "pinyin", secret.string()}, options);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("Permission denied"), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
}

// Dictionaries that are broken in every way we could think of still load: the
// lookups answer what the data allows and the tool ends normally.
// Damaged compiled pinyin data is named in a warning and left aside: readings
// then come in the pinyin file's order and texts convert character by character.
// One changed byte anywhere is enough.
TEST(HostileInput, DamagedCompiledPinyinData)
{
    const std::string compiled = read_file(kBuiltDictionaries / "pinyin.bin");
    ASSERT_GT(compiled.size(), 1000u);
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    std::string one_byte_changed = compiled;
    one_byte_changed[one_byte_changed.size() / 2] ^= 0x01;
    const Case cases[] = {
        {"cut short", compiled.substr(0, compiled.size() / 2), "it is not compiled pinyin data"},
        {"another version", compiled.substr(0, 8) + std::string("\x09\0\0\0", 4) + compiled.substr(12),
         "it is not compiled pinyin data"},
        {"text", "zhong1 中\n", "it is not compiled pinyin data"},
        {"one byte changed", one_byte_changed, "it is damaged: its checksum does not match"},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        copy_built_dictionaries(dir, {"pinyin.bin"});
        dir.file("pinyin.bin", c.bytes);
        const ProgramRun lookup = run_cli({"lookup", "--data-dir", dir.path().string(), "--kind", "pinyin", "说"});
        EXPECT_EQ(lookup.status, 0) << c.what << ": " << lookup.err;
        EXPECT_EQ(lookup.out, "shuì  shuō  yuè  \n") << c.what;
        EXPECT_NE(lookup.err.find(std::string("pinyin.bin: ") + c.reason), std::string::npos) << lookup.err;
        EXPECT_NE(lookup.err.find("converted character by character"), std::string::npos) << lookup.err;
        const ProgramRun convert = run_cli(
            {"convert", "--data-dir", dir.path().string(), "--kind", "pinyin", dir.file("in.txt", "银行\n").string()});
        EXPECT_EQ(convert.out, "yín háng \n") << c.what;  // 3.jpg's first reading of 行 is háng
    }
}

TEST(HostileInput, BrokenDictionaries)
{
    struct Case {
        const char* what;
        std::string wubi86;
        std::string expected;  // zivaro-cli lookup --kind wubi86 中
    };
    const std::string gbk_line = cp936::encode(u"中 k khk");
    const Case cases[] = {
        {"empty", "", "暂缺"},
        {"cut inside a two-byte character", gbk_line + "\r\n" + cp936::encode(u"国 l").substr(0, 1), "k khk "},
        {"a caret in the data", cp936::encode(u"^中 k^x\r\n"), "k "},
        {"a line of a megabyte", gbk_line + std::string(1 << 20, 'y') + "\r\n",
         "k khk" + std::string(1 << 20, 'y') + " "},
        {"LF line ends", gbk_line + "\n" + cp936::encode(u"国 l\n"), "k khk "},
        // A lone CR is text: the whole file is one record, read to its end.
        {"CR line ends", gbk_line + "\r" + cp936::encode(u"国 l\r"), "k khk\r国 l\r "},
        {"binary", std::string("\x00\xFF\xD6\xD0\x80\x81", 6), "€\xEF\xBF\xBD "},
    };
    for (const auto& c : cases) {
        const TempDir dir;
        write_empty_dictionaries(dir);
        std::ofstream(dir.path() / "1.jpg", std::ios::binary) << c.wubi86;
        const ProgramRun run = run_cli({"lookup", "--data-dir", dir.path().string(), "--kind", "wubi86", "中"});
        EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, c.expected + "\n") << c.what;
    }
}

// Whatever lies in the data folder under a dictionary's name, a pipe or a file
// larger than any dictionary, is left unread with a warning naming it; the
// lookups go on without it.
TEST(HostileInput, DataFilesThatAreNoDictionariesAreRefusedUnread)
{
    struct Case {
        const char* file;
        bool pipe;  // else a sparse file just over the size limit
        std::uintmax_t size;
        std::string reason;
        const char* kind;  // of the lookup of 说 that reads the file
        std::string out;
    };
    const std::string without_ranks = "shuì  shuō  yuè  \n";  // the pinyin file's order
    const Case cases[] = {
        {"pinyin.bin", true, 0, "not a regular file", "pinyin", without_ranks},
        {"pinyin.bin", false, (64u << 20) + 1, "File too large", "pinyin", without_ranks},
        {"1.jpg", false, (128u << 20) + 1, "File too large", "wubi86", "暂缺\n"},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        copy_built_dictionaries(dir, {c.file});
        const fs::path strange = dir.path() / c.file;
        if (c.pipe) {
            ASSERT_EQ(::mkfifo(strange.c_str(), 0600), 0);
        } else {
            dir.file(c.file, "");
            fs::resize_file(strange, c.size);
        }
        RunOptions options;
        options.timeout = std::chrono::seconds(60);
        const ProgramRun run = run_cli({"lookup", "--data-dir", dir.path().string(), "--kind", c.kind, "说"}, options);
        EXPECT_FALSE(run.timed_out) << c.file;
        EXPECT_EQ(run.status, 0) << c.file << ": " << run.err;
        EXPECT_NE(run.err.find(strange.string() + ": " + c.reason), std::string::npos) << c.file << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.file;
    }
}

// A damaged dictionary is still read as it is, but never in silence: the
// warning names the file and the first record out of form.
TEST(HostileInput, DamagedDictionariesAreNamedWithTheirRecord)
{
    const std::string wubi86 = read_file(kBuiltDictionaries / "1.jpg");
    const std::string cut_record = cp936::encode(u"\r\n灿 om o");
    const std::size_t cut = wubi86.find(cut_record);
    ASSERT_NE(cut, std::string::npos);
    struct Case {
        const char* what;
        const char* file;
        std::string bytes;
        const char* kind;
        std::u16string characters;  // looked up in turn
        std::string out;
        std::string warning;
    };
    const Case cases[] = {
        {"cut in the middle", "1.jpg", wubi86.substr(0, cut + cut_record.size()), "wubi86", u"灿中", "om o \n暂缺\n",
         "1.jpg: record " + std::to_string(std::count(wubi86.begin(), wubi86.begin() + static_cast<long>(cut), '\n') + 2) +
             " (灿 om o) is cut short"},
        {"a record out of form", "1.jpg", cp936::encode(u"中 k khk\r\n国 L9\r\n说 yu\r\n"), "wubi86", u"中说",
         "k khk \nyu \n", "1.jpg: record 2 (国 L9) is not a record of this dictionary"},
        {"a pinyin record out of form", "3.jpg", cp936::encode(u"zhong1=中\r\nguo=国\r\n"), "pinyin", u"中",
         "zhōng  \n", "3.jpg: record 2 (guo=国) is not a record of this dictionary"},
    };
    for (const Case& c : cases) {
        const TempDir dir;
        // Without compiled pinyin data the damaged 3.jpg is what the lookups read.
        copy_built_dictionaries(dir, {c.file, "pinyin.bin"});
        dir.file(c.file, c.bytes);
        std::string out;
        for (const char16_t character : c.characters) {
            const ProgramRun run = run_cli(
                {"lookup", "--data-dir", dir.path().string(), "--kind", c.kind, utf8::encode(std::u16string(1, character))});
            EXPECT_EQ(run.status, 0) << c.what << ": " << run.err;
            EXPECT_NE(run.err.find("warning: damaged dictionary " + (dir.path() / c.warning).string()),
                      std::string::npos)
                << c.what << ": " << run.err;
            out += run.out;
        }
        EXPECT_EQ(out, c.out) << c.what;
    }
}

TEST(HostileInput, AHundredMegabyteDictionaryLoads)
{
    const TempDir dir;
    write_empty_dictionaries(dir);
    {
        std::ofstream out(dir.path() / "3.jpg", std::ios::binary);
        const std::string line = cp936::encode(u"zhong1=中钟忠衷终") + "\r\n";
        for (std::size_t written = 0; written < 100u << 20; written += line.size()) out << line;
    }
    const ProgramRun run = run_cli({"lookup", "--data-dir", dir.path().string(), "--kind", "pinyin", "国"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "暂缺\n");
}

}  // namespace
}  // namespace zivaro::cli::testing
