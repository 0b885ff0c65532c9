// Validation and decimal normalisation of titrator addresses.
#include "titratoraddress.h"

#include <QStringList>
#include <QVector>

QString TitratorAddress::normalised(const QString &text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() != 4)
        return QString();
    QStringList decimal;
    for (const QString &part : parts) {
        // An empty part or one over three digits fails here, and the three-digit cap keeps the
        // value under 1000, so the sum cannot overflow.
        if (part.isEmpty() || part.size() > 3)
            return QString();
        int value = 0;
        for (const QChar c : part) {
            if (c < QLatin1Char('0') || c > QLatin1Char('9'))
                return QString();
            // Example: "010" gives 0, then 1, then 10; QString::number rebuilds it as "10", which
            // drops the leading zeros.
            value = value * 10 + (c.unicode() - '0');
        }
        if (value > 255)
            return QString();
        decimal << QString::number(value);
    }
    return decimal.join(QLatin1Char('.'));
}
