#pragma once

#include <QLabel>
#include <QWidget>

#include "platform/captioned_frame.h"
#include "platform/control_array.h"
#include "platform/face_button.h"
#include "platform/rich_text_box.h"
#include "platform/text_box.h"
#include "platform/twips.h"

namespace zivaro {

// Every control of the main window's client area, under its design name.
struct MainWindowWidgets {
    QWidget* Frame2 = nullptr;  // single-character mode
    QWidget* Frame3 = nullptr;  // batch mode

    ControlArray<CaptionedFrame> Frame1;  // letters, syllables, characters, results
    ControlArray<FaceButton> Command1;    // 26 letters
    ControlArray<FaceButton> Command2;    // 40 syllables
    ControlArray<FaceButton> Command3;    // 114 characters
    ControlArray<FaceButton> Command5{1};  // tone swatches, tone t at index t
    ControlArray<QLabel> Label1;
    ControlArray<TextBox> Text1;  // 0 input, 1-4 answers
    FaceButton* Command4 = nullptr;

    ControlArray<CaptionedFrame> Frame4;  // batch input, batch result
    ControlArray<RichTextBox> RichTextBox1;
    ControlArray<FaceButton> Command6;
    ControlArray<QLabel> Label2;
};

// Creates all controls on `client` at their design places for the given scale.
MainWindowWidgets build_main_window_widgets(QWidget& client, const TwipsScale& scale);

}  // namespace zivaro
