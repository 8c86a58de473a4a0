#include "platform/fonts.h"

#include <QApplication>
#include <QFontDatabase>

namespace zivaro {

QStringList song_families()
{
    static const QStringList families = [] {
        // Noto Serif CJK SC draws every character of GBK and extension A; the
        // Ming faces after it lack many rarer ones. Hanazono Mincho draws the
        // extensions beyond the BMP up to F, BabelStone Han the rest (G, H and
        // the newest of the basic block), each character taken from the first
        // face that has it.
        QStringList list{QStringLiteral("宋体"),          QStringLiteral("SimSun"),
                         QStringLiteral("Noto Serif CJK SC"), QStringLiteral("AR PL UMing CN"),
                         QStringLiteral("AR PL SungtiL GB"),  QStringLiteral("HanaMinA"),
                         QStringLiteral("HanaMinB"),          QStringLiteral("BabelStone Han")};
        const QStringList installed = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
        if (!installed.isEmpty()) {
            list.append(installed.front());
        }
        return list;
    }();
    return families;
}

QFont song_font(double points, bool bold)
{
    QFont font;
    font.setFamilies(song_families());
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont ui_font()
{
    const QFont app = QApplication::font();
    QFont font;
    font.setFamilies(app.families().isEmpty() ? QStringList{app.family()} : app.families());
    font.setPointSizeF(app.pointSizeF());
    font.setBold(false);
    return font;
}

}  // namespace zivaro
