#pragma once

#include <QRandomGenerator>
#include <QTimer>
#include <chrono>
#include <functional>

namespace zivaro {

class DesktopServices;
class NewsPopup;

// What the scheduler asks of the program, and how long its second is: tests
// shorten the waits rather than sit through minutes.
struct NewsSchedulerLinks {
    std::function<bool()> connected;  // the connection probe; a throw counts as offline
    std::function<void()> load_popup;
    std::function<void()> show_popup;
    QRandomGenerator* random = QRandomGenerator::global();
    std::chrono::milliseconds second{1000};
};

// Brings the news pop-up up by itself once per run: a random 190 to 309
// seconds after it starts it loads the pop-up hidden, and two seconds later
// shows it. While the user's ban is on, the wait stands still and goes on
// from where it stood once lifted. A step that finds the computer offline is
// put off by a second at a time, so an offline computer never gets the pop-up.
class NewsScheduler {
public:
    explicit NewsScheduler(NewsSchedulerLinks links);

    // Draws the delay and starts the first wait, unless held; once per run.
    void start();

    // Puts the ban into effect: holding stops the wait, releasing goes on.
    void hold(bool held);

    bool is_waiting() const { return timer_.isActive(); }
    std::chrono::milliseconds time_to_next_step() const
    {
        return timer_.isActive() ? timer_.remainingTimeAsDuration() : left_;
    }
    bool has_loaded() const { return step_ != Step::Load; }
    bool is_finished() const { return step_ == Step::Done; }

private:
    enum class Step { Load, Show, Done };

    void wait_on();
    void take_step();
    bool is_connected() const;

    NewsSchedulerLinks links_;
    QTimer timer_;
    Step step_ = Step::Load;
    std::chrono::milliseconds left_{0};  // of the wait before the next step
    bool started_ = false;
    bool held_ = false;
};

// The program's links: the connection probe over the desktop and the pop-up.
NewsSchedulerLinks program_scheduler_links(NewsPopup& popup, DesktopServices& desktop);

}  // namespace zivaro
