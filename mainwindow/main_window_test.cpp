// The main window as a whole: start-up, menus, the two modes, and the layout's
// invariants.
#include <QMenuBar>
#include <QMessageBox>
#include <QScreen>
#include <QTextEdit>
#include <array>
#include <gtest/gtest.h>

#include "dictionary/dictionary_files.h"
#include "mainwindow/testing/fixture_program_folder.h"
#include "mainwindow/testing/main_window_test_support.h"
#include "version/testing/release_under_test.h"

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

// The six things a mode switch sets: the single-character panel shown, the
// batch panel shown, the open item, the forms menu, the single-character menu
// and the batch menu enabled.
using ModeSettings = std::array<bool, 6>;
constexpr ModeSettings kSingleCharacterMode{true, false, false, false, false, true};
constexpr ModeSettings kBatchMode{false, true, true, true, true, false};

ModeSettings mode_settings(MainWindow& window)
{
    auto& m = window.menus();
    return {!window.single_character_panel().isHidden(), !window.batch_panel().isHidden(),
            m.open_text_file->isEnabled(), m.forms.menu->menuAction()->isEnabled(),
            m.single_character_mode->isEnabled(), m.batch_mode->isEnabled()};
}

class MainWindowTest : public testing::Test {
protected:
    MainWindowTest() { folder_.write_all({u"a1=阿啊", u"ai4=爱", u"ba1=八"}, {u"阿 bs", u"爱 ep"}); }

    FixtureProgramFolder folder_;
};

TEST_F(MainWindowTest, StartsInSingleCharacterModeWithTheFirstLetterChosenAndLookedUp)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();

    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zivaro " ZIVARO_TESTED_VERSION_TEXT));
    EXPECT_EQ(mode_settings(window), kSingleCharacterMode);

    EXPECT_EQ(filled_captions(browser, Grid::Syllables), (QStringList{QStringLiteral("a"), QStringLiteral("ai")}));
    EXPECT_EQ(filled_captions(browser, Grid::Characters), (QStringList{QStringLiteral("阿"), QStringLiteral("啊")}));
    EXPECT_EQ(window.query_panel().input_box().text(), QStringLiteral("阿"));
    EXPECT_EQ(answers(window), (QStringList{QStringLiteral("ā  "), QStringLiteral("bs "), QStringLiteral("bs "),
                                            QStringLiteral("1602")}));
    EXPECT_EQ(window.batch_panel().input_area().toPlainText(), QString());
    EXPECT_EQ(window.batch_panel().output_area().toPlainText(), QString());
    // The desktop only gets the notification icon, with the caption as its tip.
    EXPECT_EQ(started.services.calls, (std::vector<RecordingDesktopServices::Call>{{"add_tray_icon", {"no picture"}},
                                                                                   {"set_tray_tip", {"Zivaro " ZIVARO_TESTED_VERSION_TEXT}}}));
}

TEST_F(MainWindowTest, MenuBarShowsFiveMenusAndTheTrayMenuStaysOffIt)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    auto& m = window.menus();

    EXPECT_EQ(action_texts(window.menuBar()->actions()),
              (QStringList{"文件(&W)", "单字查询(&D)", "批量转换(&S)", "转换格式(&G)", "帮助(&H)"}));
    EXPECT_EQ(action_texts(m.file_menu->actions()), (QStringList{"打开文本文件(&O)", "保存(&S)", "-", "退出(&F)"}));
    EXPECT_EQ(action_texts(m.help_menu->actions()),
              (QStringList{"功能介绍(&N)", "软件升级(&S)", "-", "禁止弹出新闻资讯(&X)", "-", "软件主页(&H)",
                           "新闻资讯(&W)", "-", "关于...(&G)"}));
    EXPECT_EQ(m.tray_menu->title(), QStringLiteral("托盘"));
    EXPECT_EQ(action_texts(m.tray_menu->actions()),
              (QStringList{"软件主页(&H)", "新闻资讯(&W)", "-", "什么都不做(&T)", "退出(&F)"}));
    for (const QMenu* menu : {m.help_menu, m.tray_menu}) {
        for (const QAction* item : menu->actions()) {
            EXPECT_TRUE(item->isEnabled() && item->isVisible() && !item->isChecked());
        }
    }
}

// Within the menu bar and within each menu, every mnemonic reaches exactly one item.
TEST_F(MainWindowTest, EveryMnemonicIsUniqueWhereItIsPressed)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    auto& m = window.menus();
    for (const QList<QAction*>& items :
         {window.menuBar()->actions(), m.file_menu->actions(), m.forms.menu->actions(), m.help_menu->actions(),
          m.tray_menu->actions()}) {
        QString letters;
        for (const QAction* item : items) {
            if (item->isSeparator()) {
                continue;
            }
            const qsizetype at = item->text().indexOf(u'&');
            ASSERT_GE(at, 0) << item->text().toStdString() << " has no mnemonic";
            const QChar letter = item->text().at(at + 1).toLower();
            EXPECT_FALSE(letters.contains(letter)) << item->text().toStdString();
            letters.append(letter);
        }
    }
}

TEST_F(MainWindowTest, ModeSwitchesSetTheirFiveThingsAndKeepWhatEachPanelShows)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();
    auto& m = window.menus();
    browser.syllable_button(1).click();  // ai
    window.batch_panel().input_area().setPlainText(QStringLiteral("中国\n"));
    window.batch_panel().output_area().setPlainText(QStringLiteral("zhōng guó\n"));
    const QStringList shown =
        answers(window) + captions(browser, Grid::Syllables) + captions(browser, Grid::Characters);

    m.batch_mode->trigger();
    EXPECT_EQ(mode_settings(window), kBatchMode);
    m.single_character_mode->trigger();
    EXPECT_EQ(mode_settings(window), kSingleCharacterMode);

    EXPECT_EQ(answers(window) + captions(browser, Grid::Syllables) + captions(browser, Grid::Characters), shown);
    EXPECT_EQ(window.query_panel().input_box().text(), QStringLiteral("爱"));
    EXPECT_EQ(window.batch_panel().input_area().toPlainText(), QStringLiteral("中国\n"));
    EXPECT_EQ(window.batch_panel().output_area().toPlainText(), QStringLiteral("zhōng guó\n"));
}

TEST_F(MainWindowTest, MissingPinyinFileStillOpensTheWindowWithABlankBrowser)
{
    FixtureProgramFolder no_pinyin;
    no_pinyin.write(dictionary_file_name(LookupKind::Wubi86), {u"阿 bs"});
    StartedMainWindow started(no_pinyin.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();

    EXPECT_EQ(filled_captions(browser, Grid::Syllables), QStringList());
    for (int i = 0; i < browser.character_count(); ++i) {
        EXPECT_TRUE(browser.character_button(i).text().isEmpty() &&
                    browser.character_button(i).colour() == QColor(Qt::white))
            << i;
    }
    EXPECT_EQ(window.query_panel().input_box().text(), QString());
    EXPECT_EQ(mode_settings(window), kSingleCharacterMode);
}

// A damaged or empty dictionary is named in one box at start-up, with what its
// lookups will lack; the window then goes on with what it could read.
TEST_F(MainWindowTest, DictionaryProblemsAreToldOnceInABox)
{
    FixtureProgramFolder damaged;
    damaged.write(dictionary_file_name(LookupKind::Wubi86), {});
    damaged.write(dictionary_file_name(LookupKind::Wubi98), {u"中 k khk"});
    damaged.write(dictionary_file_name(LookupKind::Pinyin), {u"zhong1=中", u"broken"});
    StartedMainWindow started(damaged.path());
    const QList<QMessageBox*> boxes = started.window.findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    const QMessageBox& shown = *boxes[0];
    EXPECT_TRUE(shown.isVisible());
    EXPECT_EQ(shown.windowTitle(), QStringLiteral("词典文件有问题"));
    const QString img = QString::fromStdString((damaged.path() / kDataFolder).string());
    for (const QString& part : {img + QStringLiteral("/1.jpg：it is empty\n86五笔查询都将答“暂缺”。"),
                                img + QStringLiteral("/3.jpg：record 2 (broken) is not a record of this dictionary\n"
                                                     "拼音查询从该记录起可能答“暂缺”或答错。")}) {
        EXPECT_TRUE(shown.text().contains(part)) << shown.text().toStdString();
    }
    EXPECT_FALSE(shown.text().contains(QStringLiteral("2.jpg"))) << shown.text().toStdString();
    started.window.query_panel().look_up_character(QStringLiteral("中"));
    EXPECT_EQ(answers(started.window).first(), QStringLiteral("zhōng  "));
}

TEST_F(MainWindowTest, StartUpRunsOnceBeforeTheFirstShow)
{
    RecordingDesktopServices services;
    MainWindow window(ProgramFolders::portable(folder_.path()), services);
    EXPECT_EQ(window.windowTitle(), QString());
    window.show();
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Zivaro " ZIVARO_TESTED_VERSION_TEXT));
    window.browser_panel().syllable_button(1).click();
    window.hide();
    window.show();  // a second show does not start over
    EXPECT_EQ(window.query_panel().input_box().text(), QStringLiteral("爱"));
}

// The widgets of the client area in one mode: every widget that is shown.
std::vector<const QWidget*> shown_widgets(const QWidget& client)
{
    std::vector<const QWidget*> shown;
    for (const QWidget* widget : client.findChildren<QWidget*>()) {
        if (widget->isVisibleTo(&client) && widget->parentWidget() != nullptr &&
            !widget->parentWidget()->inherits("QAbstractScrollArea")) {  // a text area's own parts
            shown.push_back(widget);
        }
    }
    return shown;
}

// What a widget covers of its parent: a label only as far as its text reaches.
QRect covered(const QWidget& widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        const int text_width = label->fontMetrics().horizontalAdvance(label->text());
        return QRect(label->geometry().topLeft(), QSize(std::min(text_width, label->width()), label->height()));
    }
    return widget.geometry();
}

bool is_scroll_bar_part(const QWidget& widget)
{
    return widget.inherits("QScrollBar") || widget.objectName().startsWith(QStringLiteral("qt_scrollarea"));
}

TEST_F(MainWindowTest, InEachModeEveryWidgetLiesInsideItsParentAndNoTwoOverlapBeyondABorder)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    window.show();
    const QWidget& client = *window.centralWidget();
    for (QAction* mode : {window.menus().single_character_mode, window.menus().batch_mode}) {
        mode->trigger();
        const std::vector<const QWidget*> shown = shown_widgets(client);
        ASSERT_GT(shown.size(), 10u);
        for (const QWidget* widget : shown) {
            if (is_scroll_bar_part(*widget)) {
                continue;
            }
            const QString name = widget->metaObject()->className() + QStringLiteral(" ") +
                                 widget->property("text").toString() + widget->property("title").toString();
            EXPECT_TRUE(widget->parentWidget()->rect().contains(widget->geometry())) << name.toStdString();
            for (const QWidget* other : shown) {
                if (other <= widget || other->parentWidget() != widget->parentWidget() || is_scroll_bar_part(*other)) {
                    continue;
                }
                // Neighbouring grid buttons share their one-pixel border.
                const QRect overlap = covered(*widget).intersected(covered(*other));
                EXPECT_LE(std::min(overlap.width(), overlap.height()), 1)
                    << name.toStdString() << " overlaps " << other->metaObject()->className() << " "
                    << other->property("text").toString().toStdString();
            }
        }
    }
}

TEST_F(MainWindowTest, PanelsKeepTheirPlacesWhenTheWindowIsResizedAndItCannotBeMaximised)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    window.show();
    const QRect button = window.query_panel().look_up_button().geometry();
    const QRect panel = window.single_character_panel().geometry();

    window.resize(window.width() + 200, window.height() + 150);
    EXPECT_EQ(window.query_panel().look_up_button().geometry(), button);
    EXPECT_EQ(window.single_character_panel().geometry(), panel);
    EXPECT_FALSE(window.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
}

TEST_F(MainWindowTest, CaptionsStandOutAndWhatIsInsideKeepsItsOwnLook)
{
    StartedMainWindow started(folder_.path());
    MainWindow& window = started.window;
    const BrowserPanel& browser = window.browser_panel();
    EXPECT_EQ(captions(browser, Grid::Letters).join(QString()), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));

    // Every frame's caption is bold and blue; the labels and boxes inside keep
    // their own colour and weight rather than the caption's.
    const QList<CaptionedFrame*> frames = window.centralWidget()->findChildren<CaptionedFrame*>();
    ASSERT_EQ(frames.size(), 6);
    for (const CaptionedFrame* frame : frames) {
        EXPECT_TRUE(frame->font().bold()) << frame->title().toStdString();
        EXPECT_EQ(frame->palette().color(QPalette::WindowText), QColor(Qt::blue)) << frame->title().toStdString();
        for (const QLabel* label : frame->findChildren<QLabel*>()) {
            EXPECT_NE(label->palette().color(QPalette::WindowText), QColor(Qt::blue)) << label->text().toStdString();
        }
    }
    EXPECT_FALSE(window.batch_panel().note(0).font().bold());  // the desktop's font, inside a bold-captioned frame
    EXPECT_EQ(window.batch_panel().input_area().palette().color(QPalette::Text), QColor(0, 0, 0));
    EXPECT_EQ(window.batch_panel().input_area().currentCharFormat().foreground().color(), QColor(Qt::blue));  // typed text

    // Five tones, five colours, and each legend label names its tone.
    QList<QRgb> tone_colours;
    const char* legend[] = {"一声:", "二声:", "三声:", "四声:", "轻声:"};
    for (int tone = 1; tone <= kToneCount; ++tone) {
        EXPECT_FALSE(tone_colours.contains(browser.tone_swatch(tone).colour().rgb())) << tone;
        tone_colours.append(browser.tone_swatch(tone).colour().rgb());
        EXPECT_EQ(browser.tone_swatch(tone).text(), QString());
        EXPECT_EQ(browser.tone_label(tone).text(), QString::fromUtf8(legend[tone - 1]));
    }
}

}  // namespace
}  // namespace zivaro
