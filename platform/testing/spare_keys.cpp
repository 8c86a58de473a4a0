#include "platform/testing/spare_keys.h"

#include <QProcess>
#include <QStringList>

namespace zivaro {
namespace {

// Keycodes that carry no symbol: xmodmap lists them as "keycode  93 =".
QStringList spare_keycodes(const QString& keymap)
{
    QStringList spare;
    for (const QString& line : keymap.split(u'\n')) {
        const QStringList fields = line.simplified().split(u' ');
        if (fields.size() == 3 && fields[0] == QStringLiteral("keycode") && fields[2] == QStringLiteral("=")) {
            spare.append(fields[1]);
        }
    }
    return spare;
}

}  // namespace

QString put_on_spare_keys(const QString& characters)
{
    QProcess keymap;
    keymap.start(QStringLiteral("xmodmap"), {QStringLiteral("-pke")});
    if (!keymap.waitForFinished(10000) || keymap.exitCode() != 0) return QStringLiteral("xmodmap -pke failed");
    const QStringList spare = spare_keycodes(QString::fromUtf8(keymap.readAllStandardOutput()));
    if (spare.size() < characters.size()) return QStringLiteral("too few spare keys");

    QStringList expressions;
    for (qsizetype i = 0; i < characters.size(); ++i) {
        expressions
            << QStringLiteral("-e")
            << QStringLiteral("keycode %1 = U%2").arg(spare[i]).arg(characters[i].unicode(), 4, 16, QChar(u'0'));
    }
    QProcess remap;
    remap.start(QStringLiteral("xmodmap"), expressions);
    if (!remap.waitForFinished(10000) || remap.exitCode() != 0) {
        return QStringLiteral("xmodmap failed: ") + QString::fromUtf8(remap.readAllStandardError());
    }
    return {};
}

}  // namespace zivaro
