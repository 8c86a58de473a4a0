#pragma once

#include <functional>

class QTimer;

namespace zivaro {

class DesktopServices;
class NewsBan;
class NewsPopup;

// What the scheduler reads and what it asks of the window that runs it.
struct NewsSchedulerLinks {
    std::function<bool()> ban_on;     // the user has switched the automatic pop-up off
    std::function<bool()> connected;  // the connection probe; a throw counts as offline
    std::function<double()> random;   // uniform, from 0 up to, not including, 1
    std::function<void()> load_popup;
    std::function<void()> show_popup;
    std::function<void()> stop_timer;
};

// Brings the news pop-up up by itself once per run: after a random delay of
// 180 to 299 counted seconds it loads the pop-up hidden, and two counted
// seconds later shows it and stops. Only seconds with the ban off and the
// computer online are counted; while the ban is on, the count stands still.
class NewsScheduler {
public:
    explicit NewsScheduler(NewsSchedulerLinks links);

    // One tick of the window's one-second timer.
    void tick();

    int delay_seconds() const { return delay_seconds_; }      // the drawn delay; 0 until drawn
    int counted_seconds() const { return counted_seconds_; }  // counted ticks so far

private:
    bool is_connected() const;

    NewsSchedulerLinks links_;
    int delay_seconds_ = 0;
    int counted_seconds_ = 0;
};

// The program's links: the ban, the connection probe over the desktop, the
// shared random generator, the pop-up and the window's one-second timer.
NewsSchedulerLinks program_scheduler_links(const NewsBan& ban, NewsPopup& popup, DesktopServices& desktop,
                                           QTimer& news_timer);

}  // namespace zivaro
