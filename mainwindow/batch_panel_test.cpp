// Batch mode through the real window: the four conversion buttons and text
// files opened into the input box.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"
#include "mainwindow/text_file.h"
#include "platform/testing/message_box_reader.h"

namespace zivaro {
namespace {

// Short names for the three kinds the cases press.
constexpr LookupKind kPinyin = LookupKind::Pinyin;
constexpr LookupKind kWubi86 = LookupKind::Wubi86;
constexpr LookupKind kQuwei = LookupKind::Quwei;

class BatchConversion : public testing::Test {
protected:
    // Each test gets a fresh fixture folder, whose first list gives 国 one reading and 中 two and
    // whose second gives each two codes, and a window started on it in batch mode.
    BatchConversion()
    {
        // 中 has two readings; 好 is in no dictionary.
        folder_.write_all({u"guo2=国", u"zhong1=中", u"zhong4=中"}, {u"中 k khk", u"国 l lgyi"});
        started_ = std::make_unique<StartedMainWindow>(folder_.path());
        window().show_batch_mode();
    }

    MainWindow& window() { return started_->window; }
    BatchPanel& batch() { return window().batch_panel(); }
    PlainTextArea& input() { return batch().input_area(); }
    PlainTextArea& output() { return batch().output_area(); }
    // The output frame's title, which names the button of the last conversion.
    QString heading() { return batch().output_frame().title(); }

    FixtureProgramFolder folder_;
    std::unique_ptr<StartedMainWindow> started_;
};

struct BatchCase {
    const char* name;
    const char16_t* input;  // as the box holds it: lines separated by \n
    LookupKind button;
    const char16_t* output;
};

// Runs the fixture once per BatchCase below; each test takes its name from the case's name field.
class BatchConversionCases : public BatchConversion, public testing::WithParamInterface<BatchCase> {};

TEST_P(BatchConversionCases, ButtonConvertsTheInputBoxIntoTheOutputBox)
{
    const BatchCase& c = GetParam();
    input().setPlainText(QString::fromUtf16(c.input));

    // The output is checked straight after the click, so the click must finish the whole
    // conversion before returning.
    batch().convert_button(c.button).click();

    EXPECT_EQ(output().toPlainText(), QString::fromUtf16(c.output));
    // The heading is built from the button's own text, so it holds whatever the current forms made
    // the button say.
    EXPECT_EQ(heading(), QStringLiteral("转换结果(") + batch().convert_button(c.button).text() + QStringLiteral("):"));
}

// Each output word ends in a space and each line in LF, and a one-line text gets one more, empty
// line. An ASCII space is dropped, while a tab, a letter or a full-width mark becomes ###. 中, with
// two readings, comes out zhōng, and only k of its two wubi codes is written. 好 gets 暂缺 for pinyin
// yet still has a quwei code, and 😀 becomes ###.
INSTANTIATE_TEST_SUITE_P(Inputs, BatchConversionCases,
                         testing::Values(
                             // A text of one line gets one more, empty line.
                             BatchCase{"empty_input", u"", kPinyin, u"\n\n"},
                             BatchCase{"only_spaces", u"   ", kPinyin, u"\n\n"},
                             BatchCase{"letters_and_a_space", u"A B", kPinyin, u"### ### \n\n"},
                             BatchCase{"two_lines", u"中\n国", kPinyin, u"zhōng \nguó \n"},
                             BatchCase{"two_lines_and_a_final_break", u"中\n国\n", kPinyin, u"zhōng \nguó \n\n"},
                             BatchCase{"a_tab_is_not_looked_up", u"中\t国", kPinyin, u"zhōng ### guó \n\n"},
                             // The box knows only lines: a lone CR or LF it is given is a line break.
                             BatchCase{"lone_cr_breaks_the_line", u"中\r国", kPinyin, u"zhōng \nguó \n"},
                             BatchCase{"crlf_is_one_break", u"中\r\n国", kPinyin, u"zhōng \nguó \n"},
                             BatchCase{"full_width_marks_are_no_han_characters", u"中，　", kPinyin, u"zhōng ### ### \n\n"},
                             BatchCase{"full_width_marks_have_a_quwei_code", u"中，　", kQuwei, u"5448 0312 0101 \n\n"},
                             BatchCase{"first_of_several_wubi_codes", u"中国", kWubi86, u"k l \n\n"},
                             BatchCase{"unlisted_character_has_no_pinyin", u"好", kPinyin, u"暂缺 \n\n"},
                             BatchCase{"unlisted_character_has_a_quwei_code", u"好", kQuwei, u"2635 \n\n"},
                             BatchCase{"character_outside_gbk", u"😀中", kPinyin, u"### zhōng \n\n"}),
                         [](const testing::TestParamInfo<BatchCase>& test) { return std::string(test.param.name); });

// Pinyin first, then quwei on the same input: the quwei result replaces the pinyin one instead of
// following it, and the input stays as typed.
TEST_F(BatchConversion, AnotherButtonReplacesTheOutputAndTheHeading)
{
    input().setPlainText(QStringLiteral("中国"));
    batch().convert_button(kPinyin).click();
    batch().convert_button(kQuwei).click();

    EXPECT_EQ(output().toPlainText(), QStringLiteral("5448 2590 \n\n"));
    EXPECT_EQ(heading(), QStringLiteral("转换结果(转换为区位码):"));
    EXPECT_EQ(input().toPlainText(), QStringLiteral("中国"));
}

// With the real dictionaries the pinyin button decides polyphones by words;
// the other buttons convert character by character as ever.
TEST(BatchConversionRealDictionaries, PinyinIsDecidedByWords)
{
    // Started on ZIVARO_PROGRAM_DIR rather than a fixture folder, so the real dictionaries choose
    // háng for 行 in 银行 and cháng for 长 in 很长.
    StartedMainWindow started(ZIVARO_PROGRAM_DIR);
    BatchPanel& batch = started.window.batch_panel();
    batch.input_area().setPlainText(QStringLiteral("他在银行工作，\n走了很长的路。"));
    batch.convert_button(LookupKind::Pinyin).click();
    EXPECT_EQ(batch.output_area().toPlainText(),
              QStringLiteral("tā zài yín háng gōng zuò ### \nzǒu le hěn cháng de lù ### \n"));
    batch.convert_button(LookupKind::Quwei).click();
    // section(u' ', 2, 3) takes the third and fourth space-separated fields, the codes of 银 and 行,
    // one per character.
    EXPECT_EQ(batch.output_area().toPlainText().section(u' ', 2, 3), QStringLiteral("5088 4848"));  // 银行
}

// Text files of every kind a user has, and the ways opening one can come to nothing.
class OpenTextFile : public BatchConversion {
protected:
    // Both areas start with marker text, so each test can see whether an open changed them. The
    // file dialog is replaced by a lambda that records each ask and answers answer_.
    OpenTextFile()
    {
        input().setPlainText(QStringLiteral("before"));
        output().setPlainText(QStringLiteral("output"));
        window().set_open_file_dialog(
            [this](QWidget&, const QString& title, const QString& filter, const QString& folder) {
                // Title and filter are kept joined by '|', the form the first test compares
                // against.
                asked_.append(title + u'|' + filter);
                started_in_.append(folder);
                return answer_;
            });
    }

    // Writes the bytes into this test's own temporary folder and answers the path; a failed open
    // fails the test, but the path is still answered.
    QString write(const char* name, const QByteArray& bytes)
    {
        const QString path = files_.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    void open(const QString& answer)
    {
        // Set before the action fires, because the dialog lambda answers whatever answer_ holds
        // when it is called; an empty answer stands for a cancel.
        answer_ = answer;
        window().menus().open_text_file->trigger();
    }

    QTemporaryDir files_;
    QString answer_;
    QStringList asked_;
    QStringList started_in_;
};

TEST_F(OpenTextFile, ReadsEveryCommonEncodingIntoTheInputBoxAndEmptiesTheOldOutput)
{
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Each file must come out as 中国, a line break and A 好, so a BOM or a CRLF leaves no trace in
    // the box. The UTF-16 arrays pass their length, 16, so their zero bytes are not taken as the
    // end.
    const Case cases[] = {
        {"gbk.txt", QByteArray("\xD6\xD0\xB9\xFA\r\nA \xBA\xC3")},
        {"utf8.txt", QByteArray("\xE4\xB8\xAD\xE5\x9B\xBD\nA \xE5\xA5\xBD")},
        {"utf8-bom.txt", QByteArray("\xEF\xBB\xBF\xE4\xB8\xAD\xE5\x9B\xBD\r\nA \xE5\xA5\xBD")},
        {"utf16le-bom.txt", QByteArray("\xFF\xFE\x2D\x4E\xFD\x56\r\0\n\0A\0 \0\x7D\x59", 16)},
        {"utf16be-bom.txt", QByteArray("\xFE\xFF\x4E\x2D\x56\xFD\0\r\0\n\0A\0 \x59\x7D", 16)},
    };
    for (const Case& c : cases) {
        // A conversion runs before each open, so the emptied output and heading are seen afresh
        // each time.
        batch().convert_button(LookupKind::Pinyin).click();
        ASSERT_FALSE(output().toPlainText().isEmpty());
        open(write(c.name, c.bytes));
        EXPECT_EQ(input().toPlainText(), QStringLiteral("中国\nA 好")) << c.name;
        EXPECT_EQ(output().toPlainText(), QString()) << c.name;
        EXPECT_EQ(heading(), QStringLiteral("转换结果:")) << c.name;
    }
    // Only the first ask is checked: its title and the filter offering .txt files and all files.
    EXPECT_EQ(asked_.first(), QStringLiteral("打开文本文件|文本文件 (*.txt);;所有文件(*.*) (*)"));
}

TEST_F(OpenTextFile, CancelLeavesBothBoxesAsTheyWere)
{
    open(QString());
    EXPECT_EQ(input().toPlainText(), QStringLiteral("before"));
    EXPECT_EQ(output().toPlainText(), QStringLiteral("output"));
    // A cancel asks only once and opens nothing.
    EXPECT_EQ(asked_.size(), 1);
}

// A file over the size the window opens (sparse, so quick to make), a device
// that would never end, a pipe: all refused unread, and the user is told why.
TEST_F(OpenTextFile, WhatCannotBeReadLeavesBothBoxesAndSaysWhy)
{
    const QString huge = write("huge.txt", "text");
    // The file grows to one byte past kLargestTextFile without its bytes being written.
    std::filesystem::resize_file(huge.toStdString(), kLargestTextFile + 1);
    const QString pipe = files_.filePath(QStringLiteral("pipe"));
    // A named pipe: opening it for reading would wait for a writer, so it has to be refused
    // unread.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    struct Case {
        QString answer;
        QString reason;
    };
    // The first two reasons are the system's error texts and the rest the window's own; /dev/zero
    // and the pipe get the same not-a-regular-file reason.
    const Case cases[] = {
        {files_.filePath(QStringLiteral("missing.txt")), QStringLiteral("No such file or directory")},
        {files_.path(), QStringLiteral("Is a directory")},
        {huge, QStringLiteral("文件大于 32 MB")},
        {QStringLiteral("/dev/zero"), QStringLiteral("不是普通文件")},
        {pipe, QStringLiteral("不是普通文件")},
    };
    for (const Case& c : cases) {
        ShownMessageBox shown;
        // Armed before the open, so that it reads and closes the box the action shows.
        read_and_close_next_message_box(shown);
        open(c.answer);
        EXPECT_EQ(input().toPlainText(), QStringLiteral("before")) << c.answer.toStdString();
        EXPECT_EQ(output().toPlainText(), QStringLiteral("output"));
        ASSERT_TRUE(shown.found) << c.answer.toStdString();
        EXPECT_TRUE(shown.text.contains(c.answer)) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(c.reason)) << shown.text.toStdString();
    }
}

// Bytes the command-line tool refuses are refused here too, by the same rule:
// the box names the file and the byte where it went wrong, and the input box
// keeps what it held.
TEST_F(OpenTextFile, BytesThatAreNoSoundTextLeaveBothBoxesAndSayWhere)
{
    // /bin/ls gives real binary bytes; its first 3 KiB become program.txt.
    QFile program(QStringLiteral("/bin/ls"));
    ASSERT_TRUE(program.open(QIODevice::ReadOnly));
    // A 22-byte valid line: seven three-byte characters and an LF.
    const QByteArray utf8 = QStringLiteral("我们一起去北京\n").toUtf8();
    struct Case {
        const char* name;
        QByteArray bytes;
        QString reason;
    };
    // Byte positions in the reasons count from 0. In cut.txt, 9 is where 好 starts; in
    // lost-byte.txt, 22 is just after the first copy of the 22-byte line. In surrogate.txt, 4
    // follows the first four bytes; in gbk-then-utf8.txt, 5 follows 中国 and the LF in GBK.
    const Case cases[] = {
        {"cut.txt", QStringLiteral("中国\nA 好").toUtf8().chopped(1), QStringLiteral("第 9 字节处断在一个 UTF-8 字符的中间")},
        {"lost-byte.txt", utf8 + "\xE4\xAD" + utf8, QStringLiteral("第 22 字节起不是有效的 UTF-8 编码")},
        {"surrogate.txt", QByteArray("\xFF\xFE\x2D\x4E\x3D\xD8\xFD\x56", 8),
         QStringLiteral("第 4 字节起不是有效的 UTF-16LE 编码")},
        {"program.txt", program.read(3 * 1024), QStringLiteral("它不是文本：从第 4 字节起像是二进制数据")},
        {"gbk-then-utf8.txt", QByteArray("\xD6\xD0\xB9\xFA\n") + utf8,
         QStringLiteral("从第 5 字节起却是 UTF-8 编码")},
    };
    for (const Case& c : cases) {
        const QString path = write(c.name, c.bytes);
        ShownMessageBox shown;
        read_and_close_next_message_box(shown);
        open(path);
        EXPECT_EQ(input().toPlainText(), QStringLiteral("before")) << c.name;
        EXPECT_EQ(output().toPlainText(), QStringLiteral("output")) << c.name;
        ASSERT_TRUE(shown.found) << c.name;
        EXPECT_TRUE(shown.text.contains(path)) << shown.text.toStdString();
        EXPECT_TRUE(shown.text.contains(c.reason)) << shown.text.toStdString();
    }
}

// Expected folders: home for the cancelled ask and again for the next, since a cancel uses none.
// Then comes the folder of first.txt, then other's folder, used although missing.txt there could
// not be read.
TEST_F(OpenTextFile, StartsInTheHomeFolderThenWhereTheLastFileWasChosen)
{
    const QTemporaryDir other;
    open(QString());  // cancelled: no folder was used
    open(write("first.txt", "a"));
    ShownMessageBox shown;
    // Armed for the box the missing file brings up.
    read_and_close_next_message_box(shown);
    open(other.filePath(QStringLiteral("missing.txt")));  // chosen there, though it cannot be read
    open(QString());
    EXPECT_EQ(started_in_, (QStringList{QDir::homePath(), QDir::homePath(), files_.path(), other.path()}));
}

TEST_F(OpenTextFile, AnUnreadableFileLeavesTheInputBoxAsItWas)
{
    const QString path = write("secret.txt", "text");
    // Clears every permission bit, the owner's read included.
    QFile::setPermissions(path, QFileDevice::Permissions());
    // access checks with the real user's rights; a user who still reads the file, such as root,
    // skips the test instead of failing it.
    if (::access(path.toLocal8Bit().constData(), R_OK) == 0) {
        GTEST_SKIP() << "this user reads every file";
    }
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);
    open(path);
    EXPECT_EQ(input().toPlainText(), QStringLiteral("before"));
    // The box carries the system's error text for the refused open.
    EXPECT_TRUE(shown.text.contains(QStringLiteral("Permission denied"))) << shown.text.toStdString();
}

}  // namespace
}  // namespace zivaro
