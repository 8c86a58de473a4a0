#pragma once

// Helpers shared by the tests of the main window.

#include <QStringList>
#include <filesystem>
#include <fstream>

#include "mainwindow/main_window.h"
#include "platform/testing/recording_desktop_services.h"

namespace zivaro {

// A main window over the recording desktop, its start-up already run: a
// portable copy in `program_folder`, or with data and settings apart.
struct StartedMainWindow {
    explicit StartedMainWindow(const std::filesystem::path& program_folder)
        : StartedMainWindow(ProgramFolders::portable(program_folder))
    {}
    explicit StartedMainWindow(const ProgramFolders& folders) : window(folders, services) { window.start_up(); }

    RecordingDesktopServices services;
    MainWindow window;
};

// The data in `data` and the settings in a folder below a file there, which
// can never be made: every setting fails to be saved.
inline ProgramFolders folders_with_unwritable_settings(const std::filesystem::path& data)
{
    std::filesystem::create_directories(data);
    std::ofstream(data / "v.sz") << "x";
    return {data, data / "v.sz" / "zivaro"};
}

// The captions of a browser grid, in index order.
enum class Grid { Letters, Syllables, Characters };

inline ColourButton& grid_button(const BrowserPanel& browser, Grid grid, int index)
{
    switch (grid) {
    case Grid::Letters: return browser.letter_button(index);
    case Grid::Syllables: return browser.syllable_button(index);
    case Grid::Characters: break;
    }
    return browser.character_button(index);
}

inline int grid_size(const BrowserPanel& browser, Grid grid)
{
    switch (grid) {
    case Grid::Letters: return browser.letter_count();
    case Grid::Syllables: return browser.syllable_count();
    case Grid::Characters: break;
    }
    return browser.character_count();
}

inline QStringList captions(const BrowserPanel& browser, Grid grid)
{
    QStringList list;
    for (int i = 0; i < grid_size(browser, grid); ++i) {
        list.append(grid_button(browser, grid, i).text());
    }
    return list;
}

// The captions that are not blank, in index order.
inline QStringList filled_captions(const BrowserPanel& browser, Grid grid)
{
    QStringList list = captions(browser, grid);
    list.removeAll(QString());
    return list;
}

// The four answer boxes: pinyin, Wubi-86, Wubi-98, quwei.
inline QStringList answers(const MainWindow& window)
{
    QStringList list;
    for (LookupKind kind : kAllLookupKinds) {
        list.append(window.query_panel().answer_box(kind).text());
    }
    return list;
}

}  // namespace zivaro
