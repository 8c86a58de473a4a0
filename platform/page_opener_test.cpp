// The program's pages and web addresses: handed to the desktop, shown in our
// own help window, or named in a box; never lost in silence.
#include "platform/page_opener.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/testing/message_box_reader.h"
#include "platform/testing/recording_desktop_services.h"

namespace zivaro {
namespace {

class PageOpenerTest : public testing::Test {
protected:
    PageOpenerTest()
    {
        write(QStringLiteral("index.html"),
              "<html><head><title>First</title></head><body><a href=\"second.html\">on</a> "
              "<a href=\"https://zivaro.example/\">out</a></body></html>");
        write(QStringLiteral("second.html"), "<html><head><title>Second</title></head><body>2</body></html>");
    }

    void write(const QString& name, const QByteArray& html) const
    {
        QFile file(pages_.filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(html);
    }

    QUrl page(const char* name) const { return QUrl::fromLocalFile(pages_.filePath(QString::fromUtf8(name))); }

    QTemporaryDir pages_;
    QWidget owner_;
    RecordingDesktopServices desktop_;
    PageOpener opener_{desktop_, owner_};
};

TEST_F(PageOpenerTest, EachPageReachesTheUserOneWayOrAnother)
{
    const QUrl web(QStringLiteral("https://zivaro.example/news.html"));
    struct Case {
        QUrl address;
        bool browser;
        bool handed_on;      // to the desktop
        const char* box;     // the start of the box's text, or none
        bool help_window;
    };
    const Case cases[] = {
        {page("index.html"), true, true, nullptr, false},
        {web, true, true, nullptr, false},
        {page("index.html"), false, true, nullptr, true},
        {web, false, true, "无法打开网址：\n  https://zivaro.example/news.html\n", false},
        {page("missing.html"), true, false, "找不到页面文件：\n  ", false},
    };
    for (const Case& c : cases) {
        PageOpener opener(desktop_, owner_);
        desktop_.calls.clear();
        desktop_.scripted_open_fails = !c.browser;
        ShownMessageBox shown;
        if (c.box != nullptr) read_and_close_next_message_box(shown);

        opener.open(c.address);

        const std::string name = c.address.toString().toStdString() + (c.browser ? " with" : " without") + " a browser";
        EXPECT_EQ(desktop_.calls_of(QStringLiteral("open_address")).size(), c.handed_on ? 1U : 0U) << name;
        EXPECT_EQ(shown.found, c.box != nullptr) << name;
        if (c.box != nullptr) {
            EXPECT_TRUE(shown.text.startsWith(QString::fromUtf8(c.box))) << shown.text.toStdString();
        }
        ASSERT_EQ(opener.help_window() != nullptr, c.help_window) << name;
        if (c.help_window) {
            EXPECT_TRUE(opener.help_window()->isVisible());
            EXPECT_EQ(opener.help_window()->browser().source(), c.address);
            EXPECT_EQ(opener.help_window()->windowTitle(), QStringLiteral("First - Zivaro"));
        }
    }
}

// In the help window, links between our pages are followed there; a web
// address goes to the desktop, and is named in a box when nothing opens it.
TEST_F(PageOpenerTest, TheHelpWindowFollowsLocalLinksAndHandsOnTheRest)
{
    desktop_.scripted_open_fails = true;
    opener_.open(page("index.html"));
    HelpWindow* help = opener_.help_window();
    ASSERT_NE(help, nullptr);

    emit help->browser().anchorClicked(QUrl(QStringLiteral("second.html")));
    EXPECT_EQ(help->browser().source(), page("second.html"));
    EXPECT_EQ(help->windowTitle(), QStringLiteral("Second - Zivaro"));

    desktop_.calls.clear();
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);
    emit help->browser().anchorClicked(QUrl(QStringLiteral("https://zivaro.example/")));
    EXPECT_EQ(desktop_.calls_of(QStringLiteral("open_address")).size(), 1U);
    EXPECT_TRUE(shown.found);
    EXPECT_EQ(help->browser().source(), page("second.html"));

    help->close();
    opener_.open(page("index.html"));  // the same window comes back
    EXPECT_EQ(opener_.help_window(), help);
    EXPECT_TRUE(help->isVisible());
}

}  // namespace
}  // namespace zivaro
