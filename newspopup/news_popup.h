#pragma once

#include <QPointer>
#include <QUrl>

#include "newspopup/news_popup_window.h"
#include "newspopup/popup_environment.h"

namespace zivaro {

// The news pop-up as the rest of the program sees it: loaded or not, shown or
// not. A window that is fading out counts as closed already, so a request
// during the fade loads a fresh pop-up while the old one finishes going.
class NewsPopup {
public:
    NewsPopup(PopupEnvironment environment, QUrl news_page);
    ~NewsPopup();
    NewsPopup(const NewsPopup&) = delete;
    NewsPopup& operator=(const NewsPopup&) = delete;

    // Creates the pop-up hidden and starts it; a loaded pop-up stays as it is.
    void load();

    // Loads the pop-up if needed and shows it; a shown pop-up keeps its
    // place, picture and visible band.
    void show();

    // The loaded pop-up, or none.
    NewsPopupWindow* window() const;

private:
    PopupEnvironment env_;
    QUrl news_page_;
    QPointer<NewsPopupWindow> window_;
};

}  // namespace zivaro
