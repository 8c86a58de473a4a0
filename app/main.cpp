// Zivaro's entry: one main window over the desktop, then the event loop.
#include <QApplication>

#include "application_services.h"
#include "form1.h"
#include "program_icon.h"
#include "qt_desktop_services.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zivaro::use_toolkit_style();
    QApplication::setWindowIcon(zivaro::program_icon());

    zivaro::QtDesktopServices services;
    zivaro::Form1 form(zivaro::program_folder(), services);
    form.show();
    return QApplication::exec();
}
