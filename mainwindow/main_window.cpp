/*
 * Builds the main window from a single-character panel, holding the browser and query, and a batch
 * panel, then wires the menus to its commands. Construction only lays out widgets and connects
 * signals; start_up, run at the first show, loads the dictionaries into the dictionary_ member the
 * panels were given, reads the user's words, the saved forms and the news ban, and adds the tray
 * icon. Opening and saving go through replaceable dialog callbacks, remember the last folder and
 * report failures in boxes while the batch panel keeps its text. Every close removes the tray icon
 * and queues the application's quit.
 */
#include "mainwindow/main_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMenuBar>
#include <QScreen>
#include <system_error>

#include "desktop/window_state.h"
#include "dictionary/conversion/output_forms.h"
#include "dictionary/dictionary_files.h"
#include "mainwindow/batch_forms.h"
#include "mainwindow/main_window_layout.h"
#include "mainwindow/result_file.h"
#include "mainwindow/save_target.h"
#include "mainwindow/text_file.h"
#include "mainwindow/user_words_file.h"
#include "newspopup/ban/replace_file.h"
#include "platform/busy_pointer.h"
#include "platform/message_box.h"
#include "productpages/product_addresses.h"
#include "version/program_version.h"

namespace zivaro {
namespace {

// Looked up in the data folder; the name holds non-ASCII characters, so open_help_file passes it
// through char8_t as UTF-8.
constexpr char kHelpFileName[] = "Zivaro帮助.chm";
constexpr char kHelpPages[] = "help/index.html";
// How long after construction the caret is put into the query input.
constexpr std::chrono::milliseconds kFocusDelay{100};
// The wait between the exit command and the close.
constexpr std::chrono::milliseconds kExitPause{100};
const QString kOpenTitle = QStringLiteral("打开文本文件");
const QString kTextFileFilter = QStringLiteral("文本文件 (*.txt);;所有文件(*.*) (*)");
const QString kSaveTitle = QStringLiteral("保存转换结果");
const QString kPageFilter = QStringLiteral("网页文件 (*.html *.htm);;所有文件(*.*) (*)");
// The standard message for a missing file, compared by text with each problem's reason in
// tell_dictionary_problems.
const std::string kMissingFileReason = std::make_error_code(std::errc::no_such_file_or_directory).message();

// What the lookups of a problem's kind will lack, in the user's words.
QString what_lookups_lack(const DictionaryProblem& problem)
{
    // The kind's name opens the sentence for damaged or unusable files.
    const QString kind = QString::fromStdU16String(std::u16string(lookup_kind_name(problem.kind)));
    // The pinyin data file gets its own sentence whatever the problem's kind.
    if (problem.file.filename() == kPinyinDataFile) {
        return QStringLiteral("拼音读音将不按常用程度排列，文本按字转换。");
    }
    // A file used despite damage may answer wrongly from the bad record on; otherwise every lookup
    // of the kind answers 暂缺.
    if (problem.used_damaged) return kind + QStringLiteral("查询从该记录起可能答“暂缺”或答错。");
    return kind + QStringLiteral("查询都将答“暂缺”。");
}

QString path_text(const std::filesystem::path& path)
{
    // Decodes the path's native bytes with the encoding Qt uses for local file names.
    return QFile::decodeName(QByteArray::fromStdString(path.native()));
}

// What lies at `path` that a save must not replace.
QString save_refusal_text(const QString& path, const SaveRefusal& refusal)
{
    // A foreign link names both the path the user chose and the file it points to; the other
    // refusals name the target alone.
    const QString owner = QString::fromStdString(refusal.owner);
    switch (refusal.reason) {
    case SaveRefusalReason::ForeignLink:
        return QStringLiteral("%1 是另一个用户（%2）建立的链接，指向 %3。\n保存不会写入别人建立的链接所指的文件。")
            .arg(path, owner, path_text(refusal.target));
    case SaveRefusalReason::ForeignFile:
        return QStringLiteral("%1 属于另一个用户（%2），保存不会替换它。").arg(path_text(refusal.target), owner);
    case SaveRefusalReason::ReadOnly:
        return QStringLiteral("%1 是只读文件，保存不会替换它。").arg(path_text(refusal.target));
    case SaveRefusalReason::NotAFile:
        return QStringLiteral("%1 不是普通文件，保存不会替换它。").arg(path_text(refusal.target));
    }
    // Reached only with a reason outside the four cases; the box then shows only the closing
    // advice.
    return {};
}

// A result of a page form (ruby) is saved as a web page, which a browser
// shows annotated.
bool is_page(const BatchPanel::Result& result)
{
    // This flag alone chooses both the .html suggestion and the web-page filter.
    return output_form(result.options.layout.format).page;
}

}  // namespace

// Members are built in the header's declaration order, not the order written here; news_ban_,
// news_popup_ and news_scheduler_ can use folders_ and news_popup_ only because those are declared
// earlier.
MainWindow::MainWindow(ProgramFolders folders, DesktopServices& services)
    : folders_(std::move(folders)), services_(services), page_opener_(services, *this), tray_icon_(services),
      news_ban_(news_ban_file(folders_.settings)),
      news_popup_(PopupEnvironment{.desktop = services}, news_page_address(folders_.data)),
      news_scheduler_(program_scheduler_links(news_popup_, services)),
      forms_file_(batch_forms_file(folders_.settings))
{
    setObjectName(QStringLiteral("MainWindow"));
    // A minimise box and no maximise box; the size is fixed below, since
    // window managers that draw their own boxes offer to maximise any window
    // that may grow.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);

    auto* client = new QWidget(this);  // the panels keep their places whatever the window's size
    setCentralWidget(client);
    single_character_panel_ = new QWidget(client);
    single_character_panel_->setGeometry(layout::kSingleCharacterPanel);
    // dictionary_ is still the empty default here; start_up assigns the loaded dictionaries into
    // this same member.
    browser_panel_ = new BrowserPanel(dictionary_, single_character_panel_);
    query_panel_ = new QueryPanel(dictionary_, single_character_panel_);
    batch_panel_ = new BatchPanel(dictionary_, client);
    menus_ = build_main_window_menus(*menuBar(), *this);
    // The height adds the menu bar's height at the client width, since the bar sits above the
    // central widget.
    setFixedSize(layout::kClientSize.width(),
                 layout::kClientSize.height() + menuBar()->heightForWidth(layout::kClientSize.width()));

    // A character chosen in the browser is looked up, a syllable typed in the query opens in the
    // browser, and the characters a query finds are shown in the browser.
    connect(browser_panel_, &BrowserPanel::character_chosen, query_panel_, &QueryPanel::look_up_character);
    connect(query_panel_, &QueryPanel::syllable_typed, browser_panel_, &BrowserPanel::open_syllable);
    connect(query_panel_, &QueryPanel::texts_found, browser_panel_, &BrowserPanel::show_found_characters);
    connect_menus();
    start_focus_timer();
}

void MainWindow::connect_menus()
{
    connect(menus_.open_text_file, &QAction::triggered, this, &MainWindow::open_text_file);
    connect(menus_.save_result, &QAction::triggered, this, &MainWindow::save_result);
    // Qt calls slots in connection order, and build_forms_menu connected its greying first, so
    // items are greyed before choose_forms reads them.
    connect(menus_.forms.menu, &QMenu::triggered, this, &MainWindow::choose_forms);
    // Every change of the output text re-evaluates whether Save is offered.
    connect(&batch_panel_->output_area(), &QPlainTextEdit::textChanged, this, &MainWindow::show_save_state);
    connect(menus_.exit, &QAction::triggered, this, &MainWindow::exit_program);
    connect(menus_.single_character_mode, &QAction::triggered, this, &MainWindow::show_single_character_mode);
    connect(menus_.batch_mode, &QAction::triggered, this, &MainWindow::show_batch_mode);
    connect(menus_.help_file, &QAction::triggered, this, &MainWindow::open_help_file);
    // The upgrade item opens the home page too.
    connect(menus_.upgrade, &QAction::triggered, this, &MainWindow::open_home_page);
    connect(menus_.no_news_popup, &QAction::triggered, this, &MainWindow::toggle_news_ban);
    connect(menus_.home_page, &QAction::triggered, this, &MainWindow::open_home_page);
    connect(menus_.news, &QAction::triggered, this, &MainWindow::show_news);
    connect(menus_.about, &QAction::triggered, this, &MainWindow::show_about_box);
    connect(menus_.tray_home_page, &QAction::triggered, this, &MainWindow::open_home_page);
    connect(menus_.tray_news, &QAction::triggered, this, &MainWindow::show_news);
    // "什么都不做": the menu has closed, nothing follows.
    connect(menus_.tray_exit, &QAction::triggered, this, &MainWindow::exit_program);
}

void MainWindow::start_focus_timer()
{
    // Started at construction, so it counts from then and fires once the event loop runs.
    focus_timer_.setSingleShot(true);
    focus_timer_.setInterval(kFocusDelay);
    connect(&focus_timer_, &QTimer::timeout, query_panel_, &QueryPanel::focus_input);
    focus_timer_.start();
}

void MainWindow::start_up()
{
    // Later shows skip the whole sequence.
    if (started_up_) {
        return;
    }
    started_up_ = true;
    setWindowTitle(QStringLiteral("Zivaro ") + shown_version());
    batch_panel_->use_typing_colour();
    std::vector<DictionaryProblem> problems;
    // Loads every lookup kind and gathers a problem for each file it could not fully use.
    dictionary_ = Dictionary::load_from(folders_.data / kDataFolder, kAllLookupKinds, &problems);
    tell_dictionary_problems(problems);
    // The user's words need the pinyin data, so they load after the dictionaries.
    load_user_words();
    browser_panel_->start_browsing();
    show_single_character_mode();
    // The saved forms go to the menu's checks and then to the batch panel, so both start alike.
    const ConversionOptions forms = read_batch_forms(forms_file_);
    menus_.forms.show(forms);
    batch_panel_->set_forms(forms);
    // The ban is read before the scheduler starts, so a ban in force holds it from the start.
    news_ban_.read_file();
    menus_.no_news_popup->setChecked(news_ban_.is_on());
    news_scheduler_.hold(news_ban_.is_on());
    news_scheduler_.start();
    // Recorded before the icon is added, so a click on the icon has a state to restore.
    remember_window_state();
    tray_icon_.add(*this, *menus_.tray_menu);
    tray_icon_.set_tip(windowTitle());
}

// Said once, at start-up: lookups that answer 暂缺 or wrongly for no visible
// reason would be taken for the dictionary's word. A file that is missing
// altogether cannot get here, since the program starts only with all of them.
void MainWindow::tell_dictionary_problems(const std::vector<DictionaryProblem>& problems)
{
    QString text;
    for (const DictionaryProblem& problem : problems) {
        // Compared by message text, so missing files stay out of the box.
        if (problem.reason == kMissingFileReason) continue;
        // Each entry is the file, a full-width colon and the reason, then what lookups lack, then
        // a blank line; trimmed drops the last blank line.
        text += QStringLiteral("%1：%2\n%3\n\n")
                    .arg(QString::fromStdString(problem.file.string()), QString::fromStdString(problem.reason),
                         what_lookups_lack(problem));
    }
    // A box that does not wait, so that start-up and the window go on.
    if (!text.isEmpty()) open_warning_box(*this, QStringLiteral("词典文件有问题"), text.trimmed());
}

// A line of the user's words that cannot be read is skipped, and said once in
// a box that does not wait, like the dictionaries' problems.
void MainWindow::load_user_words()
{
    // Qualified, since inside the class the member of the same name hides the free function.
    LoadedUserWords loaded = zivaro::load_user_words(folders_.settings, dictionary_.pinyin_data());
    batch_panel_->set_user_words(std::move(loaded.words));
    if (!loaded.problems.isEmpty()) {
        open_warning_box(*this, QStringLiteral("自定义词语有问题"),
                         loaded.problems + QStringLiteral("\n其余的词照常使用。"));
    }
}

void MainWindow::setVisible(bool visible)
{
    // Start-up runs before the window appears, so it is first shown with the dictionaries loaded.
    if (visible) {
        start_up();
        // Centred only at the first show; later shows keep wherever the user moved it.
        if (!shown_before_) {
            shown_before_ = true;
            centre_on_screen();
        }
    }
    QMainWindow::setVisible(visible);
}

void MainWindow::centre_on_screen()
{
    // Example: an available area from (0,0) of 1920x1040 has its centre at (959,519), so a 600x400
    // window moves to (659,319).
    const QRect area = screen()->availableGeometry();
    move(area.center() - QPoint(width() / 2, height() / 2));
}

void MainWindow::show_single_character_mode()
{
    show_mode(true);
}

void MainWindow::show_batch_mode()
{
    show_mode(false);
}

// The settings of a mode switch; everything the panels show stays as it is.
void MainWindow::show_mode(bool single_character)
{
    single_character_panel_->setVisible(single_character);
    batch_panel_->setVisible(!single_character);
    // Opening a text file and the forms menu serve batch mode only; the forms menu is disabled
    // through its title item, menuAction.
    menus_.open_text_file->setEnabled(!single_character);
    menus_.forms.menu->menuAction()->setEnabled(!single_character);
    // The item for the mode on show is greyed and the other enabled.
    menus_.single_character_mode->setEnabled(!single_character);
    menus_.batch_mode->setEnabled(single_character);
    // The batch panel's visibility changed, so Save is re-evaluated.
    show_save_state();
}

// Save is offered in batch mode while a result is on show.
void MainWindow::show_save_state()
{
    // isVisibleTo(this) rather than isVisible, so the answer is right before the window itself is
    // first shown.
    menus_.save_result->setEnabled(batch_panel_->isVisibleTo(this) && batch_panel_->result().has_value());
}

void MainWindow::open_text_file()
{
    const QString path = open_file_dialog_(*this, kOpenTitle, kTextFileFilter, open_folder_);
    // An empty path means the dialog was cancelled; nothing changes.
    if (path.isEmpty()) {
        return;
    }
    // The folder is kept even when reading then fails, so the next dialog starts there.
    open_folder_ = QFileInfo(path).absolutePath();
    QString problem;
    std::optional<OpenedText> opened;
    {
        // Scoped to the read, so the pointer is normal again before any warning box.
        const BusyPointer busy;
        opened = read_text_file(path, problem);
    }
    if (opened) {
        // completeBaseName keeps inner dots: notes.v2.txt gives notes.v2, which names the
        // suggested result.
        opened_name_ = QFileInfo(path).completeBaseName();
        // The encoding goes with the text; save_result asks the panel for it later.
        batch_panel_->replace_input(opened->text, opened->encoding);
    } else {
        show_warning_box(*this, kOpenTitle, QStringLiteral("无法打开 %1：\n%2").arg(path, problem));
    }
}

// Beside the file the text came from, named after it and the kind; a ruby
// result is a web page.
QString MainWindow::suggested_result_path(const BatchPanel::Result& result) const
{
    // The kind is the convert button's text minus 转换为: a button reading 转换为拼音 after opening 课文.txt
    // suggests 课文-拼音.txt in the last folder used.
    const QString kind = batch_panel_->convert_button(result.options.read.kind).text().remove(QStringLiteral("转换为"));
    // With no file opened, the name is 转换结果.
    const QString name = opened_name_.isEmpty() ? QStringLiteral("转换结果") : opened_name_;
    const QString extension = is_page(result) ? QStringLiteral(".html") : QStringLiteral(".txt");
    return QDir(open_folder_).filePath(name + u'-' + kind + extension);
}

void MainWindow::save_result()
{
    const std::optional<BatchPanel::Result>& result = batch_panel_->result();
    // Returns at once when no result is on show.
    if (!result) return;
    const bool page = is_page(*result);
    const QString path =
        save_file_dialog_(*this, kSaveTitle, page ? kPageFilter : kTextFileFilter, suggested_result_path(*result));
    if (path.isEmpty()) return;
    open_folder_ = QFileInfo(path).absolutePath();
    // GBK only when the input came in GBK; every other encoding saves as UTF-8.
    const TextEncoding wanted =
        batch_panel_->input_encoding() == TextEncoding::Gbk ? TextEncoding::Gbk : TextEncoding::Utf8;
    // A page result is also given the chosen file's base name; a text result gets none.
    const ResultFile file = result_file(result->text(), wanted,
                                        page ? std::optional(QFileInfo(path).completeBaseName()) : std::nullopt);
    // Checked before any bytes are written; on a refusal the method returns without writing.
    const SaveTarget target = save_target(QFile::encodeName(path).toStdString());
    if (target.refusal) {
        show_warning_box(*this, kSaveTitle,
                         save_refusal_text(path, *target.refusal) +
                             QStringLiteral("\n\n转换结果仍在窗口里，可以换个文件名或位置再保存。"));
        return;
    }
    std::optional<std::string> problem;
    {
        const BusyPointer busy;
        // Returns a problem text on failure and nothing on success.
        problem = replace_regular_file_contents(target.file, file.bytes);
    }
    if (problem) {
        show_warning_box(*this, kSaveTitle,
                         QStringLiteral("无法保存 %1：\n%2\n\n转换结果仍在窗口里，可以换个位置再保存。")
                             .arg(path, QString::fromStdString(*problem)));
    } else if (file.not_in_gbk) {
        // Follows a successful save: not_in_gbk holds a character GBK cannot hold, shown as a
        // one-character string.
        show_warning_box(*this, kSaveTitle,
                         QStringLiteral("原文是 GBK 编码，但结果里的“%1”等字符 GBK 无法表示，\n"
                                        "所以 %2 已按 UTF-8 编码保存，内容完整。")
                             .arg(QString::fromUcs4(&*file.not_in_gbk, 1), path));
    }
}

void MainWindow::choose_forms()
{
    // Read after the menu's own greying has run.
    const ConversionOptions forms = menus_.forms.chosen();
    {
        const BusyPointer busy;
        batch_panel_->set_forms(forms);
    }
    // The forms take effect even when saving fails; the failure is told once per run.
    if (const auto problem = save_batch_forms(forms_file_, forms); problem && !told_forms_not_saved_) {
        told_forms_not_saved_ = true;
        tell_setting_not_saved(QStringLiteral("转换格式"), forms_file_, *problem);
    }
}

void MainWindow::open_help_file()
{
    const std::filesystem::path help_file =
        folders_.data / std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(kHelpFileName)));
    const QUrl help_pages = QUrl::fromLocalFile(QString::fromStdU16String((folders_.data / kHelpPages).u16string()));
    // The .chm is offered to its program; the callback given to open_file opens the help pages
    // instead, when DesktopServices calls it.
    if (services_.has_program_for(help_file)) {
        services_.open_file(help_file, [this, help_pages] { page_opener_.open(help_pages); });
    } else {
        page_opener_.open(help_pages);
    }
}

void MainWindow::open_home_page()
{
    page_opener_.open(home_page_address(folders_.data));
}

// The check mark and the schedule follow the ban as it now stands, whether or
// not the file could be written; the first time it could not, the user is
// told why, so that the setting is not believed kept.
void MainWindow::toggle_news_ban()
{
    // toggle returns the ban's new state.
    const bool on = news_ban_.toggle();
    menus_.no_news_popup->setChecked(on);
    news_scheduler_.hold(on);
    if (news_ban_.save_problem() && !told_ban_not_saved_) {
        told_ban_not_saved_ = true;
        tell_setting_not_saved(QStringLiteral("禁止弹出新闻资讯"), news_ban_.file(), *news_ban_.save_problem());
    }
}

// Told once per setting, so that it is not believed kept.
void MainWindow::tell_setting_not_saved(const QString& setting, const std::filesystem::path& file,
                                        const std::string& problem)
{
    // The setting's name, the file and the reason go into one waiting box.
    show_warning_box(*this, QStringLiteral("设置无法保存"),
                     QStringLiteral("“%1”只在本次运行中有效，无法保存到 %2：\n%3")
                         .arg(setting, QString::fromStdString(file.string()), QString::fromStdString(problem)));
}

void MainWindow::show_news()
{
    news_popup_.show();
}

void MainWindow::show_about_box()
{
    show_program_box(*this, QStringLiteral("关于Zivaro..."),
                     QStringLiteral("  Zivaro\n\n  版本号: ") + shown_version() + u'\n');
}

QString MainWindow::shown_version() const
{
    return QString::fromStdString(version_text(program_version()));
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Every window state change, such as minimising, is handed to the tray icon.
    if (event->type() == QEvent::WindowStateChange) {
        remember_window_state();
    }
}

void MainWindow::remember_window_state()
{
    tray_icon_.remember_window_state(window_state_of(*this));
}

void MainWindow::exit_program()
{
    // The window is the timer's context, so a window already gone drops the call; the close then
    // runs the same path as the close box.
    QTimer::singleShot(kExitPause, this, &MainWindow::close);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // Removed before accepting, so no icon is left after the quit.
    tray_icon_.remove();
    event->accept();
    // Queued, so that this close is over before quitting closes every window.
    QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit, Qt::QueuedConnection);
}

}  // namespace zivaro
