#include "newspopup/news_popup_window.h"

#include <QTest>
#include <QWindow>
#include <algorithm>
#include <gtest/gtest.h>
#include <set>

#include "newspopup/news_popup.h"
#include "newspopup/testing/popup_test_environment.h"

namespace zivaro {
namespace {

using Call = RecordingDesktopServices::Call;

// A web address: a shipped page that is missing would be reported in a box.
const QUrl kNewsPage(QStringLiteral("https://zivaro.example/news.html"));

QStringList regions_of(const RecordingDesktopServices& desktop)
{
    QStringList regions;
    for (const Call& call : desktop.calls_of(QStringLiteral("show_only_rectangle"))) {
        regions << call.arguments.at(1);
    }
    return regions;
}

constexpr int kFadePatience = 30000;  // milliseconds a busy machine may need for a fade

// Every opacity a window takes from now until it is gone.
class FadeRecord {
public:
    explicit FadeRecord(NewsPopupWindow& window) : window_(&window)
    {
        QObject::connect(window.windowHandle(), &QWindow::opacityChanged,
                         [this](qreal opacity) { opacities_ << opacity; });
    }

    // True once the window is gone, waiting as long as a busy machine may need.
    bool wait_until_gone()
    {
        return QTest::qWaitFor([this] { return window_.isNull(); }, kFadePatience);
    }

    const QList<double>& opacities() const { return opacities_; }

private:
    QPointer<NewsPopupWindow> window_;
    QList<double> opacities_;
};

class NewsPopupWindowTest : public testing::Test {
protected:
    void TearDown() override
    {
        popup_.reset();
        run_pending_deletes();
    }

    NewsPopup& popup()
    {
        if (!popup_) {
            popup_ = std::make_unique<NewsPopup>(env_.environment(), kNewsPage);
        }
        return *popup_;
    }

    // Closes the pop-up through its close spot and waits until it is gone.
    void close_by_close_spot()
    {
        FadeRecord fade(*popup().window());
        QTest::mouseClick(popup().window()->close_spot(), Qt::LeftButton);
        ASSERT_TRUE(fade.wait_until_gone());
    }

    PopupTestEnvironment env_;
    std::unique_ptr<NewsPopup> popup_;
};

TEST_F(NewsPopupWindowTest, LoadsHiddenInTheBottomRightCornerOfTheWorkArea)
{
    struct Case {
        const char* taskbar;
        QRect screen;
        QRect work_area;
        QRect window;
    };
    const Case cases[] = {
        {"at the bottom", {0, 0, 1280, 1024}, {0, 0, 1280, 984}, {1022, 723, 258, 261}},
        {"at the top", {0, 0, 1280, 1024}, {0, 40, 1280, 984}, {1022, 763, 258, 261}},
        // A taskbar at the side is not allowed for: the window covers its lower end.
        {"at the right", {0, 0, 1280, 1024}, {0, 0, 1200, 1024}, {1022, 763, 258, 261}},
        {"none, a smaller screen", {0, 0, 1024, 768}, {0, 0, 1024, 768}, {766, 507, 258, 261}},
    };
    for (const Case& c : cases) {
        env_.screen = c.screen;
        env_.desktop.scripted_work_area = c.work_area;
        NewsPopup popup(env_.environment(), kNewsPage);
        popup.load();
        ASSERT_NE(popup.window(), nullptr);
        EXPECT_EQ(popup.window()->geometry(), c.window) << c.taskbar;
        EXPECT_FALSE(popup.window()->isVisible()) << c.taskbar;
    }
}

TEST_F(NewsPopupWindowTest, LoadShowsTheBottomRowThenChoosesAPictureAndGoesOnTop)
{
    popup().load();

    const std::vector<Call> expected = {
        {QStringLiteral("work_area"), {}},
        {QStringLiteral("show_only_rectangle"), {QStringLiteral("NewsPopupWindow"), QStringLiteral("0,260,258,1")}},
        {QStringLiteral("keep_on_top"), {QStringLiteral("NewsPopupWindow")}},
    };
    EXPECT_EQ(env_.desktop.calls, expected);
    EXPECT_TRUE(popup().window()->reveal_timer().isActive());
    EXPECT_EQ(popup().window()->reveal_timer().interval(), 10);
}

TEST_F(NewsPopupWindowTest, TheRevealGrowsUpwardsInThreeStepsThenStops)
{
    popup().show();
    const NewsPopupWindow* window = popup().window();
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->reveal_timer().isActive(); }, 2000));

    EXPECT_EQ(regions_of(env_.desktop), (QStringList{QStringLiteral("0,260,258,1"), QStringLiteral("0,160,258,101"),
                                                     QStringLiteral("0,60,258,201"), QStringLiteral("0,-40,258,301")}));
}

// Every load draws again, and each of the ten pictures can come up.
TEST_F(NewsPopupWindowTest, EachLoadShowsOneOfTheTenPicturesDrawnAtRandom)
{
    std::set<int> drawn;
    for (int load = 0; load < 200; ++load) {
        NewsPopup popup(env_.environment(), kNewsPage);
        popup.load();
        const NewsPopupWindow& window = *popup.window();
        const int index = window.picture_index();
        ASSERT_GE(index, 0);
        ASSERT_LT(index, NewsPopupWindow::kPictureCount);
        ASSERT_FALSE(window.picture(index).isNull()) << index;
        ASSERT_EQ(window.picture_label()->pixmap().toImage(), window.picture(index).toImage()) << index;
        drawn.insert(index);
    }
    EXPECT_EQ(drawn.size(), static_cast<std::size_t>(NewsPopupWindow::kPictureCount));
}

TEST_F(NewsPopupWindowTest, TheTitleDragsTheWindowWithTheLeftButtonOnly)
{
    popup().show();
    QLabel* title = popup().window()->title_bar();
    EXPECT_EQ(title->text(), QStringLiteral("  新闻资讯"));

    QTest::mousePress(title, Qt::RightButton);
    QTest::mouseRelease(title, Qt::RightButton);
    QTest::mousePress(title, Qt::MiddleButton);
    QTest::mouseRelease(title, Qt::MiddleButton);
    EXPECT_TRUE(env_.desktop.calls_of(QStringLiteral("start_window_drag")).empty());

    QTest::mousePress(title, Qt::LeftButton);
    EXPECT_EQ(env_.desktop.calls_of(QStringLiteral("start_window_drag")).size(), 1U);
}

TEST_F(NewsPopupWindowTest, APictureClickOpensTheNewsPageAndTheWindowStays)
{
    popup().show();
    NewsPopupWindow* window = popup().window();
    const QRect place = window->geometry();
    const int picture = window->picture_index();

    QTest::mouseClick(window->picture_label(), Qt::RightButton);
    EXPECT_TRUE(env_.desktop.calls_of(QStringLiteral("open_address")).empty());

    QTest::mouseClick(window->picture_label(), Qt::LeftButton);
    const std::vector<Call> opened = env_.desktop.calls_of(QStringLiteral("open_address"));
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].arguments, QStringList{kNewsPage.toString()});
    EXPECT_EQ(popup().window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), place);
    EXPECT_EQ(window->picture_index(), picture);
}

TEST_F(NewsPopupWindowTest, TheCloseSpotFadesTheWindowOutThenItIsGone)
{
    popup().show();
    QPointer<NewsPopupWindow> window = popup().window();
    FadeRecord fade(*window);

    QTest::mouseClick(window->close_spot(), Qt::LeftButton);

    ASSERT_FALSE(window.isNull()) << "the window fades before it goes";
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(popup().window(), nullptr) << "a fading window counts as closed";
    ASSERT_TRUE(fade.wait_until_gone());
    ASSERT_FALSE(fade.opacities().isEmpty());
    EXPECT_TRUE(std::is_sorted(fade.opacities().rbegin(), fade.opacities().rend())) << "it only grows fainter";
    EXPECT_NEAR(fade.opacities().last(), 15 / 255.0, 1e-3) << "it goes before turning fully clear";
}

// The program's own close, as every window gets when the program quits, takes
// the window at once.
TEST_F(NewsPopupWindowTest, TheProgramsOwnCloseTakesTheWindowAtOnce)
{
    popup().show();
    QPointer<NewsPopupWindow> window = popup().window();
    window->close();
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(popup().window(), nullptr);
    run_pending_deletes();
    EXPECT_TRUE(window.isNull());
}

TEST_F(NewsPopupWindowTest, DuringTheFadeASecondCloseIsIgnoredAndAShowLoadsAFreshWindow)
{
    popup().show();
    QPointer<NewsPopupWindow> fading = popup().window();
    FadeRecord fade(*fading);
    QTest::mouseClick(fading->close_spot(), Qt::LeftButton);

    fading->close_with_fade();
    QTest::mouseClick(fading->close_spot(), Qt::LeftButton);
    popup().show();

    NewsPopupWindow* fresh = popup().window();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, fading.data());
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(regions_of(env_.desktop).count(QStringLiteral("0,260,258,1")), 2) << "the fresh window wipes in anew";
    ASSERT_TRUE(fade.wait_until_gone());
    EXPECT_TRUE(std::is_sorted(fade.opacities().rbegin(), fade.opacities().rend())) << "one fade, not two";
    EXPECT_EQ(popup().window(), fresh);
}

// The program may end while the pop-up fades.
TEST_F(NewsPopupWindowTest, AFadingWindowGoesWithThePopUp)
{
    popup().show();
    QPointer<NewsPopupWindow> window = popup().window();
    window->close_with_fade();
    popup_.reset();
    EXPECT_TRUE(window.isNull());
}

TEST_F(NewsPopupWindowTest, ShowingAShownWindowChangesNothing)
{
    popup().show();
    NewsPopupWindow* window = popup().window();
    window->move(100, 80);  // where the user dragged it
    const int picture = window->picture_index();
    env_.desktop.calls.clear();

    popup().show();
    popup().load();

    EXPECT_EQ(popup().window(), window);
    EXPECT_EQ(window->pos(), QPoint(100, 80));
    EXPECT_EQ(window->picture_index(), picture);
    EXPECT_TRUE(env_.desktop.calls.empty()) << "no new placement, region or keep-on-top";
}

TEST_F(NewsPopupWindowTest, ALoadedHiddenWindowShowsFullyDrawn)
{
    popup().load();
    NewsPopupWindow* window = popup().window();
    ASSERT_TRUE(QTest::qWaitFor([window] { return !window->reveal_timer().isActive(); }, 2000));
    const int regions = static_cast<int>(regions_of(env_.desktop).size());

    popup().show();

    EXPECT_EQ(popup().window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(regions_of(env_.desktop).size(), regions) << "no second wipe";
}

TEST_F(NewsPopupWindowTest, ReopeningAfterACloseLoadsAfresh)
{
    popup().show();
    popup().window()->move(100, 80);
    close_by_close_spot();
    env_.desktop.calls.clear();

    popup().show();

    NewsPopupWindow* window = popup().window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pos(), QPoint(1022, 723));
    EXPECT_EQ(regions_of(env_.desktop).value(0), QStringLiteral("0,260,258,1"));
}

}  // namespace
}  // namespace zivaro
