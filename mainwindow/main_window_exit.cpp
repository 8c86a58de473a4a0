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

void Form1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        Form_Resize();
    }
}

void Form1::Form_Resize()
{
    tuopan_.remember_window_state(window_state_of(*this));
}

void Form1::tuichu()
{
    guanbi_biaozhi_ = kClosing;
    let_events_run_for(kExitPause);
    close();
}

void Form1::closeEvent(QCloseEvent* event)
{
    bool cancel = false;
    Form_Unload(cancel);
    event->setAccepted(!cancel);
}

// Windows are never closed one by one: the process ends with all of them, so
// no half-closed window (a fading pop-up, an open dialog) can keep it alive.
void Form1::Form_Unload(bool& cancel)
{
    cancel = true;
    tuopan_.tuopan_shanchu();
    canyu_qingli(services_);
    guanbi_biaozhi_ = kClosing;
    if (!Timer_end.isActive()) {  // a second close must not put the end off
        Timer_end.start();
    }
}

void Form1::Timer_end_Timer()
{
    if (guanbi_biaozhi_ == kClosing) {
        end_process_();
    }
}

void Form1::Timer_tan_Timer()
{
    news_scheduler_.Timer_tan_Timer();
}

}  // namespace zivaro
