#include "platform/application_services.h"

#if ZIVARO_SANITIZED
#include <sanitizer/lsan_interface.h>
#endif

#include <QApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

namespace zivaro {

QRect primary_screen_geometry()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry() : QRect();
}

void process_pending_events()
{
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void let_events_run_for(std::chrono::milliseconds time)
{
    QEventLoop wait;
    QTimer::singleShot(time, &wait, &QEventLoop::quit);
    wait.exec();
}

void end_process_at_once()
{
    // Nothing of ours waits to be written: the ban file is replaced whole at
    // each toggle. Only the standard streams may hold a diagnostic line.
    std::fflush(nullptr);
#if ZIVARO_SANITIZED
    // _Exit skips the leak check a sanitized build runs at a normal exit; the
    // windows are all still reachable, so what it reports is really lost.
    __lsan_do_leak_check();
#endif
    std::_Exit(EXIT_SUCCESS);
}

void use_toolkit_style()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
}

}  // namespace zivaro
