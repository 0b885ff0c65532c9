// The program's one set of readers for stored values (history-file columns taken
// by position, record fields, JSON numbers): a NULL or unconvertible value gives
// 0, false, an empty text or a null date or time. Numbers stored as text are read
// whole, exponent included.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QJsonValue>
#include <QString>
#include <QTime>
#include <QVariant>

namespace ColumnValues {

// An integer: a number or a number's text read whole and cut toward zero, so "2.7"
// gives 2, "-2.9" gives -2 and "1.5e+03" gives 1500. NULL, a non-number or a value
// outside the int range gives 0.
int toInt(const QVariant &value);

// A single-precision number, read whole whether the column holds a number or
// its text: "2.5e-05" is 2.5e-05, not 2.5. NULL or a non-number gives 0.
float toFloat(const QVariant &value);

// A double-precision number, read the same way as toFloat.
double toDouble(const QVariant &value);

// A whole JSON number in the int range; a fraction, a text or a missing value gives 0.
int toWholeNumber(const QJsonValue &value);

// A flag: NULL, 0, the empty text, "0" and "false" (in any letter case) give false,
// anything else true, so both 1 and the text "true" count as set.
bool toBool(const QVariant &value);

// The value as text; NULL gives the empty text.
QString toText(const QVariant &value);

// A date-time stored as ISO 8601 text; NULL or any other form gives a null date-time.
QDateTime toDateTime(const QVariant &value);

// A time of day stored as "hh:mm:ss" with or without a fraction of a second;
// anything else gives a null time.
QTime toTime(const QVariant &value);

// A BLOB; NULL gives an empty array.
QByteArray toBytes(const QVariant &value);

// A stored duration as text without its fraction of a second: "00:03:12.500" gives "00:03:12".
QString durationText(const QVariant &value);

} // namespace ColumnValues
