// Reading of the export selection texts.
#include "exportselection.h"

namespace ExportSelection {

int rowNumber(const QString &text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

QDate day(const QString &text)
{
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    // fromString also takes a few looser spellings; only the exact form counts.
    if (!date.isValid() || date.toString(QStringLiteral("yyyy-MM-dd")) != text)
        return QDate();
    return date;
}

int lastDays(const QString &text)
{
    const int days = rowNumber(text);
    return (days == 10 || days == 30 || days == 60) ? days : 0;
}

QString daysBack(int days)
{
    return QStringLiteral("-%1 days").arg(days);
}

} // namespace ExportSelection
