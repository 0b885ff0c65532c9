// What the loaders of the data service read from an opened history set beyond the log rows
// themselves, read once per set instead of once per loaded row: the start values of the
// records built for display, the cycles, MKA cycles and calibration points of each entry and
// the calibration log rows and cycles behind the figures of each calibration (through keyed
// reads, KeyedRows), the measurement settings and the setup rows of each method, and the
// set's date texts (DateTexts). One object serves one opened set; it holds queries on the
// default connection and is dropped before that connection is pointed elsewhere.
#pragma once

#include "datetexts.h"
#include "displayrecords.h"
#include "keyedrows.h"
#include "logrowmapper.h"

#include <QDeadlineTimer>
#include <QHash>
#include <QList>
#include <QSqlQuery>
#include <QSqlRecord>

#include <initializer_list>

class SetReads
{
public:
    SetReads();
    SetReads(const SetReads &) = delete;
    SetReads &operator=(const SetReads &) = delete;

    // Read on first use, or over the first ticks of a kind by prepareDisplayValues().
    const DisplayRecords::SetValues &displayValues();
    // Goes on with the reads of displayValues() until the deadline; true once they are made.
    // The newest calibration is found through a light pass over calibrationTable (TablePass)
    // and read alone, instead of sorting the table's whole rows in one statement.
    bool prepareDisplayValues(const QDeadlineTimer &deadline);

    // Where the loaders' rows note a text cut to what a record keeps (LogRowMapper::LogRow).
    bool *textCut() { return &m_textCut; }
    // Whether the set has not been read as it is: a text was cut, or a read of a table the
    // file has failed (its statement or one of its rows). Called after each loaded row.
    bool takeNotice();

    // Go on with the keyed passes that the entries of a kind read, until the deadline; true
    // once they are all made (the reads below make what is left at their first use).
    // Titration and standardisation entries: their cycles and their calibrations' figures.
    bool prepareRunReads(const QDeadlineTimer &deadline);
    bool prepareMkaReads(const QDeadlineTimer &deadline);
    bool prepareCalibrationReads(const QDeadlineTimer &deadline);
    bool prepareMethodReads(const QDeadlineTimer &deadline);

    // Rows of the keyed statements the loaders run per entry, each executed and standing
    // before its first row, their values as the loaders keep them (BoundedColumns).
    // "SELECT * FROM titrationCycleTable where titrationId = :id ORDER BY cycleNo", only the
    // positions the cycle readers use (LogRowMapper::titrationCyclePositions) and the rowid
    // added (LogRowMapper::storedRowColumn)
    QSqlQuery &titrationCycles(int titrationId);
    // "SELECT * FROM mkaTitrationCycleTable where titrationId = :id ORDER BY cycleNo"
    QSqlQuery &mkaCycles(int titrationId);
    // "SELECT * FROM calibrationCycleTable where calibrationID = :id ORDER BY cycleNo"
    QSqlQuery &calibrationPoints(int calibrationId);
    // "SELECT * FROM <setup table> where methodId = :id order by datetime(mcreatedAt) DESC"
    QSqlQuery &electrodeSetups(int methodId);
    QSqlQuery &titrationSetups(int methodId);
    QSqlQuery &titrantSetups(int methodId);

    // "SELECT avgSlope FROM calibrationTable WHERE id =:ID", a look-up by the table's key.
    QSqlQuery &calibrationSlopes(int calibrationId);

    // LogRowMapper::calibrationFigures() of the calibration's look-ups, once per calibration
    // id; the calibration log and cycle rows come through keyed reads.
    const LogRowMapper::CalibrationFigures &calibrationFigures(int calibrationId);

    // The reader of the set's date texts.
    DateTexts &dateTexts() { return m_dateTexts; }

    // The rows of "SELECT iseType,bufferGroup,resolution FROM measurementtable where
    // methodId = :methodId", once per method id.
    const QList<QSqlRecord> &measurementSettings(int methodId);

private:
    static bool prepare(std::initializer_list<KeyedRows *> reads, const QDeadlineTimer &deadline);

    bool m_displayValuesRead = false;
    bool m_textCut = false;
    bool m_failed = false;
    DisplayRecords::SetValues m_displayValues;
    KeyedRows m_titrationCycles;
    KeyedRows m_mkaCycles;
    KeyedRows m_calibrationPoints;
    KeyedRows m_electrodeSetups;
    KeyedRows m_titrationSetups;
    KeyedRows m_titrantSetups;
    KeyedRows m_calibrationDates;
    KeyedRows m_calibrationOffsets;
    TablePass m_calibrationOrder;
    QSqlQuery m_calibrationSlopes;
    bool m_calibrationSlopesPrepared = false;
    QHash<int, LogRowMapper::CalibrationFigures> m_calibrationFigures;
    DateTexts m_dateTexts;
    QHash<int, QList<QSqlRecord>> m_measurementSettings;
};
