// Conversions shared by the method and settings records.
#include "recordvalues.h"

#include <cstdlib>

namespace RecordValues {

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

int nextRandom()
{
    // Gives a value from 0 to RAND_MAX.
    return std::rand();
}

bool isMigratableVersion(const QString &version)
{
    static const QStringList versions { QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"),
                                        QStringLiteral("1.4"), QStringLiteral("1.5"), QStringLiteral("1.6") };
    // The match is exact, so "1.10" or " 1.1" are not listed.
    return versions.contains(version);
}

void fixedAmounts(const QString &kind, float amount, float &volume, float &weight)
{
    // For example, "Fixed Volume" with 5 gives volume 5 and weight 1. A kind such as "fixed
    // volume" matches neither text.
    volume = kind == QLatin1String("Fixed Volume") ? amount : 1.0f;
    weight = kind == QLatin1String("Fixed Weight") ? amount : 1.0f;
}

} // namespace RecordValues
