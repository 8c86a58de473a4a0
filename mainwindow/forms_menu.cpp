#include "mainwindow/forms_menu.h"

#include <utility>

namespace zivaro {
namespace {

QAction* check_item(QMenu& menu, const QString& text)
{
    QAction* item = menu.addAction(text);
    item->setCheckable(true);
    return item;
}

template <class Value>
QActionGroup* choice_items(QMenu& menu, std::initializer_list<std::pair<const char*, Value>> choices)
{
    auto* group = new QActionGroup(&menu);
    for (const auto& [text, value] : choices) {
        QAction* item = check_item(menu, QString::fromUtf8(text));
        item->setData(static_cast<int>(value));
        group->addAction(item);
    }
    group->actions().constFirst()->setChecked(true);  // the default until the settings are shown
    return group;
}

template <class Value>
void check_choice(const QActionGroup& group, Value value)
{
    for (QAction* item : group.actions()) item->setChecked(item->data().toInt() == static_cast<int>(value));
}

template <class Value>
Value checked_choice(const QActionGroup& group)
{
    return static_cast<Value>(group.checkedAction()->data().toInt());
}

}  // namespace

FormsMenu build_forms_menu(QMenuBar& bar)
{
    FormsMenu m;
    m.menu = bar.addMenu(QStringLiteral("转换格式(&G)"));
    m.tones = choice_items(*m.menu, {std::pair{"声调符号 zhōng(&M)", ToneStyle::Marks},
                                     std::pair{"声调数字 zhong1(&N)", ToneStyle::Numbers},
                                     std::pair{"不标声调 zhong(&B)", ToneStyle::None}});
    m.zhuyin = check_item(*m.menu, QStringLiteral("拼音写成注音符号 ㄓㄨㄥ(&Z)"));
    m.menu->addSeparator();
    m.format = choice_items(*m.menu, {std::pair{"逐字写出 zhōng guó(&I)", OutputFormat::Items},
                                      std::pair{"按词连写 Zhōngguó(&T)", OutputFormat::Text},
                                      std::pair{"汉字加注 中(zhōng)国(guó)(&A)", OutputFormat::Annotated},
                                      std::pair{"网页注音 ruby(&R)", OutputFormat::Ruby}});
    m.menu->addSeparator();
    m.sandhi = check_item(*m.menu, QStringLiteral("“一”“不”按变调标注 yí gè(&Y)"));
    m.names = check_item(*m.menu, QStringLiteral("每行是一个人名(&P)"));
    m.by_words = check_item(*m.menu, QStringLiteral("按词语判断多音字(&C)"));
    m.keep_non_chinese = check_item(*m.menu, QStringLiteral("保留非汉字(&F)"));
    return m;
}

void FormsMenu::show(const ConversionOptions& forms) const
{
    check_choice(*tones, forms.read.tones);
    zhuyin->setChecked(forms.read.script == ReadingScript::Zhuyin);
    check_choice(*format, forms.layout.format);
    sandhi->setChecked(forms.read.sandhi);
    names->setChecked(forms.read.names);
    by_words->setChecked(forms.segment.by_words);
    keep_non_chinese->setChecked(forms.layout.keep_non_chinese);
}

ConversionOptions FormsMenu::chosen() const
{
    ConversionOptions forms;
    forms.read.tones = checked_choice<ToneStyle>(*tones);
    forms.read.script = zhuyin->isChecked() ? ReadingScript::Zhuyin : ReadingScript::Pinyin;
    forms.layout.format = checked_choice<OutputFormat>(*format);
    forms.read.sandhi = sandhi->isChecked();
    forms.read.names = names->isChecked();
    forms.segment.by_words = by_words->isChecked();
    forms.layout.keep_non_chinese = keep_non_chinese->isChecked();
    return forms;
}

}  // namespace zivaro
