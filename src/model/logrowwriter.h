// Writing of log rows, shared by the titration, standardisation and calibration
// log saves: the columns the log tables have in common are bound by one piece
// of code, each to a named placeholder ":" + column name.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

#include "logtableschema.h"

class CalibrationCycleModel;
class CalibrationModel;
class ElectrodeSetupModel;
class MethodModel;
class TitrantSetupModel;
class TitrationModel;
class TitrationSetupModel;

namespace LogRowWriter {

// "INSERT INTO <table> (" + every column but the row id, joined by ", " +
// ")VALUES(" + ":" + each name in the same order + ")".
QString insertStatement(const QString &table, const QVector<LogTableSchema::Column> &columns);

// Binds one column's placeholder. A null text or date-time is stored as NULL.
void bind(QSqlQuery &query, const char *column, const QVariant &value);

// Positions 1-5: the method.
void bindMethod(QSqlQuery &query, const MethodModel *method);
// Positions 6-16: the electrode setup.
void bindElectrodeSetup(QSqlQuery &query, const ElectrodeSetupModel *electrode);
// Positions 17-31: the calibration (its id included).
void bindCalibration(QSqlQuery &query, const CalibrationModel *calibration);
// Positions 18-31 as NULL, for a row that names the calibration by its id only.
void bindCalibrationFieldsNull(QSqlQuery &query);
// Positions 32-39: the calibration point.
void bindCalibrationCycle(QSqlQuery &query, const CalibrationCycleModel *cycle);
// Positions 40-82: the titrant setup.
void bindTitrantSetup(QSqlQuery &query, const TitrantSetupModel *titrant);
// Positions 83-93: the titration run.
void bindTitration(QSqlQuery &query, const TitrationModel *titration);
// Positions 94-137 of titrationLogTable: the titration setup.
void bindTitrationSetup(QSqlQuery &query, const TitrationSetupModel *setup);

// The calibration in force for a run: the newest calibrationTable row of the
// electrode type gives the sub-record its id, avgSlope and creation time; its
// id becomes 0 when there is none. Its other fields are left as they are.
void lookUpCalibration(CalibrationModel *calibration, const QString &electrodeType);

// Executes a prepared insert; the new row's id, or 0 when the insert failed.
int executeInsert(QSqlQuery &query);

// Number of rows of one of the program's own tables on the default connection; -1 when it cannot be read.
int rowCount(const QString &table);

// Most rows a rotated log keeps.
constexpr int maxLogRows = 100;

// Removes the oldest rows of a log while it holds more than maxLogRows.
// selectOldest yields the oldest row (lowest id) with whatever columns
// removeRow needs; removeRow deletes it and its dependants. Stops early when
// no oldest row is found or a removal does not shrink the table.
void keepNewestRows(const QString &table, const QString &selectOldest,
                    const std::function<void(const QSqlQuery &oldest)> &removeRow);

// Runs one statement with a single bound value; whether it succeeded.
bool execWith(const QString &statement, const QString &placeholder, const QVariant &value);

// Deletes a titration run's titrationTable row and its titrationCycleTable rows, as the
// titration and standardisation logs do when their entry of the run goes.
void deleteRun(int titrationId);

} // namespace LogRowWriter
