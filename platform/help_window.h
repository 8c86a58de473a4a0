#pragma once

#include <QTextBrowser>
#include <QUrl>
#include <QWidget>
#include <functional>

namespace zivaro {

// Zivaro's own window for the pages it ships, for a desktop without a web
// browser: links between local pages are followed inside it, any other
// address is handed to `open_elsewhere`. Alt+Left and Alt+Right go back and
// forth, as in a browser.
class HelpWindow : public QWidget {
public:
    HelpWindow(std::function<void(const QUrl&)> open_elsewhere, QWidget* owner);

    // Shows `page`, a local HTML file, and brings the window to the front.
    void show_page(const QUrl& page);

    QTextBrowser& browser() const { return *browser_; }

private:
    void follow_link(const QUrl& link);

    std::function<void(const QUrl&)> open_elsewhere_;
    QTextBrowser* browser_;
};

}  // namespace zivaro
