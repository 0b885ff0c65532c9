// Reading of the texts that choose which log rows an export takes: row numbers,
// calendar days and a number of past days.
#pragma once

#include <QDate>
#include <QString>

namespace ExportSelection {

// A row number as a decimal integer; a text that is not one counts as 0.
int rowNumber(const QString &text);

// A calendar day written "yyyy-MM-dd"; any other text gives an invalid date.
QDate day(const QString &text);

// The number of past days of a "last days" export: 10, 30 or 60; 0 for any other text.
int lastDays(const QString &text);

// The time span SQLite's datetime() takes for that many days back, e.g. "-10 days".
QString daysBack(int days);

} // namespace ExportSelection
