#include "platform/chinese_translations.h"

#include <QCoreApplication>
#include <QLocale>
#include <gtest/gtest.h>

namespace zivaro {
namespace {

// The test main speaks Chinese as the program does; the dialogs' own tests show
// it on real widgets.
TEST(ChineseTranslations, AreInstalledAndSpeakForQtsStandardButtons)
{
    EXPECT_TRUE(speak_chinese());
    struct Case {
        const char* english;
        const char* chinese;
    };
    for (const Case& c : {Case{"OK", "确定"}, Case{"Cancel", "取消"}, Case{"Open", "打开"}}) {
        EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", c.english), QString::fromUtf8(c.chinese)) << c.english;
    }
    EXPECT_EQ(QLocale().language(), QLocale::Chinese);
}

}  // namespace
}  // namespace zivaro
