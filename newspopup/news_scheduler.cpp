#include "newspopup/news_scheduler.h"

#include <QTimer>
#include <cmath>

#include "newspopup/ban/news_ban.h"
#include "newspopup/connection_probe.h"
#include "newspopup/news_popup.h"
#include "platform/shared_random.h"

namespace zivaro {
namespace {

constexpr int kShortestDelay = 180;
constexpr int kDelaySpread = 120;  // delays 180 to 299
constexpr int kLoadAfterDelay = 10;
constexpr int kShowAfterDelay = 12;  // two ticks after loading, when the reveal has long finished

}  // namespace

NewsScheduler::NewsScheduler(NewsSchedulerLinks links) : links_(std::move(links)) {}

void NewsScheduler::tick()
{
    if (links_.ban_on()) {
        return;
    }
    if (delay_seconds_ == 0) {
        delay_seconds_ = static_cast<int>(std::floor(links_.random() * kDelaySpread)) + kShortestDelay;
    }
    if (!is_connected()) {
        return;
    }
    ++counted_seconds_;
    if (counted_seconds_ == delay_seconds_ + kLoadAfterDelay) {
        links_.load_popup();
    } else if (counted_seconds_ == delay_seconds_ + kShowAfterDelay) {
        links_.show_popup();
        links_.stop_timer();
    }
}

bool NewsScheduler::is_connected() const
{
    try {
        return links_.connected();
    } catch (...) {
        return false;
    }
}

NewsSchedulerLinks program_scheduler_links(const NewsBan& ban, NewsPopup& popup, DesktopServices& desktop,
                                           QTimer& news_timer)
{
    return {
        .ban_on = [&ban] { return ban.is_on(); },
        .connected = [&desktop] { return is_online(desktop); },
        .random = next_random,
        .load_popup = [&popup] { popup.load(); },
        .show_popup = [&popup] { popup.show(); },
        .stop_timer = [&news_timer] { news_timer.stop(); },
    };
}

}  // namespace zivaro
