#pragma once

#include <QColor>
#include <QLineEdit>

namespace zivaro {

// A one-line box with centred text in a colour of its own. A read-only box
// lets the user select and copy its text but not change it.
class ColouredLineEdit : public QLineEdit {
public:
    enum class Access { Editable, ReadOnly };

    ColouredLineEdit(Access access, const QColor& text_colour, const QFont& font, QWidget* parent);
};

}  // namespace zivaro
