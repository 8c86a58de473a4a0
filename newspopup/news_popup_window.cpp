#include "newspopup/news_popup_window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "platform/bgr_colour.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "desktop/mytop.h"
#include "platform/twips.h"

// Qt names a library's resource initialiser outside every namespace.
static void load_popup_artwork()
{
    Q_INIT_RESOURCE(artwork);
}

namespace zivaro {
namespace {

constexpr double kTwipsPerInch = 1440.0;

constexpr int kWidthTwips = 3870;
constexpr int kHeightTwips = 3915;
constexpr TwipsRect kPicture2{0, 0, 3855, 3915};
constexpr TwipsRect kLabel2{60, 60, 3435, 255};
constexpr TwipsRect kLabel1{3540, 0, 255, 255};
constexpr TwipsRect kPicture1{60, 360, 3675, 3435};

constexpr int kRevealIntervalMs = 10;
constexpr int kRevealStepPixels = 100;
constexpr int kFadeFirstAlpha = 255;
constexpr int kFadeAlphaStep = 10;
constexpr int kFadeAlphaFloor = 10;  // the last step sets 15, so the window never turns fully clear

constexpr int kLeftButton = 1;

// Mouse buttons numbered as the handlers receive them: 1 left, 2 right, 4 middle.
int button_code(Qt::MouseButton button)
{
    switch (button) {
    case Qt::LeftButton:
        return kLeftButton;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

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

TwipsScale scale_of(const ScreenMetrics& screen)
{
    return {kTwipsPerInch / screen.twips_per_pixel_x, kTwipsPerInch / screen.twips_per_pixel_y};
}

QPixmap popup_picture(const QString& name)
{
    return QPixmap(QStringLiteral(":/newspopup/") + name);
}

}  // namespace

NewsPopupWindow::NewsPopupWindow(PopupEnvironment environment, QUrl news_page)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint), env_(std::move(environment)),
      news_page_(std::move(news_page))
{
    setObjectName(QStringLiteral("NewsPopupWindow"));
    setWindowTitle(QStringLiteral("新闻资讯"));
    load_popup_artwork();
    build_controls();
    load_pictures();
    Timer1.callOnTimeout(this, [this] { Timer1_Timer(); });
}

void NewsPopupWindow::build_controls()
{
    const TwipsScale scale = scale_of(env_.screen());
    setFixedSize(scale.x(kWidthTwips), scale.y(kHeightTwips));

    const QPixmap skin = popup_picture(QStringLiteral("skin.png"));
    // The skin is a little smaller than the window; the strips it leaves take
    // the colour of its outer frame.
    if (!skin.isNull()) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, skin.toImage().pixelColor(skin.width() - 1, skin.height() - 1));
        setPalette(palette);
        setAutoFillBackground(true);
    }

    c_.Picture2 = new QLabel(this);
    c_.Picture2->setGeometry(scale.rect(kPicture2));
    c_.Picture2->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    c_.Picture2->setPixmap(skin);

    c_.Label2 = make_label(QStringLiteral("  新闻资讯"), kWhite, song_font(9, true), c_.Picture2);
    c_.Label2->setGeometry(scale.rect(kLabel2));
    c_.Label2->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    c_.Label1 = new QLabel(c_.Picture2);
    c_.Label1->setGeometry(scale.rect(kLabel1));
    c_.Label1->setCursor(Qt::PointingHandCursor);

    c_.Picture1 = new QLabel(c_.Picture2);
    c_.Picture1->setGeometry(scale.rect(kPicture1));
    c_.Picture1->setAlignment(Qt::AlignLeft | Qt::AlignTop);  // a larger picture is cut at right and bottom
    set_palette_colour(*c_.Picture1, QPalette::Window, kWhite);
    c_.Picture1->setAutoFillBackground(true);
    c_.Picture1->setCursor(Qt::PointingHandCursor);

    for (QLabel* control : {c_.Label2, c_.Label1, c_.Picture1}) {
        control->installEventFilter(this);
    }
}

void NewsPopupWindow::load_pictures()
{
    for (int index = 0; index < kPictureCount; ++index) {
        pictures_.at(static_cast<std::size_t>(index)) = popup_picture(QStringLiteral("news%1.jpg").arg(index));
    }
}

void NewsPopupWindow::Form_Load()
{
    tan_buchang = kRevealStepPixels;
    tan_danchu_dengdai = 0;
    Timer1.setInterval(kRevealIntervalMs);

    place_in_corner();

    tan_kuan = width();
    band_bottom_ = height();
    band_top_ = band_bottom_ - 1;  // the reveal starts from the bottom row alone
    show_visible_band();
    Timer1.start();

    choose_picture();
    keep_window_on_top(*this, env_.desktop);
}

// Right edge on the screen's right edge, bottom edge on the bottom of the work
// area. Worked in twips as the layout is, then floored to whole pixels; a
// taskbar at the side is not allowed for, so there the window covers its end.
void NewsPopupWindow::place_in_corner()
{
    const ScreenMetrics screen = env_.screen();
    const QRect work_area = env_.desktop.work_area();
    const double work_area_bottom_twips = (work_area.y() + work_area.height()) * screen.twips_per_pixel_y;
    const int taskbar_twips = static_cast<int>(std::nearbyint(screen.height_twips - work_area_bottom_twips));

    const double left_twips = screen.width_twips - width() * screen.twips_per_pixel_x;
    const double top_twips = screen.height_twips - height() * screen.twips_per_pixel_y - taskbar_twips;
    move(static_cast<int>(std::floor(left_twips / screen.twips_per_pixel_x)),
         static_cast<int>(std::floor(top_twips / screen.twips_per_pixel_y)));
}

void NewsPopupWindow::show_visible_band()
{
    env_.desktop.show_only_rectangle(*this, QRect(0, band_top_, tan_kuan, band_bottom_ - band_top_));
}

void NewsPopupWindow::choose_picture()
{
    env_.seed_random();
    picture_index_ = std::clamp(static_cast<int>(env_.random() * kPictureCount), 0, kPictureCount - 1);
    c_.Picture1->setPixmap(Image1(picture_index_));
}

void NewsPopupWindow::Timer1_Timer()
{
    band_top_ -= tan_buchang;
    if (band_top_ <= 0) {
        Timer1.stop();
    }
    show_visible_band();
}

void NewsPopupWindow::Form_Unload()
{
    if (unloading_) {
        return;
    }
    unloading_ = true;
    fade_out();
    hide();
    deleteLater();  // a handler of one of its own controls may still be running
}

// Other events run between the steps: a click on the close spot then finds the
// window unloading and is ignored; a request to show the pop-up finds no
// loaded window and loads a fresh one beside this fading one.
void NewsPopupWindow::fade_out()
{
    for (int alpha = kFadeFirstAlpha; alpha >= kFadeAlphaFloor; alpha -= kFadeAlphaStep) {
        env_.desktop.set_window_alpha(*this, alpha);
        env_.process_events();
        std::this_thread::sleep_for(std::chrono::milliseconds(tan_danchu_dengdai));
    }
}

void NewsPopupWindow::Label1_Click()
{
    Form_Unload();
}

void NewsPopupWindow::Label2_MouseDown(int button)
{
    if (button == kLeftButton) {
        env_.desktop.start_window_drag(*this);
    }
}

void NewsPopupWindow::Picture1_Click()
{
    env_.desktop.open_address(news_page_);
}

bool NewsPopupWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == c_.Label2 && event->type() == QEvent::MouseButtonPress) {
        Label2_MouseDown(button_code(static_cast<QMouseEvent*>(event)->button()));
    } else if (is_left_click_on(watched, event)) {
        if (watched == c_.Label1) {
            Label1_Click();
        } else if (watched == c_.Picture1) {
            Picture1_Click();
        }
    }
    return QWidget::eventFilter(watched, event);
}

// A close from the window manager (Alt+F4, say) goes the same way as the
// close spot, so the window never lingers hidden but loaded.
void NewsPopupWindow::closeEvent(QCloseEvent* event)
{
    Form_Unload();
    event->accept();
}

}  // namespace zivaro
