#pragma once

#include <QIcon>

namespace zivaro {

// The program's icon in every size it is drawn at; the window and the
// notification area both show it.
QIcon program_icon();

}  // namespace zivaro
