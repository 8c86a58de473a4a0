#pragma once

#include <QPointer>
#include <QUrl>
#include <QWidget>

#include "platform/desktop_services.h"
#include "platform/help_window.h"

namespace zivaro {

// Opens the program's pages and web addresses for the user, never in
// silence: a shipped page that is missing is named in a box; one that no
// program opens is shown in Zivaro's own help window; a web address that no
// program opens is named in a box, for the user to open by other means.
class PageOpener {
public:
    // Boxes and the help window belong to `owner`, which owns the opener too.
    PageOpener(DesktopServices& desktop, QWidget& owner);

    void open(const QUrl& page);

    // The help window once a page has needed it, else null.
    HelpWindow* help_window() const { return help_window_; }

private:
    void show_in_help_window(const QUrl& page);
    void say_cannot_open(const QUrl& address);

    DesktopServices& desktop_;
    QPointer<QWidget> owner_;  // a failure reported after the owner is gone goes unsaid
    QPointer<HelpWindow> help_window_;
};

}  // namespace zivaro
