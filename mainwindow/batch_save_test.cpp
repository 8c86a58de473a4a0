// Batch mode's results through the real window: the read-only result box,
// Save, and the forms menu remembered in the settings folder.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>

#include "dictionary/cp936.h"
#include "mainwindow/batch_forms.h"
#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"
#include "platform/testing/message_box_reader.h"

namespace zivaro {
namespace {

QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

class BatchResult : public testing::Test {
protected:
    BatchResult()
    {
        folder_.write_all({u"guo2=国", u"zhong1=中", u"zhong4=中"}, {u"中 k khk", u"国 l lgyi"});
        started_ = std::make_unique<StartedMainWindow>(ProgramFolders{folder_.path(), settings_folder()});
        window().show_batch_mode();
        window().set_save_file_dialog([this](QWidget&, const QString& title, const QString& filter,
                                             const QString& suggested) {
            asked_.append(title + u'|' + filter + u'|' + suggested);
            return answer_;
        });
        window().set_open_file_dialog(
            [this](QWidget&, const QString&, const QString&, const QString&) { return opened_; });
    }

    std::filesystem::path settings_folder() const { return files_.filePath(QStringLiteral("config")).toStdString(); }
    MainWindow& window() { return started_->window; }
    BatchPanel& batch() { return window().batch_panel(); }
    QString path(const char* name) const { return files_.filePath(QString::fromUtf8(name)); }

    void open(const char* name, const QByteArray& bytes)
    {
        opened_ = path(name);
        QFile file(opened_);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        file.close();
        window().menus().open_text_file->trigger();
    }

    void convert(const QString& input, LookupKind kind = LookupKind::Pinyin)
    {
        batch().input_area().setPlainText(input);
        batch().convert_button(kind).click();
    }

    void save_as(const QString& answer)
    {
        answer_ = answer;
        window().menus().save_result->trigger();
    }

    FixtureProgramFolder folder_;
    QTemporaryDir files_;
    std::unique_ptr<StartedMainWindow> started_;
    QString answer_;
    QString opened_;
    QStringList asked_;
};

TEST_F(BatchResult, TheResultBoxOnlyShowsTheResult)
{
    convert(QStringLiteral("中国"));
    const QString shown = batch().output_area().toPlainText();
    batch().output_area().setFocus();
    QTest::keyClicks(&batch().output_area(), QStringLiteral("abc"));
    QTest::keyClick(&batch().output_area(), Qt::Key_Backspace);
    EXPECT_TRUE(batch().output_area().isReadOnly());
    EXPECT_EQ(batch().output_area().toPlainText(), shown);
    EXPECT_TRUE(batch().output_area().textInteractionFlags().testFlag(Qt::TextSelectableByKeyboard));
}

TEST_F(BatchResult, SaveIsOfferedOnlyWhileABatchResultIsShown)
{
    QAction& save = *window().menus().save_result;
    EXPECT_EQ(save.shortcut(), QKeySequence(Qt::CTRL | Qt::Key_S));
    EXPECT_FALSE(save.isEnabled());
    convert(QStringLiteral("中"));
    EXPECT_TRUE(save.isEnabled());
    window().show_single_character_mode();
    EXPECT_FALSE(save.isEnabled());
    window().show_batch_mode();
    EXPECT_TRUE(save.isEnabled());
    open("new.txt", "国");  // the old result is gone with its text
    EXPECT_FALSE(save.isEnabled());
}

TEST_F(BatchResult, TypedTextIsSavedInUtf8UnderANameForTheKind)
{
    convert(QStringLiteral("中国"), LookupKind::Wubi86);
    save_as(path("out.txt"));
    EXPECT_EQ(file_bytes(path("out.txt")), QByteArray("k l \n\n"));
    EXPECT_EQ(asked_, QStringList{QStringLiteral("保存转换结果|文本文件 (*.txt);;所有文件(*.*) (*)|") +
                                  QDir(QDir::homePath()).filePath(QStringLiteral("转换结果-86五笔.txt"))});
}

// Read back in the encoding the text came in: a GBK file's result goes back
// to GBK, every other file's to UTF-8.
TEST_F(BatchResult, AResultKeepsTheEncodingOfAGbkFileElseUtf8)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray saved;
    };
    const Case cases[] = {
        {"gbk.txt", QByteArray("\xD6\xD0\xB9\xFA"), QByteArray("zh\xA8\xADng gu\xA8\xAE \n\n")},
        {"utf8.txt", QByteArray("\xE4\xB8\xAD\xE5\x9B\xBD"), QStringLiteral("zhōng guó \n\n").toUtf8()},
        {"utf16.txt", QByteArray("\xFF\xFE\x2D\x4E\xFD\x56", 6), QStringLiteral("zhōng guó \n\n").toUtf8()},
    };
    for (const Case& c : cases) {
        open(c.name, c.bytes);
        batch().convert_button(LookupKind::Pinyin).click();
        const QString saved = path(c.name) + QStringLiteral(".out");
        save_as(saved);
        EXPECT_EQ(file_bytes(saved), c.saved) << c.name;
        EXPECT_TRUE(asked_.last().endsWith(QFileInfo(path(c.name)).completeBaseName() + QStringLiteral("-拼音.txt")))
            << asked_.last().toStdString();
    }
}

// A file of one long line is shown in short blocks, yet the text converted,
// the result copied and the file saved hold none of their breaks; a text of
// many lines keeps one block a line.
TEST_F(BatchResult, ALongLineIsShownInShortBlocksButConvertedCopiedAndSavedWhole)
{
    constexpr int kMost = PlainTextArea::kDisplayBlockLength;
    const struct {
        const char* name;
        QString text;
        QString result;
        int input_blocks;
    } cases[] = {
        {"one-line.txt", QStringLiteral("中国").repeated(100'000),
         QStringLiteral("zhōng guó ").repeated(100'000) + QStringLiteral("\n\n"), (200'000 + kMost - 1) / kMost},
        {"lines.txt", QStringLiteral("中国\n").repeated(10'000), QStringLiteral("zhōng guó \n").repeated(10'000) + u'\n',
         10'001},
    };
    for (const auto& c : cases) {
        open(c.name, c.text.toUtf8());
        batch().convert_button(LookupKind::Pinyin).click();
        save_as(path(c.name) + QStringLiteral(".out"));
        batch().output_area().selectAll();
        batch().output_area().copy();

        EXPECT_EQ(batch().input_area().text(), c.text) << c.name;
        EXPECT_EQ(batch().output_area().text(), c.result) << c.name;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.result) << c.name;
        EXPECT_EQ(file_bytes(path(c.name) + QStringLiteral(".out")), c.result.toUtf8()) << c.name;
        EXPECT_EQ(batch().input_area().document()->blockCount(), c.input_blocks) << c.name;
        for (const PlainTextArea* area : {&batch().input_area(), &batch().output_area()}) {
            for (QTextBlock block = area->document()->begin(); block.isValid(); block = block.next()) {
                ASSERT_LE(block.length() - 1, kMost) << c.name;
            }
        }
    }
}

// Kept as it is, the emoji has no place in GBK: the whole result goes out in
// UTF-8 and the user is told why.
TEST_F(BatchResult, AResultGbkCannotHoldIsSavedInUtf8AndTheUserIsTold)
{
    ConversionOptions forms;
    forms.layout.keep_non_chinese = true;
    batch().set_forms(forms);
    open("gbk.txt", QByteArray("\xD6\xD0"));
    batch().input_area().setPlainText(QStringLiteral("中😀"));
    batch().convert_button(LookupKind::Pinyin).click();
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);
    save_as(path("out.txt"));
    EXPECT_EQ(file_bytes(path("out.txt")), QStringLiteral("zhōng 😀 \n\n").toUtf8());
    ASSERT_TRUE(shown.found);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("“😀”"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("UTF-8"))) << shown.text.toStdString();
}

TEST_F(BatchResult, AFileThatCannotBeWrittenIsToldAndTheResultStays)
{
    convert(QStringLiteral("中"));
    const QString result = batch().output_area().toPlainText();
    std::ofstream(path("existing.txt").toStdString()) << "old";
    const QString cases[] = {path("missing/out.txt"), files_.path(), path("existing.txt/out.txt")};
    for (const QString& target : cases) {
        ShownMessageBox shown;
        read_and_close_next_message_box(shown);
        save_as(target);
        ASSERT_TRUE(shown.found) << target.toStdString();
        EXPECT_EQ(shown.title, QStringLiteral("保存转换结果"));
        EXPECT_TRUE(shown.text.contains(target)) << shown.text.toStdString();
        EXPECT_EQ(batch().output_area().toPlainText(), result);
    }
    EXPECT_EQ(file_bytes(path("existing.txt")), QByteArray("old"));
}

TEST_F(BatchResult, CancellingTheDialogWritesNothing)
{
    convert(QStringLiteral("中"));
    save_as(QString());
    EXPECT_EQ(QDir(files_.path()).entryList(QDir::Files), QStringList());
}

// A form chosen converts the result on show again, changes the notes, and is
// there at the next start.
TEST_F(BatchResult, AFormChosenConvertsAgainAndIsRememberedForTheNextStart)
{
    FormsMenu& forms = window().menus().forms;
    EXPECT_TRUE(forms.by_words->isChecked());
    EXPECT_FALSE(forms.keep_non_chinese->isChecked());
    convert(QStringLiteral("中A"));
    EXPECT_EQ(batch().output_area().toPlainText(), QStringLiteral("zhōng ### \n\n"));

    forms.keep_non_chinese->trigger();

    EXPECT_EQ(batch().output_area().toPlainText(), QStringLiteral("zhōng A \n\n"));
    EXPECT_TRUE(batch().note(2).text().contains(QStringLiteral("原样保留"))) << batch().note(2).text().toStdString();
    started_.reset();
    StartedMainWindow next_run(ProgramFolders{folder_.path(), settings_folder()});
    EXPECT_TRUE(next_run.window.menus().forms.keep_non_chinese->isChecked());
    EXPECT_TRUE(next_run.window.batch_panel().forms().layout.keep_non_chinese);
    EXPECT_TRUE(next_run.window.batch_panel().note(2).text().contains(QStringLiteral("原样保留")));
}

TEST(BatchFormsThatCannotBeSaved, AreToldOnceAndStillUsed)
{
    FixtureProgramFolder data;
    StartedMainWindow started(folders_with_unwritable_settings(data.path()));
    FormsMenu& forms = started.window.menus().forms;
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);
    forms.by_words->trigger();
    ASSERT_TRUE(shown.found);
    EXPECT_TRUE(shown.text.contains(QString::fromUtf8(kBatchFormsFileName))) << shown.text.toStdString();
    EXPECT_FALSE(started.window.batch_panel().forms().segment.by_words);

    forms.by_words->trigger();  // no second box, so nothing waits for one here
    EXPECT_TRUE(started.window.batch_panel().forms().segment.by_words);
}

// The issue's examples through the window's menu, with the real dictionaries;
// the settings go to a folder of the test's own.
struct MenuExample {
    const char* name;
    std::function<void(FormsMenu&)> choose;
    const char16_t* input;
    const char16_t* output;
};

class MenuExamples : public testing::TestWithParam<MenuExample> {};

template <class Value>
void choose(QActionGroup& group, Value value)
{
    for (QAction* item : group.actions()) {
        if (item->data().toInt() == static_cast<int>(value)) item->trigger();
    }
}

TEST_P(MenuExamples, HoldInTheWindow)
{
    const MenuExample& example = GetParam();
    const QTemporaryDir settings;
    StartedMainWindow started(ProgramFolders{ZIVARO_PROGRAM_DIR, settings.path().toStdString()});
    BatchPanel& batch = started.window.batch_panel();
    started.window.show_batch_mode();
    example.choose(started.window.menus().forms);
    batch.input_area().setPlainText(QString::fromUtf16(example.input));
    batch.convert_button(LookupKind::Pinyin).click();
    EXPECT_EQ(batch.output_area().toPlainText(), QString::fromUtf16(example.output));
}

INSTANTIATE_TEST_SUITE_P(
    Issue, MenuExamples,
    testing::Values(
        MenuExample{"tone_numbers", [](FormsMenu& m) { choose(*m.tones, ToneStyle::Numbers); }, u"绿色", u"lv4 se4 \n\n"},
        MenuExample{"no_tones", [](FormsMenu& m) { choose(*m.tones, ToneStyle::None); }, u"绿色", u"lü se \n\n"},
        MenuExample{"zhuyin", [](FormsMenu& m) { m.zhuyin->trigger(); }, u"中国", u"ㄓㄨㄥ ㄍㄨㄛˊ \n\n"},
        MenuExample{"by_words", [](FormsMenu&) {}, u"我们一起去看了", u"wǒ men yī qǐ qù kàn le \n\n"},
        MenuExample{"text", [](FormsMenu& m) { choose(*m.format, OutputFormat::Text); }, u"西安是陕西的省会。",
                    u"Xī'ān shì Shǎnxī de shěnghuì.\n\n"},
        MenuExample{"annotated", [](FormsMenu& m) { choose(*m.format, OutputFormat::Annotated); }, u"中国",
                    u"中(zhōng)国(guó)\n\n"},
        MenuExample{"ruby", [](FormsMenu& m) { choose(*m.format, OutputFormat::Ruby); }, u"中国",
                    u"<ruby>中<rt>zhōng</rt></ruby><ruby>国<rt>guó</rt></ruby>\n\n"},
        MenuExample{"sandhi", [](FormsMenu& m) { m.sandhi->trigger(); }, u"一个不对", u"yí gè bú duì \n\n"},
        MenuExample{"names", [](FormsMenu& m) { m.names->trigger(); }, u"单田芳", u"shàn tián fāng \n\n"},
        MenuExample{"names_as_text",
                    [](FormsMenu& m) {
                        m.names->trigger();
                        choose(*m.format, OutputFormat::Text);
                    },
                    u"尉迟恭", u"Yùchí Gōng\n\n"}),
    [](const testing::TestParamInfo<MenuExample>& test) { return std::string(test.param.name); });

TEST_F(BatchResult, ZhuyinRenamesThePinyinButtonAndTheNote)
{
    window().menus().forms.zhuyin->trigger();
    EXPECT_EQ(batch().convert_button(LookupKind::Pinyin).text(), QStringLiteral("转换为注音"));
    EXPECT_TRUE(batch().note(0).text().contains(QStringLiteral("注音批量转换"))) << batch().note(0).text().toStdString();
    convert(QStringLiteral("中"));
    save_as(QString());
    EXPECT_TRUE(asked_.last().endsWith(QStringLiteral("转换结果-注音.txt"))) << asked_.last().toStdString();
}

// A ruby result is saved as a page a browser shows, in the encoding its text
// came in and saying so.
TEST(RubyResult, IsSavedAsAWebPage)
{
    const QTemporaryDir files;
    StartedMainWindow started(ProgramFolders{ZIVARO_PROGRAM_DIR, files.filePath(QStringLiteral("config")).toStdString()});
    MainWindow& window = started.window;
    window.show_batch_mode();
    choose(*window.menus().forms.format, OutputFormat::Ruby);
    QString asked;
    const QString page = files.filePath(QStringLiteral("page.html"));
    window.set_save_file_dialog([&](QWidget&, const QString&, const QString& filter, const QString& suggested) {
        asked = filter + u'|' + QFileInfo(suggested).fileName();
        return page;
    });
    const QString source = files.filePath(QStringLiteral("文章.txt"));
    QFile file(source);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("\xD6\xD0\xB9\xFA<b>");  // 中国<b> in GBK
    file.close();
    window.set_open_file_dialog([&](QWidget&, const QString&, const QString&, const QString&) { return source; });
    window.menus().open_text_file->trigger();
    window.batch_panel().convert_button(LookupKind::Pinyin).click();

    window.menus().save_result->trigger();

    EXPECT_EQ(asked, QStringLiteral("网页文件 (*.html *.htm);;所有文件(*.*) (*)|文章-拼音.html"));
    const QByteArray saved = file_bytes(page);
    EXPECT_TRUE(saved.contains("<meta charset=\"GBK\">")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<title>page</title>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<ruby>\xD6\xD0<rt>zh\xA8\xADng</rt></ruby><ruby>\xB9\xFA<rt>gu\xA8\xAE</rt></ruby>"
                               "&lt;b&gt;"))
        << saved.toStdString();
}

// words.txt of the settings folder wins over the built-in words; a line it
// cannot read is named in a box and the rest still counts.
TEST(UserWords, FromTheSettingsFolderWinAndBadLinesAreNamed)
{
    const QTemporaryDir settings;
    std::ofstream(settings.filePath(QStringLiteral("words.txt")).toStdString()) << "银行\tyín xíng\n坏行\n";
    StartedMainWindow started(ProgramFolders{ZIVARO_PROGRAM_DIR, settings.path().toStdString()});
    const QList<QMessageBox*> boxes = started.window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0]->text().contains(QStringLiteral("words.txt 第 2 行"))) << boxes[0]->text().toStdString();
    BatchPanel& batch = started.window.batch_panel();
    batch.input_area().setPlainText(QStringLiteral("银行"));
    batch.convert_button(LookupKind::Pinyin).click();
    EXPECT_EQ(batch.output_area().toPlainText(), QStringLiteral("yín xíng \n\n"));
}

}  // namespace
}  // namespace zivaro
