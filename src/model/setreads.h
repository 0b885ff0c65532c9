// What the loaders of the data service read from an opened history set beyond the log rows
// themselves, read once per set instead of once per loaded row: the start values of the
// records built for display, the cycles, MKA cycles and calibration points of each entry
// (through keyed reads, KeyedRows), the figures of each calibration, the measurement settings
// and the setup rows of each method. One object serves one opened set; it holds queries on
// the default connection and is dropped before that connection is pointed elsewhere.
#pragma once

#include "displayrecords.h"
#include "keyedrows.h"
#include "logrowmapper.h"

#include <QHash>
#include <QList>
#include <QSqlRecord>

class SetReads
{
public:
    SetReads();
    SetReads(const SetReads &) = delete;
    SetReads &operator=(const SetReads &) = delete;

    // Read on first use.
    const DisplayRecords::SetValues &displayValues();

    // Rows of the keyed statements the loaders run per entry, each executed and standing
    // before its first row.
    // "SELECT * FROM titrationCycleTable where titrationId = :id ORDER BY cycleNo"
    QSqlQuery &titrationCycles(int titrationId);
    // "SELECT * FROM mkaTitrationCycleTable where titrationId = :id ORDER BY cycleNo"
    QSqlQuery &mkaCycles(int titrationId);
    // "SELECT * FROM calibrationCycleTable where calibrationID = :id ORDER BY cycleNo"
    QSqlQuery &calibrationPoints(int calibrationId);
    // "SELECT * FROM <setup table> where methodId = :id order by datetime(mcreatedAt) DESC"
    QSqlQuery &electrodeSetups(int methodId);
    QSqlQuery &titrationSetups(int methodId);
    QSqlQuery &titrantSetups(int methodId);

    // LogRowMapper::calibrationFigures(), once per calibration id.
    const LogRowMapper::CalibrationFigures &calibrationFigures(int calibrationId);

    // The rows of "SELECT iseType,bufferGroup,resolution FROM measurementtable where
    // methodId = :methodId", once per method id.
    const QList<QSqlRecord> &measurementSettings(int methodId);

private:
    bool m_displayValuesRead = false;
    DisplayRecords::SetValues m_displayValues;
    KeyedRows m_titrationCycles;
    KeyedRows m_mkaCycles;
    KeyedRows m_calibrationPoints;
    KeyedRows m_electrodeSetups;
    KeyedRows m_titrationSetups;
    KeyedRows m_titrantSetups;
    QHash<int, LogRowMapper::CalibrationFigures> m_calibrationFigures;
    QHash<int, QList<QSqlRecord>> m_measurementSettings;
};
