#pragma once

#include <QMainWindow>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "platform/application_services.h"
#include "platform/desktop_services.h"
#include "dictionary/dictionary.h"
#include "platform/file_dialog.h"
#include "mainwindow/main_window_widgets.h"
#include "mainwindow/main_window_menus.h"
#include "desktop/tray_icon.h"
#include "newspopup/ban/news_ban.h"
#include "newspopup/news_popup.h"
#include "newspopup/news_scheduler.h"

namespace zivaro {

// The main window: the pinyin browser and the single-character query in one
// mode, the batch conversion in the other, the menus, the dictionaries, the
// notification-area icon and the one way out of the program. Handlers carry
// the names of the events they answer and call each other to chain actions; a
// failing step is skipped and the handler goes on.
class MainWindow : public QMainWindow {
public:
    // `program_folder` holds img/ with the dictionaries; `services` is the desktop.
    MainWindow(std::filesystem::path program_folder, DesktopServices& services);

    // The start-up sequence; runs once, before the window is first shown.
    void Form_Load();

    // The two modes.
    void danzi_Click();    // single-character mode
    void piliang_Click();  // batch mode

    // The pinyin browser: a letter fills the syllables and chooses the first;
    // a syllable fills the characters and looks up the first.
    void Command1_Click(int index);
    void Command2_Click(int index);

    // The query: a character button puts its character into the input box and
    // looks it up; the query button looks up the input box's first character.
    void Command3_Click(int index);
    void Command4_Click();

    // Puts the caret into the input box once, shortly after start-up.
    void Timer1_Timer();

    // Batch mode: converts the whole input box with the button's kind into the
    // output box, replacing what it held.
    void Command6_Click(int index);

    // The File menu: open a text file into the input box, or leave the program.
    void wenjian1_Click(int index);

    // The Help menu and the notification icon's menu.
    void bangzhu1_Click(int index);
    void qtx_tuopan1_Click(int index);

    // The version text ("5.30"), built on first use and kept.
    QString shown_version();

    // The way out. The exit command lets pending events run for a moment, then
    // asks the window to close; every close is refused, the icon removed and the
    // notification area swept, and `Timer_end` ends the process shortly after.
    void tuichu();
    void Form_Unload(bool& cancel);
    void Timer_end_Timer();

    // Keeps the state that a click on the notification icon restores.
    void Form_Resize();

    // The news pop-up's schedule, one tick a second.
    void Timer_tan_Timer();

    // Test seams: what answers the Open dialog, and what ends the process.
    void set_open_file_dialog(OpenFileDialog dialog) { open_file_dialog_ = std::move(dialog); }
    void set_process_end(std::function<void()> end) { end_process_ = std::move(end); }

    MainWindowWidgets& controls() { return c_; }
    MainWindowMenus& menus() { return m_; }
    const Dictionary& dictionary() const { return dictionary_; }
    QTimer& timer1() { return Timer1; }
    const QTimer& timer_end() const { return Timer_end; }
    const QTimer& timer_tan() const { return Timer_tan; }
    const QString& guanbi_biaozhi() const { return guanbi_biaozhi_; }
    TrayIcon& tray() { return tuopan_; }
    NewsPopup& news_popup() { return news_popup_; }

protected:
    void setVisible(bool visible) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void connect_handlers();
    void start_timers();
    void centre_on_screen();
    void show_mode(bool single_character);
    void clear_character_button(FaceButton& button);
    void open_text_file();
    void toggle_news_ban();
    void show_about_box();

    std::filesystem::path program_folder_;
    DesktopServices& services_;  // the tray, the help file and the news pop-up use it
    Dictionary dictionary_;
    MainWindowWidgets c_;
    MainWindowMenus m_;
    QTimer Timer1;
    QTimer Timer_end;
    QTimer Timer_tan;
    TrayIcon tuopan_;
    NewsBan news_ban_;
    NewsPopup news_popup_;
    NewsScheduler news_scheduler_;
    QString guanbi_biaozhi_;  // "关闭" once the program is on its way out
    QString version_;
    OpenFileDialog open_file_dialog_ = show_open_file_dialog;
    std::function<void()> end_process_ = end_process_at_once;
    bool loaded_ = false;
    bool shown_before_ = false;
};

}  // namespace zivaro
