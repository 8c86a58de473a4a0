#include "platform/file_dialog.h"

#include <QFileDialog>
#include <QStringList>

namespace zivaro {
namespace {

QString qt_patterns(const QString& patterns)
{
    QStringList list;
    for (const QString& piece : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString pattern = piece.trimmed();
        if (!pattern.isEmpty()) {
            list.append(pattern == QStringLiteral("*.*") ? QStringLiteral("*") : pattern);
        }
    }
    return list.join(u' ');
}

}  // namespace

QString qt_name_filter(const QString& pairs)
{
    const QStringList pieces = pairs.split(u'|');
    QStringList filters;
    for (qsizetype i = 0; i + 1 < pieces.size(); i += 2) {
        const QString patterns = qt_patterns(pieces[i + 1]);
        if (!patterns.isEmpty()) {
            filters.append(pieces[i].trimmed() + QStringLiteral(" (") + patterns + u')');
        }
    }
    return filters.join(QStringLiteral(";;"));
}

QString show_open_file_dialog(QWidget& parent, const QString& title, const QString& pairs)
{
    return QFileDialog::getOpenFileName(&parent, title, QString(), qt_name_filter(pairs), nullptr,
                                        QFileDialog::HideNameFilterDetails);
}

}  // namespace zivaro
