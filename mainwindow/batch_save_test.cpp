// Batch mode's results through the real window: the read-only result box,
// Save, the forms menu remembered in the settings folder, and the table of
// conversion cases every front runs.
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
#include <memory>
#include <optional>
#include <span>
#include <unistd.h>

#include "dictionary/conversion/output_forms.h"
#include "dictionary/conversion/testing/conversion_cases.h"
#include "dictionary/cp936.h"
#include "mainwindow/batch_forms.h"
#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"
#include "platform/testing/message_box_reader.h"

namespace zivaro {
namespace {

// Returns the whole file, or a marker text when it cannot be opened, so a missing file fails an
// equality check with a readable value rather than matching an empty expectation.
QByteArray file_bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

// Fixture: each test starts a real window on a small program folder with a settings folder inside
// a temporary dir, shows batch mode, and replaces both file dialogs with lambdas that read the
// fixture's fields. Members are built in declared order (folder_, files_, started_), so the window
// is destroyed before the folders it uses are removed.
class BatchResult : public testing::Test {
protected:
    BatchResult()
    {
        // These entries are all the data the fixture tests convert with: 中 and 国 give the readings
        // and Wubi codes expected below (zhōng, guó, k, l).
        folder_.write_all({u"guo2=国", u"zhong1=中", u"zhong4=中"}, {u"中 k khk", u"国 l lgyi"});
        // settings_folder() is a method so that a second window in the same test can start on the
        // same settings folder.
        started_ = std::make_unique<StartedMainWindow>(ProgramFolders{folder_.path(), settings_folder()});
        window().show_batch_mode();
        // Each call records title, filter and suggested path joined by '|' in asked_, and answers
        // whatever answer_ holds at that moment; save_as sets answer_ first, and an empty answer
        // stands for a cancelled dialog.
        window().set_save_file_dialog([this](QWidget&, const QString& title, const QString& filter,
                                             const QString& suggested) {
            asked_.append(title + u'|' + filter + u'|' + suggested);
            return answer_;
        });
        // Answers opened_, which open() sets before it triggers the menu item.
        window().set_open_file_dialog(
            [this](QWidget&, const QString&, const QString&, const QString&) { return opened_; });
    }

    std::filesystem::path settings_folder() const { return files_.filePath(QStringLiteral("config")).toStdString(); }
    MainWindow& window() { return started_->window; }
    BatchPanel& batch() { return window().batch_panel(); }
    QString path(const char* name) const { return files_.filePath(QString::fromUtf8(name)); }

    // Writes the bytes to a file under files_ and opens it through the menu as a user would, so
    // the window reads them with its own encoding handling. A failed ASSERT here only leaves this
    // helper, not the test.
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

    // An empty answer cancels, and nothing is written.
    void save_as(const QString& answer)
    {
        answer_ = answer;
        window().menus().save_result->trigger();
    }

    FixtureProgramFolder folder_;
    QTemporaryDir files_;
    // Held by pointer so a test can end the run with reset() and start another window on the same
    // settings.
    std::unique_ptr<StartedMainWindow> started_;
    QString answer_;
    QString opened_;
    QStringList asked_;
};

// Typing and Backspace must leave the shown text as it was, while keyboard selection stays on so
// the result can still be selected and copied.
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

// Save follows a shown result: it is off before any conversion and in single-character mode, back
// on when batch mode returns, and off again once a newly opened file replaces the input.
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

// Typed text has no source file, so the suggested name is the home folder plus a name made of the
// kind alone. Each item is followed by a space, and a one-line input gets the extra empty line: "k
// l \n\n".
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
    // Each case is the bytes written to the opened file and the bytes the saved result must hold.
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
    // open() has already filled the input, so the button is clicked directly; each result is saved
    // beside its source with ".out" added.
    for (const Case& c : cases) {
        open(c.name, c.bytes);
        batch().convert_button(LookupKind::Pinyin).click();
        const QString saved = path(c.name) + QStringLiteral(".out");
        save_as(saved);
        EXPECT_EQ(file_bytes(saved), c.saved) << c.name;
        // The suggested name is the opened file's name without its extension, followed by the
        // kind.
        EXPECT_TRUE(asked_.last().endsWith(QFileInfo(path(c.name)).completeBaseName() + QStringLiteral("-拼音.txt")))
            << asked_.last().toStdString();
    }
}

// A file of one long line is shown in short blocks, yet the text converted,
// the result copied and the file saved hold none of their breaks; a text of
// many lines keeps one block a line.
TEST_F(BatchResult, ALongLineIsShownInShortBlocksButConvertedCopiedAndSavedWhole)
{
    // kMost is the most characters a shown block may hold. 200,000 characters on one line fill
    // ceil(200000 / kMost) blocks, written as (200000 + kMost - 1) / kMost; 10,000 lines each
    // ending in LF give 10,001 blocks, the last one empty.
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
        // Selecting all and copying checks that the clipboard gets the text without the breaks
        // made only for display.
        batch().output_area().selectAll();
        batch().output_area().copy();

        // text() of both areas must equal the text as read and as converted, with no display break
        // in it.
        EXPECT_EQ(batch().input_area().text(), c.text) << c.name;
        EXPECT_EQ(batch().output_area().text(), c.result) << c.name;
        EXPECT_EQ(QGuiApplication::clipboard()->text(), c.result) << c.name;
        EXPECT_EQ(file_bytes(path(c.name) + QStringLiteral(".out")), c.result.toUtf8()) << c.name;
        EXPECT_EQ(batch().input_area().document()->blockCount(), c.input_blocks) << c.name;
        // block.length() counts the block's separator, hence the - 1 before comparing with kMost.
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
    // Keeping non-Chinese text lets the emoji reach the result as it is, instead of ###.
    ConversionOptions forms;
    forms.layout.keep_non_chinese = true;
    batch().set_forms(forms);
    // The file is opened only so the result goes back as GBK; the test relies on that encoding
    // still applying after the input is replaced, since only then is there a box to read.
    open("gbk.txt", QByteArray("\xD6\xD0"));
    batch().input_area().setPlainText(QStringLiteral("中😀"));
    batch().convert_button(LookupKind::Pinyin).click();
    // Armed before save_as, the step that shows the box, so the box is read and closed while Save
    // runs.
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);
    save_as(path("out.txt"));
    EXPECT_EQ(file_bytes(path("out.txt")), QStringLiteral("zhōng 😀 \n\n").toUtf8());
    ASSERT_TRUE(shown.found);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("“😀”"))) << shown.text.toStdString();
    EXPECT_TRUE(shown.text.contains(QStringLiteral("UTF-8"))) << shown.text.toStdString();
}

// Three targets that cannot be written: a folder that does not exist, the temporary folder itself,
// and a path under a regular file. Each gives a box naming the target, the shown result stays, and
// existing.txt keeps its bytes.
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

// What another user left where the user saves, in a shared sticky folder
// such as /tmp: never written through, never replaced, and named in the box.
TEST_F(BatchResult, SavingNeverWritesThroughALinkOrIntoAFileOfAnotherUser)
{
    // Giving a file to another user with chown needs root, so the test is skipped otherwise.
    if (::geteuid() != 0) GTEST_SKIP() << "making files of another user needs root";
    // Stands for the other user, whose files and link are set up below.
    constexpr uid_t kOtherUser = 65534;
    namespace fs = std::filesystem;
    convert(QStringLiteral("中"));
    const fs::path root = files_.path().toStdString();
    const fs::path own = root / "own.txt";
    const fs::path foreign = root / "foreign.txt";
    const fs::path shared = root / "shared";
    std::ofstream(own) << "own";
    std::ofstream(foreign) << "foreign";
    ASSERT_EQ(::chown(foreign.c_str(), kOtherUser, kOtherUser), 0);
    fs::create_directory(shared);
    // A world-writable sticky folder, as /tmp is.
    fs::permissions(shared, fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(own, shared / "shared-拼音.txt");
    // lchown gives the link itself, not its target, to the other user.
    ASSERT_EQ(::lchown((shared / "shared-拼音.txt").c_str(), kOtherUser, kOtherUser), 0);
    fs::create_symlink(foreign, shared / "mine.txt");  // the user's own link, to another's file

    struct Case {
        fs::path chosen;
        std::vector<QString> said;
    };
    // Another user's link in the sticky folder must be named as a link of another user together
    // with its target; another user's file, opened directly or through the user's own link, is
    // named as belonging to another user, the link case with its target.
    const Case cases[] = {
        {shared / "shared-拼音.txt", {QStringLiteral("另一个用户"), QStringLiteral("链接"), path("own.txt")}},
        {foreign, {QStringLiteral("属于另一个用户")}},
        {shared / "mine.txt", {QStringLiteral("属于另一个用户"), path("foreign.txt")}},
    };
    for (const Case& c : cases) {
        ShownMessageBox shown;
        read_and_close_next_message_box(shown);
        save_as(QString::fromStdString(c.chosen.string()));
        ASSERT_TRUE(shown.found) << c.chosen;
        for (const QString& part : c.said) EXPECT_TRUE(shown.text.contains(part)) << shown.text.toStdString();
    }
    // Neither target was written and the other user's link was not replaced by a file.
    EXPECT_EQ(file_bytes(path("own.txt")), QByteArray("own"));
    EXPECT_EQ(file_bytes(path("foreign.txt")), QByteArray("foreign"));
    EXPECT_TRUE(fs::is_symlink(shared / "shared-拼音.txt"));
}

// A link the user made is followed as ever; a file the user made read-only
// stays as it is.
TEST_F(BatchResult, TheUsersOwnLinkIsFollowedAndAReadOnlyFileKept)
{
    namespace fs = std::filesystem;
    convert(QStringLiteral("中"));
    const fs::path root = files_.path().toStdString();
    std::ofstream(root / "own.txt") << "own";
    std::ofstream(root / "read-only.txt") << "kept";
    fs::permissions(root / "read-only.txt", fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::create_directory(root / "shared");
    fs::permissions(root / "shared", fs::perms::all | fs::perms::sticky_bit);
    fs::create_symlink(root / "own.txt", root / "shared" / "link.txt");

    save_as(path("shared/link.txt"));
    EXPECT_EQ(file_bytes(path("own.txt")), QStringLiteral("zhōng \n\n").toUtf8());
    EXPECT_TRUE(fs::is_symlink(root / "shared" / "link.txt"));

    // A read-only file of the user's own gives a box about it; its bytes and its permission bits
    // stay exactly as set.
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);
    save_as(path("read-only.txt"));
    ASSERT_TRUE(shown.found);
    EXPECT_TRUE(shown.text.contains(QStringLiteral("只读"))) << shown.text.toStdString();
    EXPECT_EQ(file_bytes(path("read-only.txt")), QByteArray("kept"));
    EXPECT_EQ(fs::status(root / "read-only.txt").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
}

// A cancelled dialog leaves the temporary folder without any file; only files are listed, so a
// settings folder there would not count.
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
    // Defaults: by words on, non-Chinese not kept, so "A" gives ###.
    FormsMenu& forms = window().menus().forms;
    EXPECT_TRUE(forms.by_words->isChecked());
    EXPECT_FALSE(forms.keep_non_chinese->isChecked());
    convert(QStringLiteral("中A"));
    EXPECT_EQ(batch().output_area().toPlainText(), QStringLiteral("zhōng ### \n\n"));

    // Choosing the form converts the shown result again without the button being pressed.
    forms.keep_non_chinese->trigger();

    EXPECT_EQ(batch().output_area().toPlainText(), QStringLiteral("zhōng A \n\n"));
    EXPECT_TRUE(batch().note(2).text().contains(QStringLiteral("原样保留"))) << batch().note(2).text().toStdString();
    // The first window ends before the next run starts on the same program and settings folders,
    // which must then show the kept form checked, in use and in note 2.
    started_.reset();
    StartedMainWindow next_run(ProgramFolders{folder_.path(), settings_folder()});
    EXPECT_TRUE(next_run.window.menus().forms.keep_non_chinese->isChecked());
    EXPECT_TRUE(next_run.window.batch_panel().forms().layout.keep_non_chinese);
    EXPECT_TRUE(next_run.window.batch_panel().note(2).text().contains(QStringLiteral("原样保留")));
}

// With settings that cannot be written, the first change shows one box naming the forms file yet
// still takes effect (by_words turns off); the second change shows no box and turns it back on.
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

// Triggers every item of the group whose data equals the value taken as an int, which is how the
// menu items carry their enum values.
template <class Value>
void choose(QActionGroup& group, Value value)
{
    for (QAction* item : group.actions()) {
        if (item->data().toInt() == static_cast<int>(value)) item->trigger();
    }
}

// Returns the first item whose data equals the value taken as an int, or nullptr when no item
// matches.
template <class Value>
QAction* item_of(const QActionGroup& group, Value value)
{
    for (QAction* item : group.actions()) {
        if (item->data().toInt() == static_cast<int>(value)) return item;
    }
    return nullptr;
}

// Sets the forms menu to `wanted` item by item, as a user would, from the
// defaults; answers the first item needed that is greyed out, or none.
QAction* choose_forms(const FormsMenu& menu, const ConversionOptions& wanted)
{
    // First returns the menu to the defaults: the four switches off, by words on, tone marks, the
    // items format.
    for (QAction* item : {menu.zhuyin, menu.sandhi, menu.names, menu.keep_non_chinese}) {
        if (item->isChecked()) item->trigger();
    }
    if (!menu.by_words->isChecked()) menu.by_words->trigger();
    choose(*menu.tones, ToneStyle::Marks);
    choose(*menu.format, OutputFormat::Items);
    // The order matters because choices grey each other out: zhuyin comes first, so a case that
    // wants zhuyin with the Text format turns zhuyin on, finds Text greyed and returns it. Tones
    // and format are wanted checked, the item being the one for the wanted value.
    const std::pair<QAction*, bool> steps[] = {
        {menu.zhuyin, wanted.read.script == ReadingScript::Zhuyin},
        {item_of(*menu.tones, wanted.read.tones), true},
        {item_of(*menu.format, wanted.layout.format), true},
        {menu.sandhi, wanted.read.sandhi},
        {menu.names, wanted.read.names},
        {menu.by_words, wanted.segment.by_words},
        {menu.keep_non_chinese, wanted.layout.keep_non_chinese},
    };
    // An item already as wanted is skipped; the first greyed item that would need changing is
    // returned without trying the rest.
    for (const auto& [item, on] : steps) {
        if (item->isChecked() == on) continue;
        if (!item->isEnabled()) return item;
        item->trigger();
    }
    return nullptr;
}

// The table of conversion cases through the window's forms menu, its
// buttons and Save, with the real dictionaries: a case the core refuses has
// an item greyed out on the way to it.
TEST(ConversionCases, HoldInTheWindow)
{
    // Each id gets its own settings folder; words are written in binary mode so the file holds the
    // case's bytes as given.
    const QTemporaryDir files;
    const auto started_with_words = [&files](const std::string& id, const std::optional<std::string>& words) {
        const std::filesystem::path settings = files.filePath(QString::fromStdString(id)).toStdString();
        std::filesystem::create_directories(settings);
        if (words) std::ofstream(settings / "words.txt", std::ios::binary) << *words;
        return std::make_unique<StartedMainWindow>(ProgramFolders{ZIVARO_PROGRAM_DIR, settings});
    };
    // Cases without their own words share one window; a case with words gets its own window,
    // started after its words.txt is written.
    const std::unique_ptr<StartedMainWindow> shared = started_with_words("settings", std::nullopt);
    for (const testing_support::ConversionCase& c : testing_support::read_conversion_cases()) {
        // Only cases the table gives to the window front are run here.
        if (!c.given_by(testing_support::Front::Window)) continue;
        SCOPED_TRACE(c.id);
        const std::unique_ptr<StartedMainWindow> own = c.words ? started_with_words(c.id, c.words) : nullptr;
        MainWindow& window = (own ? own : shared)->window;
        window.show_batch_mode();
        const QAction* greyed = choose_forms(window.menus().forms, c.options);
        // A refused case must meet a greyed item on the way to its options, and is not converted.
        if (c.refusal) {
            EXPECT_NE(greyed, nullptr);
            continue;
        }
        // greyed is only read when the check fails, that is when it is not null.
        ASSERT_EQ(greyed, nullptr) << greyed->text().toStdString();
        BatchPanel& batch = window.batch_panel();
        batch.input_area().setPlainText(QString::fromStdString(c.input));
        batch.convert_button(c.options.read.kind).click();
        // The panel ends every line, and gives a text of one line an empty one more.
        const std::string ends = c.input.find('\n') == std::string::npos ? "\n\n" : "\n";
        // For example, an input of "中国" expects its output plus "\n\n", an input holding a line
        // break its output plus "\n".
        EXPECT_EQ(batch.output_area().toPlainText().toStdString(), *c.output + ends);
        // The page is saved as the case's title plus .html, and its bytes must equal the expected
        // page.
        if (c.page) {
            const QString page = files.filePath(QString::fromStdString(c.title) + QStringLiteral(".html"));
            // The lambda captures page by reference; it is only called while Save runs inside this
            // iteration.
            window.set_save_file_dialog([&](QWidget&, const QString&, const QString&, const QString&) { return page; });
            window.menus().save_result->trigger();
            EXPECT_EQ(file_bytes(page).toStdString(), *c.page);
        }
    }
}

// The window offers every output form the core has, and nothing else.
TEST(ConversionCases, TheFormsMenuOffersEveryOutputFormOfTheCore)
{
    const QTemporaryDir settings;
    StartedMainWindow started(ProgramFolders{ZIVARO_PROGRAM_DIR, settings.path().toStdString()});
    // Items must come in the core's order, each with the core's menu text and its format as data.
    const QList<QAction*> items = started.window.menus().forms.format->actions();
    const std::span<const OutputForm> forms = output_forms();
    ASSERT_EQ(static_cast<std::size_t>(items.size()), forms.size());
    for (std::size_t k = 0; k < forms.size(); ++k) {
        EXPECT_EQ(items[static_cast<qsizetype>(k)]->text().toStdString(), forms[k].menu_text);
        EXPECT_EQ(items[static_cast<qsizetype>(k)]->data().toInt(), static_cast<int>(forms[k].format));
    }
}

// Zhuyin is never written by words: either choice greys out the other, and
// the tone styles but zhuyin's own marks.
TEST_F(BatchResult, ZhuyinAndTheTextFormGreyEachOtherOut)
{
    // The Text format greys zhuyin out and another format gives it back; zhuyin greys out Text and
    // numbered tones, while Ruby stays available, and turning zhuyin off gives Text back.
    FormsMenu& forms = window().menus().forms;
    QAction* text = item_of(*forms.format, OutputFormat::Text);
    text->trigger();
    EXPECT_FALSE(forms.zhuyin->isEnabled());
    choose(*forms.format, OutputFormat::Annotated);
    EXPECT_TRUE(forms.zhuyin->isEnabled());
    forms.zhuyin->trigger();
    EXPECT_FALSE(text->isEnabled());
    EXPECT_FALSE(item_of(*forms.tones, ToneStyle::Numbers)->isEnabled());
    EXPECT_TRUE(item_of(*forms.format, OutputFormat::Ruby)->isEnabled());
    forms.zhuyin->trigger();
    EXPECT_TRUE(text->isEnabled());
}

// Zhuyin renames the pinyin button and note 0, and the suggested file name takes the zhuyin kind;
// the dialog is cancelled, so nothing is saved.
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
    // Starts on the real program folder, chooses Ruby, opens a GBK source and saves; the filter
    // offers web pages and the name is the source's base with the kind and .html.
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
    // The page declares the encoding it is written in, takes its title from the saved file's name,
    // and escapes the source's markup as text.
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
