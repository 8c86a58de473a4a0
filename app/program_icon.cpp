#include "app/program_icon.h"

namespace zivaro {

QIcon program_icon()
{
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addFile(QStringLiteral(":/icons/zivaro-%1.png").arg(size));
    }
    return icon;
}

}  // namespace zivaro
