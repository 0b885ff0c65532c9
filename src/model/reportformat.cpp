// Number, date and name texts of the method reports.
#include "reportformat.h"

#include <QHash>
#include <QStringList>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

// The exact decimal expansion of a finite, non-negative double: its digits with no
// leading zeros (empty for 0) and the power of ten of the first one. Every double has a
// finite decimal expansion with at most 1074 fractional digits, which "%.1100f" prints
// in full.
struct Decimal
{
    QByteArray digits;
    int exponent = 0;
};

Decimal exactDecimal(double value)
{
    std::vector<char> buffer(1500);
    const int length = std::snprintf(buffer.data(), buffer.size(), "%.1100f", value);
    const QByteArray text(buffer.data(), length);
    const int point = text.indexOf('.');
    const QByteArray whole = text.left(point);
    const QByteArray fraction = text.mid(point + 1);
    QByteArray all = whole + fraction;
    int first = 0;
    while (first < all.size() && all.at(first) == '0')
        ++first;
    Decimal decimal;
    if (first == all.size())
        return decimal;
    decimal.exponent = whole.size() - 1 - first;
    all = all.mid(first);
    int last = all.size();
    while (last > 0 && all.at(last - 1) == '0')
        --last;
    decimal.digits = all.left(last);
    return decimal;
}

// The first `count` digits of the expansion from the digit of power `from` down, rounded
// at the next digit with ties upward; the result may have one digit more after a carry.
QByteArray roundedDigits(const Decimal &decimal, int from, int count)
{
    QByteArray digits;
    digits.reserve(count + 1);
    auto digitAt = [&decimal](int power) -> char {
        const int position = decimal.exponent - power;
        if (decimal.digits.isEmpty() || position < 0 || position >= decimal.digits.size())
            return '0';
        return decimal.digits.at(position);
    };
    for (int i = 0; i < count; ++i)
        digits.append(digitAt(from - i));
    if (digitAt(from - count) >= '5') {
        int i = digits.size() - 1;
        while (i >= 0 && digits.at(i) == '9') {
            digits[i] = '0';
            --i;
        }
        if (i >= 0)
            digits[i] = static_cast<char>(digits.at(i) + 1);
        else
            digits.prepend('1');
    }
    return digits;
}

// ECMAScript Number.prototype.toFixed(decimals) for a finite value below 10^21.
QString toFixed(double value, int decimals)
{
    const bool negative = value < 0;
    const Decimal decimal = exactDecimal(std::fabs(value));
    // Digits from the larger of the first digit's power and 10^0 down to 10^-decimals.
    const int top = std::max(decimal.exponent, 0);
    QByteArray digits = roundedDigits(decimal, top, top + 1 + decimals);
    const int wholeCount = digits.size() - decimals;
    QByteArray text = digits.left(wholeCount);
    while (text.size() > 1 && text.at(0) == '0')
        text.remove(0, 1);
    if (decimals > 0)
        text += '.' + digits.mid(wholeCount);
    return (negative ? QStringLiteral("-") : QString()) + QString::fromLatin1(text);
}

// ECMAScript Number.prototype.toPrecision(precision) followed by the formatter's rounding
// of a result of 10^precision or more to a whole number, for a finite value.
QString toPrecisionOrWhole(double value, int precision)
{
    const bool negative = value < 0;
    const QString sign = negative ? QStringLiteral("-") : QString();
    const Decimal decimal = exactDecimal(std::fabs(value));
    if (decimal.digits.isEmpty()) {
        QString zero(QStringLiteral("0"));
        if (precision > 1)
            zero += QLatin1Char('.') + QString(precision - 1, QLatin1Char('0'));
        return zero;
    }
    int exponent = decimal.exponent;
    QByteArray digits = roundedDigits(decimal, exponent, precision);
    if (digits.size() > precision) {
        digits.chop(1);
        ++exponent;
    }
    if (exponent >= precision) // a whole number of precision digits and zeros
        return sign + QString::fromLatin1(digits) + QString(exponent - precision + 1, QLatin1Char('0'));
    QString text;
    if (exponent >= 0) {
        text = QString::fromLatin1(digits.left(exponent + 1));
        if (precision > exponent + 1)
            text += QLatin1Char('.') + QString::fromLatin1(digits.mid(exponent + 1));
    } else {
        text = QStringLiteral("0.") + QString(-exponent - 1, QLatin1Char('0')) + QString::fromLatin1(digits);
    }
    return sign + text;
}

} // namespace

namespace ReportFormat {

QString sigFigs(double num, int digit)
{
    if (std::isnan(num))
        return QStringLiteral("NaN");
    if (std::isinf(num))
        return num > 0 ? QStringLiteral("Infinity") : QStringLiteral("-Infinity");
    const int sig = qBound(1, digit, 21);
    if (std::fabs(num) < std::pow(10.0, sig - 5))
        return toFixed(num, 5);
    return toPrecisionOrWhole(num, sig);
}

QString date(int dateFormat, const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    static const QStringList patterns = {QStringLiteral("MM/dd/yyyy"), QStringLiteral("dd/MM/yyyy"),
                                         QStringLiteral("MMM-dd-yyyy"), QStringLiteral("dd-MMM-yyyy")};
    return dateTime.toString(patterns.value(dateFormat, QStringLiteral("dd/MM/yyyy")));
}

QString time(int timeFormat, const QDateTime &dateTime)
{
    if (!dateTime.isValid())
        return QString();
    return dateTime.toString(timeFormat == 0 ? QStringLiteral("hh:mm:ss AP") : QStringLiteral("hh:mm:ss"));
}

QString iseTypeShort(const QString &iseType)
{
    static const QHash<QString, QString> shortNames = {
        {QStringLiteral("Carbon Dioxide CO2"), QStringLiteral("Carb Diox CO2")},
        {QStringLiteral("Fluoroborate BF4-"), QStringLiteral("TFB BF4-")},
        {QStringLiteral("Thiocyanate SCN-"), QStringLiteral("Thiocyan SCN-")},
        {QStringLiteral("Monovalent Anion X-"), QStringLiteral("Monoanion X-")},
        {QStringLiteral("Monovalent Cation X+"), QStringLiteral("Monocation X+")},
        {QStringLiteral("Divalent Anion X2-"), QStringLiteral("Dianion X2-")},
        {QStringLiteral("Divalent Cation X2+"), QStringLiteral("Dication X2+")},
    };
    QString name = iseType;
    name.remove(QLatin1Char('('));
    name.remove(QLatin1Char(')'));
    return shortNames.value(name, name);
}

} // namespace ReportFormat
