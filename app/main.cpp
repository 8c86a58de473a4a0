// Zivaro's entry: one main window over the desktop, then the event loop.
#include <QApplication>
#include <QIcon>

#include "application_services.h"
#include "form1.h"
#include "qt_desktop_services.h"

namespace {

QIcon program_icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/zivaro-%1.png").arg(size));
    }
    return icon;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    zivaro::use_toolkit_style();
    QApplication::setWindowIcon(program_icon());

    zivaro::QtDesktopServices services;
    zivaro::Form1 form(zivaro::program_folder(), services);
    form.show();
    return QApplication::exec();
}
