#include "newspopup/news_scheduler.h"

#include "newspopup/connection_probe.h"
#include "newspopup/news_popup.h"

namespace zivaro {
namespace {

constexpr int kShortestDelay = 190;
constexpr int kLongestDelay = 309;
constexpr int kShowAfterLoad = 2;  // seconds: by then the hidden reveal has long finished

}  // namespace

NewsScheduler::NewsScheduler(NewsSchedulerLinks links) : links_(std::move(links))
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);  // a coarse one may end a wait of minutes seconds early
    timer_.callOnTimeout([this] { take_step(); });
}

void NewsScheduler::start()
{
    if (started_) {
        return;
    }
    started_ = true;
    left_ = links_.second * links_.random->bounded(kShortestDelay, kLongestDelay + 1);
    wait_on();
}

void NewsScheduler::hold(bool held)
{
    held_ = held;
    if (held_ && timer_.isActive()) {
        left_ = timer_.remainingTimeAsDuration();
        timer_.stop();
    }
    wait_on();
}

void NewsScheduler::wait_on()
{
    if (started_ && !held_ && step_ != Step::Done && !timer_.isActive()) {
        timer_.start(left_);
    }
}

void NewsScheduler::take_step()
{
    if (!is_connected()) {
        left_ = links_.second;
    } else if (step_ == Step::Load) {
        links_.load_popup();
        step_ = Step::Show;
        left_ = links_.second * kShowAfterLoad;
    } else {
        links_.show_popup();
        step_ = Step::Done;
    }
    wait_on();
}

bool NewsScheduler::is_connected() const
{
    try {
        return links_.connected();
    } catch (...) {
        return false;
    }
}

NewsSchedulerLinks program_scheduler_links(NewsPopup& popup, DesktopServices& desktop)
{
    return {
        .connected = [&desktop] { return is_online(desktop); },
        .load_popup = [&popup] { popup.load(); },
        .show_popup = [&popup] { popup.show(); },
    };
}

}  // namespace zivaro
