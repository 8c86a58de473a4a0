#pragma once

#include <QFont>
#include <QStringList>

namespace zivaro {

// "宋体" in the given size: the Song face where it exists, otherwise a serif
// face that Linux desktops ship (Noto Serif CJK SC, which covers GBK, then the
// Ming faces), and last whatever Chinese face is installed.
QFont song_font(double points, bool bold = false);

// The families tried for "宋体", in order.
QStringList song_families();

// The desktop's ordinary user-interface font, for controls that name none. Set
// explicitly so that it does not take the font of a captioned frame around it.
QFont ui_font();

}  // namespace zivaro
