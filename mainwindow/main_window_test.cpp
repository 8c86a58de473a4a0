// The main window as a whole: start-up, layout, menus and the two modes.
#include <QMenuBar>
#include <array>
#include <QScreen>
#include <gtest/gtest.h>

#include "dictionary/dictionary_files.h"
#include "mainwindow/testing/fixture_program_folder.h"
#include "platform/bgr_colour.h"
#include "mainwindow/testing/main_window_test_support.h"

namespace zivaro {
namespace {

QStringList action_texts(const QList<QAction*>& actions)
{
    QStringList texts;
    for (const QAction* action : actions) {
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    return texts;
}

QStringList action_texts(const ControlArray<QAction>& items)
{
    QList<QAction*> actions;
    for (int i = 0; i < items.size(); ++i) {
        actions.append(&items[i]);
    }
    return action_texts(actions);
}

// The five things a mode switch sets: Frame2 shown, Frame3 shown, the open item,
// the single-character menu and the batch menu enabled.
using ModeSettings = std::array<bool, 5>;
constexpr ModeSettings kSingleCharacterMode{true, false, false, false, true};
constexpr ModeSettings kBatchMode{false, true, true, true, false};

ModeSettings mode_settings(MainWindow& form)
{
    auto& c = form.controls();
    auto& m = form.menus();
    return {!c.Frame2->isHidden(), !c.Frame3->isHidden(), m.wenjian1[0].isEnabled(), m.danzi->isEnabled(),
            m.piliang->isEnabled()};
}

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() { folder_.write_all({u"a1=阿啊", u"ai4=爱", u"ba1=八"}, {u"阿 bs", u"爱 ep"}); }

    FixtureProgramFolder folder_;
};

TEST_F(MainWindowTest, StartsInSingleCharacterModeWithTheFirstLetterChosenAndLookedUp)
{
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    auto& c = form.controls();

    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zivaro 5.30"));
    EXPECT_EQ(mode_settings(form), kSingleCharacterMode);

    EXPECT_EQ(filled_captions(c.Command2), (QStringList{QStringLiteral("a"), QStringLiteral("ai")}));
    EXPECT_EQ(filled_captions(c.Command3), (QStringList{QStringLiteral("阿"), QStringLiteral("啊")}));
    EXPECT_EQ(c.Text1[0].text(), QStringLiteral("阿"));
    EXPECT_EQ(answers(form), (QStringList{QStringLiteral("ā  "), QStringLiteral("bs "), QStringLiteral("bs "),
                                          QStringLiteral("1602")}));
    EXPECT_EQ(c.RichTextBox1[0].toPlainText(), QStringLiteral("Zivaro\n"));
    EXPECT_EQ(c.RichTextBox1[1].toPlainText(), QString());
    // The desktop only gets the notification icon, with the caption as its tip.
    EXPECT_EQ(loaded.services.calls,
              (std::vector<RecordingDesktopServices::Call>{{"add_tray_icon", {"no picture"}},
                                                           {"set_tray_tip", {"Zivaro 5.30"}}}));
}

TEST_F(MainWindowTest, MenuBarShowsFourMenusAndTheTrayMenuStaysOffIt)
{
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    auto& m = form.menus();

    EXPECT_EQ(action_texts(form.menuBar()->actions()),
              (QStringList{"文件(&W)", "单字查询(&D)", "批量转换(&S)", "帮助(&H)"}));
    EXPECT_EQ(action_texts(m.wenjian1), (QStringList{"打开文本文件(&O)", "-", "退出(&F)"}));
    EXPECT_EQ(action_texts(m.bangzhu1), (QStringList{"功能介绍(&N)", "软件升级(&S)", "-", "禁止弹出新闻资讯(&X)", "-",
                                                     "软件主页(&H)", "新闻资讯(&W)", "-", "关于...(&G)"}));
    EXPECT_EQ(m.qtx_tuopan->title(), QStringLiteral("托盘"));
    EXPECT_EQ(action_texts(m.qtx_tuopan1), (QStringList{"软件主页(&H)", "新闻资讯(&W)", "-", "什么都不做(&T)", "退出(&F)"}));
    for (const auto* items : {&m.bangzhu1, &m.qtx_tuopan1}) {
        for (int i = 0; i < items->size(); ++i) {
            EXPECT_TRUE((*items)[i].isEnabled() && (*items)[i].isVisible() && !(*items)[i].isChecked());
        }
    }
}

TEST_F(MainWindowTest, ModeSwitchesSetTheirFiveThingsAndKeepWhatEachPanelShows)
{
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    auto& c = form.controls();
    auto& m = form.menus();
    c.Command2[1].click();  // ai
    c.RichTextBox1[0].setPlainText(QStringLiteral("中国\n"));
    c.RichTextBox1[1].setPlainText(QStringLiteral("zhōng guó\n"));
    const QStringList shown = answers(form) + captions(c.Command2) + captions(c.Command3);

    m.piliang->trigger();
    EXPECT_EQ(mode_settings(form), kBatchMode);
    m.danzi->trigger();
    EXPECT_EQ(mode_settings(form), kSingleCharacterMode);

    EXPECT_EQ(answers(form) + captions(c.Command2) + captions(c.Command3), shown);
    EXPECT_EQ(c.Text1[0].text(), QStringLiteral("爱"));
    EXPECT_EQ(c.RichTextBox1[0].toPlainText(), QStringLiteral("中国\n"));
    EXPECT_EQ(c.RichTextBox1[1].toPlainText(), QStringLiteral("zhōng guó\n"));
}

TEST_F(MainWindowTest, MissingPinyinFileStillOpensTheWindowWithABlankBrowser)
{
    FixtureProgramFolder no_pinyin;
    no_pinyin.write(dictionary_file_name(LookupKind::Wubi86), {u"阿 bs"});
    StartedMainWindow loaded(no_pinyin.path());
    MainWindow& form = loaded.form;
    auto& c = form.controls();

    EXPECT_EQ(filled_captions(c.Command2), QStringList());
    for (int i = 0; i < c.Command3.size(); ++i) {
        EXPECT_TRUE(c.Command3[i].text().isEmpty() && c.Command3[i].face_colour() == kWhite) << i;
    }
    EXPECT_EQ(c.Text1[0].text(), QString());
    EXPECT_EQ(mode_settings(form), kSingleCharacterMode);
}

TEST_F(MainWindowTest, StartUpRunsOnceBeforeTheFirstShow)
{
    RecordingDesktopServices services;
    MainWindow form(folder_.path(), services);
    EXPECT_EQ(form.windowTitle(), QString());
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zivaro 5.30"));
    form.controls().Command2[1].click();
    form.hide();
    form.show();  // a second show does not start over
    EXPECT_EQ(form.controls().Text1[0].text(), QStringLiteral("爱"));
}

// Design places in twips at 96 dpi, where 15 twips make one pixel.
TEST_F(MainWindowTest, ControlsStandAtTheirDesignPlacesAndStayWhenTheWindowIsResized)
{
    StartedMainWindow loaded(folder_.path());
    MainWindow& form = loaded.form;
    auto& c = form.controls();
    form.show();
    ASSERT_EQ(form.screen()->logicalDotsPerInchX(), 96);
    EXPECT_EQ(form.centralWidget()->size(), QSize(645, 556));  // the client area, below the menu bar

    struct Case {
        const QWidget* widget;
        QRect pixels;
    };
    const Case cases[] = {
        {c.Frame2, {4, 4, 633, 549}},
        {c.Frame3, {4, 8, 633, 545}},
        {&c.Frame1[2], {0, 232, 629, 205}},
        {&c.Command1[0], {8, 20, 33, 25}},
        {&c.Command1[18], {8 + 32 * 18, 20, 33, 25}},  // S ends the first row
        {&c.Command1[19], {8, 44, 33, 25}},             // T starts the second
        {&c.Command2[39], {12 + 60 * 9, 20 + 28 * 3, 61, 29}},
        {&c.Command3[113], {8 + 32 * 18, 20 + 24 * 5, 33, 25}},
        {&c.Command5[1], {92, 172, 33, 25}},
        {&c.Command5[5], {560, 172, 33, 25}},
        {&c.Label1[9], {304, 20, 65, 17}},
        {&c.Text1[4], {360, 16, 253, 21}},
        {c.Command4, {352, 440, 113, 25}},
        {&c.Command6[3], {484, 244, 105, 33}},
        {&c.Label2[2], {48, 216, 561, 17}},
    };
    for (const auto& k : cases) {
        EXPECT_EQ(k.widget->geometry(), k.pixels) << k.widget->metaObject()->className();
    }

    form.resize(form.width() + 200, form.height() + 150);
    EXPECT_EQ(c.Command4->geometry(), QRect(352, 440, 113, 25));
    EXPECT_EQ(c.Frame2->geometry(), QRect(4, 4, 633, 549));
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(form.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(MainWindowTest, FacesFontsAndColoursFollowTheDesign)
{
    StartedMainWindow loaded(folder_.path());
    auto& c = loaded.form.controls();
    EXPECT_EQ(captions(c.Command1).join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    EXPECT_EQ(c.Command1[0].face_colour(), 0xFFFFC0u);
    EXPECT_EQ(c.Command2[39].face_colour(), 0xC0FFFFu);
    EXPECT_EQ(c.Command4->face_colour(), 0x0000FFu);
    EXPECT_EQ(c.Command4->text(), QStringLiteral("查 询"));
    const std::uint32_t tones[] = {0xC0C0FF, 0x80FF80, 0xFFFF80, 0xFF8080, 0xFF80FF};
    const char* legend[] = {"一声:", "二声:", "三声:", "四声:", "轻声:"};
    for (int t = 1; t <= 5; ++t) {
        EXPECT_EQ(c.Command5[t].face_colour(), tones[t - 1]);
        EXPECT_EQ(c.Command5[t].text(), QString());
        EXPECT_EQ(c.Label1[t + 3].text(), QString::fromUtf8(legend[t - 1]));
    }
    EXPECT_EQ(c.Frame1[0].title(), QStringLiteral("选择汉字拼音第一个拼音"));
    EXPECT_EQ(c.Frame1[0].palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(c.Frame1[0].font().bold());
    EXPECT_EQ(c.Frame1[0].font().pointSizeF(), 10.5);
    EXPECT_EQ(c.Command1[0].font().pointSizeF(), 12);
    EXPECT_EQ(c.Command3[0].font().pointSizeF(), 10.5);
    EXPECT_EQ(c.Text1[0].palette().color(QPalette::Text), QColor(0, 128, 0));
    EXPECT_EQ(c.Text1[1].palette().color(QPalette::Text), QColor(255, 0, 0));
    EXPECT_EQ(c.Label2[0].palette().color(QPalette::WindowText), QColor(0x40, 0, 0));
    EXPECT_FALSE(c.Label2[0].font().bold());  // the default font, though inside a bold-captioned frame
    EXPECT_EQ(c.Label1[1].text(), QStringLiteral("拼 音:"));
    EXPECT_EQ(c.Label1[9].text(), QStringLiteral("区位码:"));
    EXPECT_EQ(c.Frame4[1].title(), QStringLiteral("转换结果:"));
    EXPECT_EQ(c.RichTextBox1[0].palette().color(QPalette::Base), QColor(255, 224, 192));
    EXPECT_EQ(c.RichTextBox1[1].palette().color(QPalette::Base), QColor(255, 192, 192));
    EXPECT_EQ(c.RichTextBox1[0].textColor(), QColor(0, 0, 255));  // the selection colour
    EXPECT_EQ(c.RichTextBox1[0].palette().color(QPalette::Text), QColor(0, 0, 0));  // not the frame's caption colour
}

}  // namespace
}  // namespace zivaro
