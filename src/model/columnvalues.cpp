// The program's readers of stored values.
#include "columnvalues.h"

#include <QRegularExpression>

#include <cmath>

namespace ColumnValues {

namespace {

// A number cut toward zero; 0 when it is not finite or the int range does not hold it.
int truncated(double number)
{
    // 2147483648.0 is one past the largest int and -2147483649.0 one below the smallest, so only
    // values strictly between them reach the cast; -2147483648.9 still truncates to -2147483648.
    if (!std::isfinite(number) || number >= 2147483648.0 || number <= -2147483649.0)
        return 0;
    return static_cast<int>(std::trunc(number));
}

} // namespace

int toInt(const QVariant &value)
{
    if (value.isNull())
        return 0;
    if (value.type() == QVariant::String || value.type() == QVariant::Double)
        return truncated(toDouble(value));
    return value.toInt();
}

double toDouble(const QVariant &value)
{
    if (value.isNull())
        return 0.0;
    bool ok = false;
    const double number = value.type() == QVariant::String ? value.toString().trimmed().toDouble(&ok)
                                                           : value.toDouble(&ok);
    // A failed conversion gives 0 whatever number the converter returned.
    return ok ? number : 0.0;
}

float toFloat(const QVariant &value)
{
    return static_cast<float>(toDouble(value));
}

int toWholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return 0;
    const double number = value.toDouble();
    // 3.0 passes the comparison and gives 3, 2.5 fails it and gives 0, and 3e9 passes it but
    // truncated() gives 0 because it is outside the int range.
    return std::trunc(number) == number ? truncated(number) : 0;
}

bool toBool(const QVariant &value)
{
    if (value.isNull())
        return false;
    return value.toBool();
}

QString toText(const QVariant &value)
{
    // QStringLiteral("") is empty but not null, unlike QString().
    if (value.isNull())
        return QStringLiteral("");
    return value.toString();
}

QDateTime toDateTime(const QVariant &value)
{
    if (value.isNull())
        return QDateTime();
    // A stored QDateTime is returned as it is. Only text is parsed, and any other type, such as a
    // number, gives a null date-time.
    if (value.type() == QVariant::DateTime)
        return value.toDateTime();
    if (value.type() != QVariant::String)
        return QDateTime();
    return QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
}

QTime toTime(const QVariant &value)
{
    if (value.isNull())
        return QTime();
    if (value.type() == QVariant::Time)
        return value.toTime();
    if (value.type() != QVariant::String)
        return QTime();
    // Hours, minutes and seconds are required; a fraction of a second may follow.
    static const QRegularExpression form(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d(\\.\\d+)?$"));
    const QString text = value.toString();
    // The pattern is checked before parsing, so "12:30" or a text with a trailing blank gives a
    // null time.
    if (!form.match(text).hasMatch())
        return QTime();
    return QTime::fromString(text, Qt::ISODateWithMs);
}

QByteArray toBytes(const QVariant &value)
{
    if (value.isNull())
        return QByteArray();
    return value.toByteArray();
}

QString durationText(const QVariant &value)
{
    const QString text = toText(value);
    const int point = text.indexOf(QLatin1Char('.'));
    // Only the first point cuts: a text with no point comes back whole, and "1.2.3" gives "1".
    return point < 0 ? text : text.left(point);
}

} // namespace ColumnValues
