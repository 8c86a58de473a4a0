#pragma once

#include <QMainWindow>
#include <QTimer>
#include <filesystem>

#include "desktop_services.h"
#include "dictionary.h"
#include "form1_controls.h"
#include "form1_menus.h"

namespace zivaro {

// The main window: the pinyin browser and the single-character query in one
// mode, the batch conversion in the other, the menus, and the dictionaries.
// Handlers carry the names of the events they answer and call each other to
// chain actions; a failing step is skipped and the handler goes on.
class Form1 : public QMainWindow {
public:
    // `program_folder` holds img/ with the dictionaries; `services` is the desktop.
    Form1(std::filesystem::path program_folder, DesktopServices& services);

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

    Form1Controls& controls() { return c_; }
    Form1Menus& menus() { return m_; }
    const Dictionary& dictionary() const { return dictionary_; }
    QTimer& timer1() { return Timer1; }

protected:
    void setVisible(bool visible) override;

private:
    void connect_handlers();
    void centre_on_screen();
    void show_mode(bool single_character);
    void clear_character_button(FaceButton& button);

    std::filesystem::path program_folder_;
    DesktopServices& services_;  // the tray, the help file and the news pop-up use it
    Dictionary dictionary_;
    Form1Controls c_;
    Form1Menus m_;
    QTimer Timer1;
    bool loaded_ = false;
    bool shown_before_ = false;
};

}  // namespace zivaro
