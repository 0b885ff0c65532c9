// Standardisation log loading: one standardisationLogTable row per tick into a
// StandardisationLogModel with the figures of its calibration and its titration cycles.
#include "datamanager.h"

#include "calibrationmodel.h"
#include "columnvalues.h"
#include "displayrecords.h"
#include "logrowmapper.h"
#include "titrationmodel.h"

using namespace ColumnValues;

namespace {

using LogRowMapper::LogRow;

// Positions 0-97; the last column (isitemSelected) is not read.
void readStandardisationLogRow(const LogRow &row, StandardisationLogModel *log)
{
    // Column 0 is the log id; each mapper call that follows reads its own block of the same row.
    log->setId(toInt(row.value(0)));
    LogRowMapper::readMethod(row, log->methodModel());
    LogRowMapper::readElectrodeSetup(row, log->electrodeSetupModel());
    // True here and false for titration logs selects the calibration reading used by
    // standardisation rows.
    LogRowMapper::readCalibration(row, log->calibrationModel(), true);
    LogRowMapper::readCalibrationCycle(row, log->calibrationCycleModel());
    LogRowMapper::readTitrantSetup(row, log->titrantSetupModel());
    LogRowMapper::readTitration(row, log->titrationModel());
    // Columns 94–97 follow the mapped blocks: the average concentration and RSD as text, then the
    // two timestamps.
    log->setAvgConc(toText(row.value(94)));
    log->setRSD(toText(row.value(95)));
    log->setCreatedAt(row.dateTime(96));
    log->setUpdatedAt(row.dateTime(97));
}

} // namespace

StandardisationLogModel *DataManager::buildStandardisationLog(const QSqlQuery &query, int logIndex)
{
    SetReads &set = setReads();
    // Held until return, so every read below, the cycle rows included, happens while this scope is
    // active.
    const DisplayRecords::Scope display(set.displayValues());
    const LogRow row(query, &set.dateTexts(), set.textCut());
    auto *log = new StandardisationLogModel;
    readStandardisationLogRow(row, log);
    // The temperature and its unit come from the manager's current settings, not from the row.
    log->setTemperature(tempInput);
    log->setTemp_unit(tempFormatIndex);
    // Looked up by the calibration id that readStandardisationLogRow just filled in, so that read
    // must come first.
    LogRowMapper::applyCalibrationFigures(log, set.calibrationFigures(log->calibrationModel()->id()));
    // Cycles are read from the titration id's cycle query and tagged with logIndex so a cycle can
    // be traced to its log.
    log->setTitrationcycles(
        LogRowMapper::readTitrationCycles(set.titrationCycles(log->titrationModel()->id()), set.dateTexts(),
                                          set.textCut(), logIndex, m_opening));
    return log;
}
