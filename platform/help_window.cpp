#include "platform/help_window.h"

#include <QVBoxLayout>

namespace zivaro {
namespace {

constexpr QSize kHelpWindowSize{760, 600};

}  // namespace

HelpWindow::HelpWindow(std::function<void(const QUrl&)> open_elsewhere, QWidget* owner)
    : QWidget(owner, Qt::Window), open_elsewhere_(std::move(open_elsewhere)), browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("HelpWindow"));
    setAttribute(Qt::WA_DeleteOnClose, false);  // closed, it waits for the next page
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(kHelpWindowSize);
    // Links are ours to follow: QTextBrowser would try to load a web address
    // itself and show an empty page.
    browser_->setOpenLinks(false);
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::follow_link);
    connect(browser_, &QTextBrowser::sourceChanged, this, [this] {
        // The title bar names the program once, as the pages' own titles may.
        const QString title = browser_->documentTitle();
        setWindowTitle(title.isEmpty()                      ? QStringLiteral("Zivaro 帮助")
                       : title.contains(QStringLiteral("Zivaro")) ? title
                                                                  : title + QStringLiteral(" - Zivaro"));
    });
}

void HelpWindow::show_page(const QUrl& page)
{
    browser_->setSource(page);
    show();
    raise();
    activateWindow();
}

void HelpWindow::follow_link(const QUrl& link)
{
    const QUrl target = browser_->source().resolved(link);
    if (target.isLocalFile()) {
        browser_->setSource(target);
    } else {
        open_elsewhere_(target);
    }
}

}  // namespace zivaro
