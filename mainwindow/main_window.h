#pragma once

#include <QDir>
#include <QMainWindow>
#include <QTimer>
#include <filesystem>

#include "desktop/tray_icon.h"
#include "dictionary/dictionary.h"
#include "installation/program_folders.h"
#include "mainwindow/batch_panel.h"
#include "mainwindow/browser_panel.h"
#include "mainwindow/main_window_menus.h"
#include "mainwindow/query_panel.h"
#include "newspopup/ban/news_ban.h"
#include "newspopup/news_popup.h"
#include "newspopup/news_scheduler.h"
#include "platform/desktop_services.h"
#include "platform/file_dialog.h"
#include "platform/page_opener.h"

namespace zivaro {

// The main window: the pinyin browser and the single-character query in one
// mode, the batch conversion in the other, the menus, the dictionaries, the
// notification-area icon and the one way out of the program. A step that
// fails is skipped quietly and the command goes on.
class MainWindow : public QMainWindow {
public:
    // `folders` are where the data lies (img/ with the dictionaries, pages/,
    // the help) and where the settings go; `services` is the desktop.
    MainWindow(ProgramFolders folders, DesktopServices& services);

    // Loads the dictionaries (a box names each one that is damaged or cannot
    // be used), shows the first letter's first character looked
    // up in single-character mode, reads the ban on the news pop-up and adds the
    // notification icon. Runs once, before the window is first shown.
    void start_up();

    void show_single_character_mode();
    void show_batch_mode();

    // Opens a text file into the batch input; a cancelled dialog or a file that
    // cannot be read leaves it as it was, the latter with a box saying why. The dialog starts in the folder of
    // the last file chosen, at first in the home folder.
    void open_text_file();

    // Saves the batch result where the user chooses: in GBK when the input
    // came from a GBK file, else in UTF-8; a ruby result as a web page. A file
    // that cannot be written, and a result that GBK cannot hold (saved in
    // UTF-8 instead), are told in a box.
    void save_result();

    // Takes the forms the menu's items now stand for into the batch panel and
    // keeps them in the settings folder for the next start.
    void choose_forms();

    // The help file "Zivaro帮助.chm" when the desktop has a program for it,
    // otherwise the same help as web pages in the browser, or in a help
    // window of our own when no browser opens them.
    void open_help_file();
    void open_home_page();
    void toggle_news_ban();
    void show_news();
    void show_about_box();

    // The version as the caption shows it ("5.30").
    QString shown_version() const;

    // The way out: the exit command waits a tenth of a second, then closes
    // the window as its close box does. Every close takes the icon away and
    // quits the program, whatever other window is open.
    void exit_program();

    // Keeps the state that a click on the notification icon restores.
    void remember_window_state();

    // Test seam: what answers the Open dialog.
    void set_open_file_dialog(OpenFileDialog dialog) { open_file_dialog_ = std::move(dialog); }
    void set_save_file_dialog(SaveFileDialog dialog) { save_file_dialog_ = std::move(dialog); }

    BrowserPanel& browser_panel() const { return *browser_panel_; }
    QueryPanel& query_panel() const { return *query_panel_; }
    BatchPanel& batch_panel() const { return *batch_panel_; }
    QWidget& single_character_panel() const { return *single_character_panel_; }
    MainWindowMenus& menus() { return menus_; }
    const Dictionary& dictionary() const { return dictionary_; }
    QTimer& focus_timer() { return focus_timer_; }
    const NewsScheduler& news_scheduler() const { return news_scheduler_; }
    TrayIcon& tray_icon() { return tray_icon_; }
    NewsPopup& news_popup() { return news_popup_; }
    PageOpener& page_opener() { return page_opener_; }

protected:
    void setVisible(bool visible) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connect_menus();
    void start_focus_timer();
    void centre_on_screen();
    void show_mode(bool single_character);
    void tell_dictionary_problems(const std::vector<DictionaryProblem>& problems);
    void load_user_words();
    void show_save_state();
    QString suggested_result_path(const BatchPanel::Result& result) const;
    void tell_setting_not_saved(const QString& setting, const std::filesystem::path& file, const std::string& problem);

    ProgramFolders folders_;
    DesktopServices& services_;  // the tray, the help file and the news pop-up use it
    PageOpener page_opener_;
    Dictionary dictionary_;
    QWidget* single_character_panel_;
    BrowserPanel* browser_panel_;
    QueryPanel* query_panel_;
    BatchPanel* batch_panel_;
    MainWindowMenus menus_;
    QTimer focus_timer_;
    TrayIcon tray_icon_;
    NewsBan news_ban_;
    NewsPopup news_popup_;
    NewsScheduler news_scheduler_;
    OpenFileDialog open_file_dialog_ = show_open_file_dialog;
    SaveFileDialog save_file_dialog_ = show_save_file_dialog;
    QString open_folder_ = QDir::homePath();
    QString opened_name_;  // the base name of the file last opened, for the result's name
    std::filesystem::path forms_file_;
    bool told_ban_not_saved_ = false;
    bool told_forms_not_saved_ = false;
    bool started_up_ = false;
    bool shown_before_ = false;
};

}  // namespace zivaro
