#include "newspopup/news_popup_window.h"

#include <QTest>
#include <gtest/gtest.h>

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

QList<int> alphas_of(const RecordingDesktopServices& desktop)
{
    QList<int> alphas;
    for (const Call& call : desktop.calls_of(QStringLiteral("set_window_alpha"))) {
        alphas << call.arguments.at(1).toInt();
    }
    return alphas;
}

QList<int> fade_steps()
{
    QList<int> alphas;
    for (int alpha = 255; alpha >= 15; alpha -= 10) {
        alphas << alpha;
    }
    return alphas;
}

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

    // Closes the pop-up through its close spot and lets it go.
    void close_by_close_spot()
    {
        QTest::mouseClick(popup().window()->close_spot(), Qt::LeftButton);
        run_pending_deletes();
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
    EXPECT_EQ(env_.seeds, 1) << "the generator is seeded before the picture is drawn";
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

TEST_F(NewsPopupWindowTest, ThePictureIsDrawnAtRandomAmongTheTen)
{
    const struct {
        double random;
        int picture;
    } cases[] = {{0.0, 0}, {0.35, 3}, {0.5, 5}, {0.9999999, 9}};
    for (const auto& c : cases) {
        env_.random_value = c.random;
        NewsPopup popup(env_.environment(), kNewsPage);
        popup.load();
        const NewsPopupWindow& window = *popup.window();
        EXPECT_EQ(window.picture_index(), c.picture) << c.random;
        EXPECT_FALSE(window.picture(c.picture).isNull()) << c.random;
        EXPECT_EQ(window.picture_label()->pixmap().toImage(), window.picture(c.picture).toImage()) << c.random;
    }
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
    env_.random_value = 0.7;
    popup().show();
    NewsPopupWindow* window = popup().window();
    const QRect place = window->geometry();

    QTest::mouseClick(window->picture_label(), Qt::RightButton);
    EXPECT_TRUE(env_.desktop.calls_of(QStringLiteral("open_address")).empty());

    QTest::mouseClick(window->picture_label(), Qt::LeftButton);
    const std::vector<Call> opened = env_.desktop.calls_of(QStringLiteral("open_address"));
    ASSERT_EQ(opened.size(), 1U);
    EXPECT_EQ(opened[0].arguments, QStringList{kNewsPage.toString()});
    EXPECT_EQ(popup().window(), window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->geometry(), place);
    EXPECT_EQ(window->picture_index(), 7);
}

TEST_F(NewsPopupWindowTest, ClosingFadesIn25StepsWithEventsBetweenThenTheWindowIsGone)
{
    popup().show();
    QPointer<NewsPopupWindow> window = popup().window();
    QList<int> alphas_seen_by_events;
    env_.between_fade_steps = [&] { alphas_seen_by_events << static_cast<int>(alphas_of(env_.desktop).size()); };

    close_by_close_spot();

    EXPECT_EQ(alphas_of(env_.desktop), fade_steps());
    QList<int> one_event_run_after_each_step;
    for (int step = 1; step <= 25; ++step) {
        one_event_run_after_each_step << step;
    }
    EXPECT_EQ(alphas_seen_by_events, one_event_run_after_each_step);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(popup().window(), nullptr);
}

TEST_F(NewsPopupWindowTest, AWindowManagerCloseGoesTheSameWay)
{
    popup().show();
    QPointer<NewsPopupWindow> window = popup().window();
    window->close();
    run_pending_deletes();
    EXPECT_EQ(alphas_of(env_.desktop), fade_steps());
    EXPECT_TRUE(window.isNull());
}

TEST_F(NewsPopupWindowTest, DuringTheFadeASecondCloseIsIgnoredAndAShowLoadsAFreshWindow)
{
    popup().show();
    QPointer<NewsPopupWindow> fading = popup().window();
    env_.random_value = 0.9;
    bool requested = false;
    env_.between_fade_steps = [&] {
        if (!requested) {
            requested = true;
            fading->close_with_fade();
            popup().show();
        }
    };

    close_by_close_spot();

    EXPECT_EQ(alphas_of(env_.desktop), fade_steps()) << "one fade, not two";
    EXPECT_TRUE(fading.isNull());
    NewsPopupWindow* fresh = popup().window();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_EQ(fresh->picture_index(), 9);
    EXPECT_EQ(regions_of(env_.desktop).count(QStringLiteral("0,260,258,1")), 2) << "the fresh window wipes in anew";
}

TEST_F(NewsPopupWindowTest, ShowingAShownWindowChangesNothing)
{
    popup().show();
    NewsPopupWindow* window = popup().window();
    window->move(100, 80);  // where the user dragged it
    const int picture = window->picture_index();
    env_.desktop.calls.clear();
    env_.random_value = 0.95;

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
    env_.random_value = 0.25;

    popup().show();

    NewsPopupWindow* window = popup().window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->pos(), QPoint(1022, 723));
    EXPECT_EQ(window->picture_index(), 2);
    EXPECT_EQ(env_.seeds, 2);
    EXPECT_EQ(regions_of(env_.desktop).value(0), QStringLiteral("0,260,258,1"));
}

}  // namespace
}  // namespace zivaro
