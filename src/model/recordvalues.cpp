// Conversions shared by the method and settings records.
#include "recordvalues.h"

#include <cmath>
#include <cstdlib>

namespace RecordValues {

QString numberText(double value)
{
    return QString::number(value, 'g', 6);
}

float toFloat(const QVariant &value)
{
    if (value.type() == QVariant::String)
        return value.toString().trimmed().toFloat();
    return value.toFloat();
}

static int truncated(double number)
{
    if (!std::isfinite(number) || number >= 2147483648.0 || number <= -2147483649.0)
        return 0;
    return static_cast<int>(std::trunc(number));
}

int toInt(const QVariant &value)
{
    if (value.type() == QVariant::String) {
        const QString text = value.toString().trimmed();
        bool ok = false;
        const int whole = text.toInt(&ok);
        if (ok)
            return whole;
        const double number = text.toDouble(&ok);
        return ok ? truncated(number) : 0;
    }
    if (value.type() == QVariant::Double)
        return truncated(value.toDouble());
    return value.toInt();
}

int nextRandom()
{
    return std::rand();
}

bool isMigratableVersion(const QString &version)
{
    static const QStringList versions { QStringLiteral("1.1"), QStringLiteral("1.2"), QStringLiteral("1.3"),
                                        QStringLiteral("1.4"), QStringLiteral("1.5"), QStringLiteral("1.6") };
    return versions.contains(version);
}

void fixedAmounts(const QString &kind, float amount, float &volume, float &weight)
{
    volume = kind == QLatin1String("Fixed Volume") ? amount : 1.0f;
    weight = kind == QLatin1String("Fixed Weight") ? amount : 1.0f;
}

} // namespace RecordValues
