#pragma once

#include <QLabel>
#include <QPixmap>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <array>

#include "newspopup/popup_environment.h"

namespace zivaro {

struct NewsPopupWidgets {
    QLabel* Picture2 = nullptr;  // the skin; the three below lie on it
    QLabel* Label2 = nullptr;    // title and drag handle
    QLabel* Label1 = nullptr;    // close spot over the skin's "×"
    QLabel* Picture1 = nullptr;  // the chosen picture; a click opens the news page
};

// The news pop-up: a borderless window without a taskbar button that sits in
// the bottom-right corner of the work area above every other window, wipes
// into view from its bottom edge and fades out when closed. It is created
// hidden and loaded once; closing it destroys it, so a later load starts afresh.
class NewsPopupWindow : public QWidget {
public:
    static constexpr int kPictureCount = 10;

    NewsPopupWindow(PopupEnvironment environment, QUrl news_page);

    // Places the window, starts the reveal, chooses the picture and puts the
    // window on top. Shown or not, the reveal runs its course.
    void Form_Load();

    // Fades the window out, then destroys it. Asked again while fading, it
    // does nothing: the window is already on its way out.
    void Form_Unload();

    // One reveal step: the visible band grows upwards until it covers the window.
    void Timer1_Timer();

    void Label1_Click();                // the close spot
    void Label2_MouseDown(int button);  // the title; 1 is the left button
    void Picture1_Click();

    bool is_unloading() const { return unloading_; }
    int picture_index() const { return picture_index_; }
    const NewsPopupWidgets& controls() const { return c_; }
    const QPixmap& Image1(int index) const { return pictures_.at(static_cast<std::size_t>(index)); }
    const QTimer& timer1() const { return Timer1; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void build_controls();
    void load_pictures();
    void place_in_corner();
    void show_visible_band();
    void choose_picture();
    void fade_out();

    PopupEnvironment env_;
    QUrl news_page_;
    NewsPopupWidgets c_;
    std::array<QPixmap, kPictureCount> pictures_;
    QTimer Timer1;
    int picture_index_ = -1;
    bool unloading_ = false;

    int tan_kuan = 0;     // window width in pixels
    int band_bottom_ = 0;   // lower edge of the visible band, fixed at the window's bottom
    int band_top_ = 0;   // upper edge of the visible band, moving up
    int tan_buchang = 0;  // reveal step in pixels
    int tan_danchu_dengdai = 0;  // pause between fade steps in milliseconds
};

}  // namespace zivaro
