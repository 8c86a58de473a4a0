#pragma once

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "dictionary/conversion/conversion_options.h"

namespace zivaro {

// The menu of the forms the batch conversion writes: a group of items of
// which one is checked per form with several values (each item's data is the
// value), a check item per form that is on or off. The output formats are
// the core's output forms, one item each.
struct FormsMenu {
    QMenu* menu = nullptr;  // "转换格式(&G)"
    QActionGroup* tones = nullptr;
    QAction* zhuyin = nullptr;
    QActionGroup* format = nullptr;
    QAction* sandhi = nullptr;
    QAction* names = nullptr;
    QAction* by_words = nullptr;
    QAction* keep_non_chinese = nullptr;

    // Checks the items of `forms`.
    void show(const ConversionOptions& forms) const;

    // Greys out every item that, chosen with the others as they are, would
    // make forms the core refuses to convert into (zhuyin written by words).
    void grey_out_refused() const;

    // The forms the checked items stand for.
    ConversionOptions chosen() const;
};

FormsMenu build_forms_menu(QMenuBar& bar);

}  // namespace zivaro
