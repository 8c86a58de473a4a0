#pragma once

#include <QButtonGroup>
#include <QLabel>

#include "mainwindow/main_window_layout.h"
#include "platform/captioned_frame.h"
#include "platform/colour_button.h"

// The widgets the panels are made of, each built at its place of
// main_window_layout.h in its look.
namespace zivaro::panel_parts {

// A frame with its caption in blue, 宋体 10.5 pt bold.
CaptionedFrame* captioned_frame(const layout::Captioned& design, QWidget* parent);

// A label in its colour and font.
QLabel* label(const layout::Captioned& design, const QColor& colour, const QFont& font, QWidget* parent);

// A red command button with its caption in the desktop's font.
ColourButton* command_button(const layout::Captioned& design, QWidget* parent);

// The grid's buttons, without captions, each added to `group` with its index as id.
void button_grid(const layout::ButtonGrid& grid, QButtonGroup& group, QWidget* parent);

// Button `index` of a group filled by button_grid.
ColourButton& grid_button(const QButtonGroup& group, int index);

}  // namespace zivaro::panel_parts
