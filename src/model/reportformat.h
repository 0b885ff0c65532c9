// Number, date and name texts of the method reports: significant figures as the main
// window's formatter writes them, dates and times by the instrument's format indexes, and
// the short ion names.
#pragma once

#include <QDateTime>
#include <QString>

namespace ReportFormat {

// `num` to `digit` significant figures, as the main window's sigFigsDec(num, digit, 5) gives
// it: below 10^(digit - 5) in magnitude the number with exactly 5 decimals, otherwise the
// number to `digit` significant digits, written as a whole number when it reaches
// 10^digit. Rounding follows ECMAScript's toFixed and toPrecision on the exact binary
// value: a tie goes to the value of larger magnitude. `digit` is kept within 1 to 21.
QString sigFigs(double num, int digit);

// The date by format index: 0 "MM/dd/yyyy", 1 "dd/MM/yyyy", 2 "MMM-dd-yyyy",
// 3 "dd-MMM-yyyy", any other "dd/MM/yyyy"; empty for an invalid date-time.
QString date(int dateFormat, const QDateTime &dateTime);

// The time by format index: 0 "hh:mm:ss AP", any other "hh:mm:ss"; empty for an invalid
// date-time.
QString time(int timeFormat, const QDateTime &dateTime);

// The ion name without its parentheses, seven long names shortened.
QString iseTypeShort(const QString &iseType);

} // namespace ReportFormat
