#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "dictionary/conversion/conversion_options.h"

namespace zivaro {

// The menu of the forms the batch conversion writes, one item per choice.
struct FormsMenu {
    QMenu* menu = nullptr;  // "转换格式(&G)"
    QAction* by_words = nullptr;
    QAction* keep_non_chinese = nullptr;

    // Checks the items of `forms`.
    void show(const ConversionOptions& forms) const;

    // The forms the checked items stand for.
    ConversionOptions chosen() const;
};

FormsMenu build_forms_menu(QMenuBar& bar);

}  // namespace zivaro
