// The notification icon's window state and the one way out of the program.
#include <QCloseEvent>

#include "platform/application_services.h"
#include "mainwindow/main_window.h"
#include "desktop/mytuopancanyu.h"
#include "desktop/window_state.h"

namespace zivaro {
namespace {

const QString kClosing = QStringLiteral("关闭");
constexpr std::chrono::milliseconds kExitPause{100};

}  // namespace

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}

void MainWindow::Form_Resize()
{
    tuopan_.remember_window_state(window_state_of(*this));
}

void MainWindow::tuichu()
{
    guanbi_biaozhi_ = kClosing;
    let_events_run_for(kExitPause);
    close();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_Unload(cancel);
    event->setAccepted(!cancel);
}

// Windows are never closed one by one: the process ends with all of them, so
// no half-closed window (a fading pop-up, an open dialog) can keep it alive.
void MainWindow::Form_Unload(bool& cancel)
{
    cancel = true;
    tuopan_.remove();
    sweep_stale_tray_icons(services_);
    guanbi_biaozhi_ = kClosing;
    if (!Timer_end.isActive()) {  // a second close must not put the end off
        Timer_end.start();
    }
}

void MainWindow::Timer_end_Timer()
{
    if (guanbi_biaozhi_ == kClosing) {
        end_process_();
    }
}

void MainWindow::Timer_tan_Timer()
{
    news_scheduler_.Timer_tan_Timer();
}

}  // namespace zivaro
