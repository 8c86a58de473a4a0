#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <array>

#include "newspopup/popup_environment.h"
#include "platform/page_opener.h"

namespace zivaro {

// The news pop-up: a borderless window without a taskbar button that sits in
// the bottom-right corner of the work area above every other window, wipes
// into view from its bottom edge and fades out when closed. It is created
// hidden and started once; closing it destroys it, so a later start is afresh.
class NewsPopupWindow : public QWidget {
public:
    static constexpr int kPictureCount = 10;

    NewsPopupWindow(PopupEnvironment environment, QUrl news_page);

    // Places the window, starts the reveal, chooses the picture and puts the
    // window on top. Shown or not, the reveal runs its course.
    void start();

    // Fades the window out, then destroys it. Meanwhile the program goes on;
    // asked again, it does nothing: the window is already on its way out.
    void close_with_fade();

    // Hides the window and destroys it once control is back in the event loop.
    void close_at_once();

    // One reveal step: the visible band grows upwards until it covers the window.
    void reveal_step();

    bool is_closing() const { return closing_; }
    int picture_index() const { return picture_index_; }
    const QPixmap& picture(int index) const { return pictures_.at(static_cast<std::size_t>(index)); }
    const QTimer& reveal_timer() const { return reveal_timer_; }

    // The parts a user clicks: the title to drag the window by, the "×" of the
    // skin that closes it, and the picture that opens the news page.
    QLabel* title_bar() const { return title_bar_; }
    QLabel* close_spot() const { return close_spot_; }
    QLabel* picture_label() const { return picture_label_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_widgets();
    void load_pictures();
    void place_in_corner();
    void show_visible_band();
    void choose_picture();

    PopupEnvironment env_;
    QUrl news_page_;
    PageOpener page_opener_;
    QLabel* skin_ = nullptr;  // the three below lie on it
    QLabel* title_bar_ = nullptr;
    QLabel* close_spot_ = nullptr;
    QLabel* picture_label_ = nullptr;
    std::array<QPixmap, kPictureCount> pictures_;
    QTimer reveal_timer_;
    int picture_index_ = -1;
    bool closing_ = false;

    // The visible band: its lower edge fixed at the window's bottom, its upper
    // edge moving up.
    int band_bottom_ = 0;
    int band_top_ = 0;
};

}  // namespace zivaro
