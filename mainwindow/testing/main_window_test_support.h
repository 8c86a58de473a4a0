#pragma once

// Helpers shared by the tests of the main window.

#include <QStringList>
#include <filesystem>

#include "mainwindow/main_window.h"
#include "platform/testing/recording_desktop_services.h"

namespace zivaro {

// A main window over the recording desktop, its start-up already run.
struct StartedMainWindow {
    explicit StartedMainWindow(const std::filesystem::path& program_folder) : form(program_folder, services)
    {
        form.Form_Load();
    }

    RecordingDesktopServices services;
    MainWindow form;
};

template <class Array>
QStringList captions(const Array& controls)
{
    QStringList list;
    for (int i = controls.first_index(); i < controls.end_index(); ++i) {
        list.append(controls[i].text());
    }
    return list;
}

// The captions that are not blank, in index order.
template <class Array>
QStringList filled_captions(const Array& controls)
{
    QStringList list = captions(controls);
    list.removeAll(QString());
    return list;
}

// The four answer boxes, pinyin, Wubi-86, Wubi-98, quwei.
inline QStringList answers(MainWindow& form)
{
    auto& text1 = form.controls().Text1;
    return {text1[1].text(), text1[2].text(), text1[3].text(), text1[4].text()};
}

}  // namespace zivaro
