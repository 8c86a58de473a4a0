// What xdg-open is given and what its ending means, with a stand-in for it
// first on the search path.
#include "platform/desktop_opener.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

class DesktopOpenerTest : public testing::Test {
protected:
    DesktopOpenerTest() : saved_path_(qgetenv("PATH")) { qputenv("PATH", bin_.path().toUtf8()); }
    ~DesktopOpenerTest() override { qputenv("PATH", saved_path_); }

    // An xdg-open that writes its arguments, one a line, and ends with `status`.
    void install_xdg_open(int status) const
    {
        const QString script = bin_.filePath(QStringLiteral("xdg-open"));
        QFile file(script);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > '%1'\nexit %2\n")
                       .arg(arguments_file(), QString::number(status))
                       .toUtf8());
        file.close();
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    QString arguments_file() const { return bin_.filePath(QStringLiteral("arguments")); }

    // Opens `target` and waits until the opener is done with it.
    bool open_and_report_failure(const QString& target)
    {
        bool failed = false;
        opener_.open(target, [&failed] { failed = true; });
        EXPECT_TRUE(QTest::qWaitFor([this] { return opener_.findChildren<QProcess*>().isEmpty(); }, 20000));
        return failed;
    }

    QTemporaryDir bin_;
    QByteArray saved_path_;
    DesktopOpener opener_;
};

TEST_F(DesktopOpenerTest, AFailureIsReportedOnlyWhenNothingOpened)
{
    struct Case {
        int status;  // of xdg-open; -1: there is none
        bool failed;
    };
    // xdg-open: 0 opened, 3 no program for the type, 4 the program failed.
    for (const Case& c : {Case{0, false}, Case{3, true}, Case{4, true}, Case{-1, true}}) {
        QFile::remove(bin_.filePath(QStringLiteral("xdg-open")));
        if (c.status >= 0) install_xdg_open(c.status);
        EXPECT_EQ(open_and_report_failure(QStringLiteral("https://zivaro.example/")), c.failed) << c.status;
    }
}

TEST_F(DesktopOpenerTest, TheTargetIsOneArgumentWhateverItHolds)
{
    install_xdg_open(0);
    const QString target = QStringLiteral("/tmp/a b;$(touch x)'\"&.html");
    EXPECT_FALSE(open_and_report_failure(target));
    QFile file(arguments_file());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), target + u'\n');
}

}  // namespace
}  // namespace zivaro
