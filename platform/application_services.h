#pragma once

#include <QRect>

namespace zivaro {

// The primary screen's whole area in logical pixels; empty when there is none.
QRect primary_screen_geometry();

// Gives every window the same style, one that draws the face colours of buttons.
void use_toolkit_style();

}  // namespace zivaro
