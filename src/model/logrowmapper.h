// Reading of log rows by column position, shared by the titration, MKA, standardisation and
// calibration loaders: the log tables keep the same column order for what they have in common.
// The method loader reads the titrant and titration setup tables with the same code, since
// those tables hold the log's runs of setup columns from their own first position.
#pragma once

#include "datetexts.h"

#include <QDateTime>
#include <QList>
#include <QSqlQuery>
#include <QVariant>

#include <functional>

class CalibrationCycleModel;
class CalibrationModel;
class ElectrodeSetupModel;
class MethodModel;
class TitrantSetupModel;
class TitrationCycleModel;
class TitrationModel;
class TitrationSetupModel;

namespace LogRowMapper {

// A row the mappers read: the query standing on it, where it reads its date texts and where it
// notes a text it cut. The loaders read dates through their set's DateTexts; a plain query row
// reads each one itself.
class LogRow
{
public:
    LogRow(const QSqlQuery &query, DateTexts *dates = nullptr, bool *cut = nullptr)
        : m_query(query)
        , m_dates(dates)
        , m_cut(cut)
    {
    }

    // A short value: a text or blob longer than a record keeps is cut
    // (BoundedColumns::shortValue), and the cut noted.
    QVariant value(int position) const;
    // ColumnValues::toDateTime of the value at `position`.
    QDateTime dateTime(int position) const;

private:
    const QSqlQuery &m_query;
    DateTexts *m_dates;
    bool *m_cut;
};

// Positions 1-5: the method in force for the run.
void readMethod(const LogRow &row, MethodModel *method);

// Positions 6-16: the electrode setup. The type (8) is set before the ISE type (11),
// which together decide the electrode index.
void readElectrodeSetup(const LogRow &row, ElectrodeSetupModel *electrode);

// Positions 17-29, and with withDates also 30-31 (created and updated): the calibration.
void readCalibration(const LogRow &row, CalibrationModel *calibration, bool withDates);

// Positions 32-39: the calibration cycle.
void readCalibrationCycle(const LogRow &row, CalibrationCycleModel *cycle);

// Positions 40-82 of a log row: the titrant setup. A titrantSetupTable row holds the same
// 43 columns from position 0. The technique (first + 10) resets the number of end points
// before that number (first + 11) is set.
void readTitrantSetup(const LogRow &row, TitrantSetupModel *titrant, int first = 40);

// Positions 83-93: the titration run.
void readTitration(const LogRow &row, TitrationModel *titration);

// The 43 titration setup columns from id to mupdatedAt, starting at position `first`
// (94 in titrationLogTable, 0 in titrationSetupTable), setters in column order.
void readTitrationSetupColumns(const LogRow &row, TitrationSetupModel *setup, int first);

// Positions 94-137 of titrationLogTable: the titration setup, setters in column order.
void readTitrationSetup(const LogRow &row, TitrationSetupModel *setup);

// Columns 1-15 of a titrationCycleTable row (cycleNo to lastRunTime) but the curve (12).
void readTitrationCycleHead(const LogRow &row, TitrationCycleModel *cycle);

// Columns 1-23 of a titrationCycleTable row: the head, the amounts, temperature, the
// running duration as text without its fraction and the end point values. The curve (12)
// and the image (21) are not kept: they are read from the row when used. The duration as a
// time of day is left to the caller.
void readTitrationCycle(const LogRow &row, TitrationCycleModel *cycle);

// The positions of a titrationCycleTable row that the cycle readers use (those of
// readTitrationCycle() and the running duration), for BoundedColumns::selectList(): the
// curve and the image are neither read nor walked past beyond them.
const QList<int> &titrationCyclePositions();
// The name of the column that the cycle statements add after the table's own, holding the
// row's rowid.
extern const QLatin1String storedRowColumn;

// The titrationCycleTable rows of one run ("SELECT * FROM titrationCycleTable where
// titrationId = :id ORDER BY cycleNo" with the rowid added as storedRowColumn, executed),
// each read with readTitrationCycle (date texts through `dates`, cuts noted in `cut`), given
// `logIndex` (the place of its entry in the kind's list) and its row in opening `set` of the
// history set, and passed with its row to `complete`, when given, for what the entry's kind
// adds. A failed query gives no cycles.
QList<TitrationCycleModel *> readTitrationCycles(
    QSqlQuery &rows, DateTexts &dates, bool *cut, int logIndex, quint64 set,
    const std::function<void(const LogRow &row, TitrationCycleModel *cycle)> &complete = nullptr);

// What the history file knows of the calibration a titration or standardisation ran with.
struct CalibrationFigures
{
    // logCreatedAt of the oldest calibrationLogTable row of the calibration; null without one.
    QDateTime date;
    // avgSlope of calibrationTable; 0 without a row.
    double avgSlope = 0.0;
    // Mean offset of the calibration's cycles, oldest first, leaving out the newest when
    // there are two or more; 0 without cycles.
    float offset = 0.0f;
};

// The figures of one calibration from the rows of its three look-ups, each executed and
// standing before its first row (a failed one yields no rows):
//   dates:   "SELECT logCreatedAt FROM calibrationLogTable WHERE calibration_Id =:id
//             order by datetime(logCreatedAt) DESC"
//   slopes:  "SELECT avgSlope FROM calibrationTable WHERE id =:ID"
//   offsets: "SELECT offset FROM calibrationCycleTable where calibrationID = :calId
//             order by datetime(mcreatedAt)"
CalibrationFigures calibrationFigures(QSqlQuery &dates, QSqlQuery &slopes, QSqlQuery &offsets, DateTexts &dateTexts);

// Gives a titration or standardisation entry the figures of its calibration (those of
// calibrationFigures() for its calibration id): the calibration date stored in the row gives
// way to the calibration log's.
template<typename RunLog>
void applyCalibrationFigures(RunLog *log, const CalibrationFigures &figures)
{
    log->calibrationModel()->setMcreatedAt(figures.date);
    log->setAvgSlope(figures.avgSlope);
    log->setOffset(figures.offset);
}

} // namespace LogRowMapper
