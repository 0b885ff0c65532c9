// Test fixture: report records as the titrator stores them in reportSetupTable of a history
// database, with report strings and graph strings in the instrument's grammars, PNG cycle
// images, and the systemInfo table that names the instrument's serial number.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class HistoryDatabase;

namespace ReportRecords {

enum class Kind { Titration, BlankTitration, Mka, Standardisation, Calibration, Measurement };

// One row of the sectioned layout: label, short label, value, unit, running number,
// position in the short report.
QString row(const QString &label, const QString &shortLabel, const QString &value, const QString &unit,
            int number = 1, int shortPosition = 0);
// Rows joined into a row array: "[[" row "],[" row "]]".
QString rowArray(const QStringList &rows);
// A cycle block of `count` rows: "Cycle Number", then numbered rows; with `durationLast`
// the last row is the duration row of the kind ("Titration Duration (Minutes)").
QStringList plainBlock(int count, bool durationLast, int cycle = 1);

// The instrument's report string of a run of that kind with `cycles` cycles.
QString reportString(Kind kind, int cycles = 3);
// The graph string of a run (curve layout, MKA layout; empty for calibration, measurement).
QString graphString(Kind kind, int cycles = 3);
// "Titration", "Standardization", "Calibration" or "Measurement".
QString reportType(Kind kind);

// Inserts one report record of the kind for log `logId`, stamped "2024-03-05T14:07:00.000"
// unless `values` gives a logTimeStamp; `values` overrides any column. Titration and
// standardisation records get one PNG image per cycle (up to five), MKA records none.
// Returns the record's row id, or -1.
int add(HistoryDatabase &db, Kind kind, int logId, const QVariantMap &values = {}, int cycles = 3);

// Creates systemInfo when missing and adds a row: the serial and its time stamp text.
bool addSystemInfo(HistoryDatabase &db, const QString &serial, const QString &timestamp);

// Removes every record of reportSetupTable (the generator's own simple ones included).
bool clearReports(HistoryDatabase &db);

} // namespace ReportRecords
