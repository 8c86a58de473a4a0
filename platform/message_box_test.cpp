#include "platform/message_box.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

#include "platform/testing/message_box_reader.h"

namespace zivaro {
namespace {

TEST(MessageBox, WarningBoxIsModalWithItsTitleTextAndOkButton)
{
    QWidget parent;
    parent.show();
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);

    show_warning_box(parent, QStringLiteral("关于<b>"), QStringLiteral("<i>1</i>\n2"));

    ASSERT_TRUE(shown.found);
    EXPECT_EQ(shown.title, QStringLiteral("关于<b>"));
    EXPECT_EQ(shown.text, QStringLiteral("<i>1</i>\n2"));
    EXPECT_EQ(shown.icon, QMessageBox::Warning);
    EXPECT_EQ(shown.format, Qt::PlainText);
    EXPECT_EQ(shown.buttons, QMessageBox::Ok);
    EXPECT_EQ(shown.ok_text, QStringLiteral("确定"));
}

TEST(MessageBox, ErrorBoxNeedsNoWindow)
{
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);

    show_error_box(QStringLiteral("Zivaro"), QStringLiteral("找不到\n  /opt"));

    ASSERT_TRUE(shown.found);
    EXPECT_EQ(shown.title, QStringLiteral("Zivaro"));
    EXPECT_EQ(shown.text, QStringLiteral("找不到\n  /opt"));
    EXPECT_EQ(shown.icon, QMessageBox::Critical);
    EXPECT_EQ(shown.format, Qt::PlainText);
}

TEST(MessageBox, IsWideEnoughForItsWholeTitle)
{
    QWidget parent;
    const QString title = QStringLiteral("关于Zivaro... and a title far longer than the text below it");
    ShownMessageBox shown;
    read_and_close_next_message_box(shown);

    show_warning_box(parent, title, QStringLiteral("short"));

    ASSERT_TRUE(shown.found);
    EXPECT_GT(shown.width, QFontMetrics(QApplication::font()).horizontalAdvance(title) + 60);
}

}  // namespace
}  // namespace zivaro
