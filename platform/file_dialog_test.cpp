#include "platform/file_dialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

// What the Open dialog showed, read while it was open, before it was cancelled.
struct ShownDialog {
    QString folder;
    QStringList selected;
    QStringList labels;
    QStringList buttons;
};

void read_and_cancel_next_file_dialog(ShownDialog& shown)
{
    QTimer::singleShot(0, [&shown] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) return;
        shown.folder = dialog->directory().absolutePath();
        shown.selected = dialog->selectedFiles();
        for (const QLabel* label : dialog->findChildren<QLabel*>()) shown.labels.append(label->text());
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) shown.buttons.append(button->text());
        dialog->reject();
    });
}

TEST(OpenFileDialog, StartsInTheFolderGivenAndSpeaksChineseWhateverTheLocale)
{
    const QTemporaryDir folder;
    QWidget parent;
    ShownDialog shown;
    read_and_cancel_next_file_dialog(shown);

    const QString chosen = show_open_file_dialog(parent, QStringLiteral("打开文本文件"),
                                                 QStringLiteral("文本文件 (*.txt)"), folder.path());

    EXPECT_EQ(chosen, QString());
    EXPECT_EQ(shown.folder, folder.path());
    EXPECT_TRUE(shown.labels.contains(QStringLiteral("查找范围："))) << shown.labels.join(u'|').toStdString();
    EXPECT_TRUE(shown.buttons.contains(QStringLiteral("打开(&O)"))) << shown.buttons.join(u'|').toStdString();
    EXPECT_TRUE(shown.buttons.contains(QStringLiteral("取消"))) << shown.buttons.join(u'|').toStdString();
}

TEST(SaveFileDialog, OffersTheSuggestedNameInItsFolder)
{
    const QTemporaryDir folder;
    const QString suggested = folder.filePath(QStringLiteral("文章-拼音.txt"));
    QWidget parent;
    ShownDialog shown;
    read_and_cancel_next_file_dialog(shown);

    const QString chosen =
        show_save_file_dialog(parent, QStringLiteral("保存转换结果"), QStringLiteral("文本文件 (*.txt)"), suggested);

    EXPECT_EQ(chosen, QString());
    EXPECT_EQ(shown.folder, folder.path());
    EXPECT_EQ(shown.selected, QStringList{suggested});
    EXPECT_TRUE(shown.buttons.contains(QStringLiteral("保存(&S)"))) << shown.buttons.join(u'|').toStdString();
}

}  // namespace
}  // namespace zivaro
