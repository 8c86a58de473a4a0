#include "newspopup/news_popup.h"

namespace zivaro {

NewsPopup::NewsPopup(PopupEnvironment environment, QUrl news_page)
    : env_(std::move(environment)), news_page_(std::move(news_page))
{}

NewsPopup::~NewsPopup()
{
    // One still fading goes too: the program may end before its fade does.
    delete window_.data();
}

NewsPopupWindow* NewsPopup::window() const
{
    return window_ != nullptr && !window_->is_closing() ? window_.data() : nullptr;
}

void NewsPopup::load()
{
    if (window() != nullptr) {
        return;
    }
    window_ = new NewsPopupWindow(env_, news_page_);
    window_->start();
}

void NewsPopup::show()
{
    load();
    window_->show();
}

}  // namespace zivaro
