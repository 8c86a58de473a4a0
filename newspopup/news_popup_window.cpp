#include "newspopup/news_popup_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPropertyAnimation>

#include "newspopup/news_popup_layout.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/widget_colours.h"

// Qt names a library's resource initialiser outside every namespace.
static void load_popup_artwork()
{
    Q_INIT_RESOURCE(artwork);
}

namespace zivaro {
namespace {

constexpr int kRevealIntervalMs = 10;
constexpr int kRevealStepPixels = 100;
constexpr std::chrono::milliseconds kFadeTime{250};
constexpr double kFadeEndOpacity = 15 / 255.0;  // the window goes before it would turn fully clear

bool is_left_click_on(const QObject* watched, const QEvent* event)
{
    if (event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    const auto* widget = qobject_cast<const QWidget*>(watched);
    return mouse->button() == Qt::LeftButton && widget != nullptr &&
           widget->rect().contains(mouse->position().toPoint());
}

bool is_left_press(const QEvent* event)
{
    return event->type() == QEvent::MouseButtonPress &&
           static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
}

QPixmap popup_picture(const QString& name)
{
    return QPixmap(QStringLiteral(":/newspopup/") + name);
}

}  // namespace

NewsPopupWindow::NewsPopupWindow(PopupEnvironment environment, QUrl news_page)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), env_(std::move(environment)),
      news_page_(std::move(news_page)), page_opener_(env_.desktop, *this)
{
    setObjectName(QStringLiteral("NewsPopupWindow"));
    setWindowTitle(QStringLiteral("新闻资讯"));
    load_popup_artwork();
    build_widgets();
    load_pictures();
    reveal_timer_.setInterval(kRevealIntervalMs);
    reveal_timer_.callOnTimeout(this, [this] { reveal_step(); });
}

void NewsPopupWindow::build_widgets()
{
    setFixedSize(popup_layout::kWindowSize);

    const QPixmap skin = popup_picture(QStringLiteral("skin.png"));
    // The strips the skin leaves take the colour of its outer frame.
    if (!skin.isNull()) {
        set_palette_colour(*this, QPalette::Window, skin.toImage().pixelColor(skin.width() - 1, skin.height() - 1));
        setAutoFillBackground(true);
    }

    skin_ = new QLabel(this);
    skin_->setGeometry(popup_layout::kSkinRect);
    skin_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    skin_->setPixmap(skin);

    title_bar_ = make_label(QStringLiteral("  新闻资讯"), Qt::white, song_font(9, true), skin_);
    title_bar_->setGeometry(popup_layout::kTitleRect);
    title_bar_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    close_spot_ = new QLabel(skin_);
    close_spot_->setGeometry(popup_layout::kCloseSpotRect);
    close_spot_->setCursor(Qt::PointingHandCursor);

    picture_label_ = new QLabel(skin_);
    picture_label_->setGeometry(popup_layout::kPictureRect);
    picture_label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // a larger picture is cut at right and bottom
    set_palette_colour(*picture_label_, QPalette::Window, Qt::white);
    picture_label_->setAutoFillBackground(true);
    picture_label_->setCursor(Qt::PointingHandCursor);

    for (QLabel* clickable : {title_bar_, close_spot_, picture_label_}) {
        clickable->installEventFilter(this);
    }
}

void NewsPopupWindow::load_pictures()
{
    for (int index = 0; index < kPictureCount; ++index) {
        pictures_.at(static_cast<std::size_t>(index)) = popup_picture(QStringLiteral("news%1.jpg").arg(index));
    }
}

void NewsPopupWindow::start()
{
    place_in_corner();
    band_bottom_ = height();
    band_top_ = band_bottom_ - 1;  // the reveal starts from the bottom row alone
    show_visible_band();
    reveal_timer_.start();

    choose_picture();
    env_.desktop.keep_on_top(*this);
}

// Right edge on the screen's right edge, bottom edge on the bottom of the work
// area. A taskbar at the side is not allowed for, so there the window covers
// its end.
void NewsPopupWindow::place_in_corner()
{
    const QRect screen = env_.screen();
    const QRect work_area = env_.desktop.work_area();
    move(screen.x() + screen.width() - width(), work_area.y() + work_area.height() - height());
}

void NewsPopupWindow::show_visible_band()
{
    env_.desktop.show_only_rectangle(*this, QRect(0, band_top_, width(), band_bottom_ - band_top_));
}

void NewsPopupWindow::choose_picture()
{
    picture_index_ = static_cast<int>(env_.random->bounded(kPictureCount));
    picture_label_->setPixmap(picture(picture_index_));
}

void NewsPopupWindow::reveal_step()
{
    band_top_ -= kRevealStepPixels;
    if (band_top_ <= 0) {
        reveal_timer_.stop();
    }
    show_visible_band();
}

void NewsPopupWindow::close_with_fade()
{
    if (closing_) {
        return;
    }
    closing_ = true;
    auto* fade = new QPropertyAnimation(this, "windowOpacity", this);
    fade->setDuration(static_cast<int>(kFadeTime.count()));
    fade->setStartValue(windowOpacity());
    fade->setEndValue(kFadeEndOpacity);
    connect(fade, &QPropertyAnimation::finished, this, &NewsPopupWindow::close_at_once);
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void NewsPopupWindow::close_at_once()
{
    closing_ = true;
    hide();
    deleteLater();  // a handler of one of its own widgets may still be running
}

bool NewsPopupWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == title_bar_ && is_left_press(event)) {
        env_.desktop.start_window_drag(*this);
    } else if (is_left_click_on(watched, event)) {
        if (watched == close_spot_) {
            close_with_fade();
        } else if (watched == picture_label_) {
            page_opener_.open(news_page_);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A close from the window manager (Alt+F4, say) fades like the close spot, so
// the window never lingers hidden but alive. A close the program asks for
// itself, as every window gets when the program quits, takes it at once.
void NewsPopupWindow::closeEvent(QCloseEvent* event)
{
    if (event->spontaneous()) {
        event->ignore();
        close_with_fade();
    } else {
        close_at_once();
    }
}

}  // namespace zivaro
