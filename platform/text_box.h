#pragma once

#include <QLineEdit>
#include <cstdint>

namespace zivaro {

// A one-line text box with centred text in a colour of its own. A locked box
// lets the user select and copy its text but not change it.
class TextBox : public QLineEdit {
public:
    enum class Access { Editable, Locked };

    TextBox(Access access, std::uint32_t text_bgr, const QFont& font, QWidget* parent);
};

}  // namespace zivaro
