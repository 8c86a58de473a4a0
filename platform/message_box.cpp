#include "platform/message_box.h"

#include <QApplication>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace zivaro {
namespace {

// Room a title bar takes beside its text: the window icon and three buttons.
constexpr int kTitleBarExtras = 120;

// A window manager cuts a title wider than its box down to "关…"; a box as wide
// as its title, set in the bold face title bars use, shows it whole.
void widen_to_title(QMessageBox& box)
{
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (grid == nullptr) {
        return;
    }
    QFont title_font = box.font();
    title_font.setBold(true);
    const int width = QFontMetrics(title_font).horizontalAdvance(box.windowTitle()) + kTitleBarExtras;
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

constexpr int kProgramIconSize = 64;

void run_box(QMessageBox& box)
{
    box.setTextFormat(Qt::PlainText);  // the text is never read as markup
    widen_to_title(box);
    box.exec();
}

void run_box(QMessageBox::Icon icon, const QString& title, const QString& text, QWidget* parent)
{
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    run_box(box);
}

}  // namespace

void show_warning_box(QWidget& parent, const QString& title, const QString& text)
{
    run_box(QMessageBox::Warning, title, text, &parent);
}

void show_program_box(QWidget& parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, &parent);
    box.setIconPixmap(QApplication::windowIcon().pixmap(kProgramIconSize));
    run_box(box);
}

void show_error_box(const QString& title, const QString& text)
{
    run_box(QMessageBox::Critical, title, text, nullptr);
}

}  // namespace zivaro
