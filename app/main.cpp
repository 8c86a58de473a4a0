// Zivaro's entry: one main window over the desktop, then the event loop.
#include <QApplication>

#include "app/program_icon.h"
#include "mainwindow/main_window.h"
#include "platform/application_services.h"
#include "platform/qt_desktop_services.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zivaro::use_toolkit_style();
    QApplication::setWindowIcon(zivaro::program_icon());

    zivaro::QtDesktopServices services;
    zivaro::MainWindow window(zivaro::program_folder(), services);
    window.show();
    return QApplication::exec();
}
