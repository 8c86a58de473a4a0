/*
 * Builds the batch conversion's forms menu on the menu bar and keeps its items in step with
 * ConversionOptions. Each form with several values is an exclusive QActionGroup whose items carry
 * the enum value as int data, and each on/off form is one checkable item. chosen reads the items
 * into options and show writes options into the items. grey_out_refused tries each alternative
 * against forms_problem and disables those the core would refuse, and build_forms_menu reruns it
 * on every trigger of the menu.
 */
#include "mainwindow/forms_menu.h"

#include <utility>

#include "dictionary/conversion/output_forms.h"

namespace zivaro {
namespace {

// Appends a checkable item to the end of the menu, so the items appear in the order of the calls
// in build_forms_menu.
QAction* check_item(QMenu& menu, const QString& text)
{
    QAction* item = menu.addAction(text);
    item->setCheckable(true);
    return item;
}

template <class Value>
QActionGroup* choice_items(QMenu& menu, std::initializer_list<std::pair<const char*, Value>> choices)
{
    // The group is parented to the menu, which owns it; being exclusive by default, checking one
    // of its items unchecks the rest.
    auto* group = new QActionGroup(&menu);
    for (const auto& [text, value] : choices) {
        QAction* item = check_item(menu, QString::fromUtf8(text));
        // The enum is stored as an int; check_choice and checked_choice compare against and cast
        // back from this int.
        item->setData(static_cast<int>(value));
        group->addAction(item);
    }
    group->actions().constFirst()->setChecked(true);  // the default until the settings are shown
    return group;
}

// One item per output form the core has.
QActionGroup* form_items(QMenu& menu)
{
    auto* group = new QActionGroup(&menu);
    // Items follow the order output_forms() gives; the text is built from the UTF-8 view with its
    // explicit size, so it needs no terminating zero.
    for (const OutputForm& form : output_forms()) {
        QAction* item = check_item(menu, QString::fromUtf8(form.menu_text.data(), static_cast<qsizetype>(form.menu_text.size())));
        item->setData(static_cast<int>(form.format));
        group->addAction(item);
    }
    // The first form stays checked until show puts the saved one in its place.
    group->actions().constFirst()->setChecked(true);
    return group;
}

// Each item of a group enabled when the forms with its value go together.
template <class Value, class Set>
void grey_out_choices(const QActionGroup& group, const ConversionOptions& chosen, Set set)
{
    for (QAction* item : group.actions()) {
        // Each value is tried on a copy while every other form stays as chosen: with tones on
        // Marks, the Numbers item is enabled only if the copy with tones set to Numbers has an
        // empty forms_problem.
        ConversionOptions forms = chosen;
        set(forms, static_cast<Value>(item->data().toInt()));
        item->setEnabled(forms_problem(forms).empty());
    }
}

// A check item enabled when the forms with it switched go together.
template <class Set>
void grey_out_check(QAction& item, const ConversionOptions& chosen, Set set)
{
    ConversionOptions forms = chosen;
    set(forms, !item.isChecked());
    // A checked item stays enabled so it can always be switched off; an unchecked one is enabled
    // only if switching it on is accepted, so zhuyin unchecked is greyed when the copy with script
    // set to Zhuyin is refused.
    item.setEnabled(item.isChecked() || forms_problem(forms).empty());
}

template <class Value>
void check_choice(const QActionGroup& group, Value value)
{
    // Checks the item whose data equals the value and unchecks all the others.
    for (QAction* item : group.actions()) item->setChecked(item->data().toInt() == static_cast<int>(value));
}

template <class Value>
Value checked_choice(const QActionGroup& group)
{
    // Reads the enum back from the checked item's data, so one item of the group must be checked.
    return static_cast<Value>(group.checkedAction()->data().toInt());
}

}  // namespace

FormsMenu build_forms_menu(QMenuBar& bar)
{
    FormsMenu m;
    // The &G makes Alt+G the menu's access key.
    m.menu = bar.addMenu(QStringLiteral("转换格式(&G)"));
    m.tones = choice_items(*m.menu, {std::pair{"声调符号 zhōng(&M)", ToneStyle::Marks},
                                     std::pair{"声调数字 zhong1(&N)", ToneStyle::Numbers},
                                     std::pair{"不标声调 zhong(&B)", ToneStyle::None}});
    m.zhuyin = check_item(*m.menu, QStringLiteral("拼音写成注音符号 ㄓㄨㄥ(&Z)"));
    m.menu->addSeparator();
    m.format = form_items(*m.menu);
    m.menu->addSeparator();
    m.sandhi = check_item(*m.menu, QStringLiteral("“一”“不”按变调标注 yí gè(&Y)"));
    m.names = check_item(*m.menu, QStringLiteral("每行是一个人名(&P)"));
    m.by_words = check_item(*m.menu, QStringLiteral("按词语判断多音字(&C)"));
    m.keep_non_chinese = check_item(*m.menu, QStringLiteral("保留非汉字(&F)"));
    // Before the window takes the choice, so that what it shows is consistent.
    QObject::connect(m.menu, &QMenu::triggered, m.menu, [m] { m.grey_out_refused(); });
    // Greys out once for the default checks; afterwards the connection reruns it, through a copy
    // of m taken after every pointer was set.
    m.grey_out_refused();
    return m;
}

void FormsMenu::grey_out_refused() const
{
    // The checks are read once, so every try below starts from the same set and no try sees
    // another's change.
    const ConversionOptions forms = chosen();
    grey_out_choices<ToneStyle>(*tones, forms, [](ConversionOptions& f, ToneStyle v) { f.read.tones = v; });
    grey_out_check(*zhuyin, forms, [](ConversionOptions& f, bool on) {
        f.read.script = on ? ReadingScript::Zhuyin : ReadingScript::Pinyin;
    });
    grey_out_choices<OutputFormat>(*format, forms, [](ConversionOptions& f, OutputFormat v) { f.layout.format = v; });
    grey_out_check(*sandhi, forms, [](ConversionOptions& f, bool on) { f.read.sandhi = on; });
    grey_out_check(*names, forms, [](ConversionOptions& f, bool on) { f.read.names = on; });
}

// All the checks are written before greying, since whether an item is refused depends on all of
// them together.
void FormsMenu::show(const ConversionOptions& forms) const
{
    check_choice(*tones, forms.read.tones);
    zhuyin->setChecked(forms.read.script == ReadingScript::Zhuyin);
    check_choice(*format, forms.layout.format);
    sandhi->setChecked(forms.read.sandhi);
    names->setChecked(forms.read.names);
    by_words->setChecked(forms.segment.by_words);
    keep_non_chinese->setChecked(forms.layout.keep_non_chinese);
    grey_out_refused();
}

ConversionOptions FormsMenu::chosen() const
{
    // The seven fields the items stand for are each overwritten from the current checks.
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
