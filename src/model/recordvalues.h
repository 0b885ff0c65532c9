// Conversions between record fields and the instrument's table columns (numbers kept as text,
// pseudo-random ids); stored values are read with ColumnValues.
#pragma once

#include <QString>
#include <QVariant>

namespace RecordValues {

// General format with at most six significant digits: 7.0 -> "7", 0.02 -> "0.02", 1234567 -> "1.23457e+06".
QString numberText(double value);

// Next number of the standard pseudo-random generator, which the program never seeds.
int nextRandom();

// The fixed volume and weight an amount kind implies: "Fixed Volume" fixes the
// volume to the amount, "Fixed Weight" the weight; the other one, and both for any
// other kind, are 1.
void fixedAmounts(const QString &kind, float amount, float &volume, float &weight);

// Whether a version text is one the method and settings tables need no change for ("1.1" to "1.6", exact).
bool isMigratableVersion(const QString &version);

} // namespace RecordValues
