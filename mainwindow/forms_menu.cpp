#include "mainwindow/forms_menu.h"

namespace zivaro {
namespace {

QAction* check_item(QMenu& menu, const QString& text)
{
    QAction* item = menu.addAction(text);
    item->setCheckable(true);
    return item;
}

}  // namespace

FormsMenu build_forms_menu(QMenuBar& bar)
{
    FormsMenu m;
    m.menu = bar.addMenu(QStringLiteral("转换格式(&G)"));
    m.by_words = check_item(*m.menu, QStringLiteral("按词语判断多音字(&C)"));
    m.keep_non_chinese = check_item(*m.menu, QStringLiteral("保留非汉字(&F)"));
    return m;
}

void FormsMenu::show(const ConversionOptions& forms) const
{
    by_words->setChecked(forms.segment.by_words);
    keep_non_chinese->setChecked(forms.layout.keep_non_chinese);
}

ConversionOptions FormsMenu::chosen() const
{
    ConversionOptions forms;
    forms.segment.by_words = by_words->isChecked();
    forms.layout.keep_non_chinese = keep_non_chinese->isChecked();
    return forms;
}

}  // namespace zivaro
