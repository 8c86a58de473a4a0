#include "message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

TEST(MessageBox, EveryLoneCrOrCrLfBecomesOneLineBreak)
{
    EXPECT_EQ(message_box_display_text(QStringLiteral("  A\r\r  B\r")), QStringLiteral("  A\n\n  B\n"));
    EXPECT_EQ(message_box_display_text(QStringLiteral("A\r\nB")), QStringLiteral("A\nB"));
    EXPECT_EQ(message_box_display_text(QStringLiteral("A B")), QStringLiteral("A B"));
}

TEST(MessageBox, ExclamationBoxIsModalWithItsTitleTextAndOkButton)
{
    QWidget parent;
    parent.show();
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        format = box->textFormat();
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        box->button(QMessageBox::Ok)->click();
    });

    show_exclamation_box(parent, QStringLiteral("关于<b>"), QStringLiteral("<i>1</i>\r2"));

    EXPECT_EQ(title, QStringLiteral("关于<b>"));
    EXPECT_EQ(text, QStringLiteral("<i>1</i>\n2"));
    EXPECT_EQ(icon, QMessageBox::Warning);
    EXPECT_EQ(format, Qt::PlainText);
}

TEST(MessageBox, IsWideEnoughForItsWholeTitle)
{
    QWidget parent;
    const QString title = QStringLiteral("关于Zivaro... and a title far longer than the text below it");
    int width = 0;
    int title_width = 0;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        width = box->width();
        title_width = box->fontMetrics().horizontalAdvance(title);
        box->button(QMessageBox::Ok)->click();
    });

    show_exclamation_box(parent, title, QStringLiteral("short"));

    EXPECT_GT(width, title_width + 60);
}

}  // namespace
}  // namespace zivaro
