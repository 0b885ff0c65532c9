// Titration and MKA log loading: one titrationLogTable row per tick into a TitrationLogModel
// with its cycles; titration entries also get the figures of their calibration.
#include "datamanager.h"

#include "calibrationmodel.h"
#include "columnvalues.h"
#include "displayrecords.h"
#include "logrowmapper.h"
#include "titrationmodel.h"

using namespace ColumnValues;

namespace {

using LogRowMapper::LogRow;

// Both kinds share the row layout of titrationLogTable; columns 30, 31, 142 and 143 are not read.
void readTitrationLogRow(const LogRow &row, TitrationLogModel *log)
{
    // Column 0 is the id; the eight mapper calls fill the log's sub-models from their own column
    // blocks.
    log->setId(toInt(row.value(0)));
    LogRowMapper::readMethod(row, log->methodModel());
    LogRowMapper::readElectrodeSetup(row, log->electrodeSetupModel());
    // False selects the titration form of the calibration read, unlike the standardisation
    // loader's true.
    LogRowMapper::readCalibration(row, log->calibrationModel(), false);
    LogRowMapper::readCalibrationCycle(row, log->calibrationCycleModel());
    LogRowMapper::readTitrantSetup(row, log->titrantSetupModel());
    LogRowMapper::readTitration(row, log->titrationModel());
    LogRowMapper::readTitrationSetup(row, log->titrationSetupModel());
    // Columns 138–141 hold the average concentration and RSD as text, then the created and updated
    // timestamps.
    log->setAvgConc(toText(row.value(138)));
    log->setRsd(toText(row.value(139)));
    log->setCreatedAt(row.dateTime(140));
    log->setUpdatedAt(row.dateTime(141));
}

} // namespace

TitrationLogModel *DataManager::buildTitrationLog(const QSqlQuery &query, int logIndex)
{
    SetReads &set = setReads();
    // Kept alive until return, so the log row and every cycle row are read inside this display
    // scope.
    const DisplayRecords::Scope display(set.displayValues());
    const LogRow row(query, &set.dateTexts(), set.textCut());
    auto *log = new TitrationLogModel;
    readTitrationLogRow(row, log);
    // The temperature and unit are copied from the manager's current settings rather than read
    // from the row.
    log->setTemperature(tempInput);
    log->setTemp_unit(tempFormatIndex);
    // The lookup needs the calibration id read above, which fixes the order of these calls.
    LogRowMapper::applyCalibrationFigures(log, set.calibrationFigures(log->calibrationModel()->id()));

    // Titration cycles also carry the run's electrode type and their duration as a time of day.
    const QString electrodeType = toText(row.value(8));
    // The callback runs for each cycle row inside readTitrationCycles; electrodeType is captured
    // by reference, so the callback must not be kept beyond this call.
    log->setTitrationcycles(LogRowMapper::readTitrationCycles(
        set.titrationCycles(log->titrationModel()->id()), set.dateTexts(), set.textCut(), logIndex, m_opening,
        [&electrodeType](const LogRow &cycleRow, TitrationCycleModel *cycle) {
            // Cycle column 20 becomes the duration as a time of day.
            cycle->setRunningDuration(toTime(cycleRow.value(20)));
            cycle->setElectrodeType(electrodeType);
        }));
    return log;
}

// MKA logs read the same row layout but apply no calibration figures, and their cycles come from a
// separate query.
TitrationLogModel *DataManager::buildMkaLog(const QSqlQuery &query, int logIndex)
{
    SetReads &set = setReads();
    const DisplayRecords::Scope display(set.displayValues());
    const LogRow row(query, &set.dateTexts(), set.textCut());
    auto *log = new TitrationLogModel;
    readTitrationLogRow(row, log);
    log->setTemperature(tempInput);
    log->setTemp_unit(tempFormatIndex);

    QList<MKATitrationCycleModel *> cycleList;
    // cycles reads from cycleRows, so each next() below moves both to the following cycle row;
    // with no rows the log gets an empty cycle list.
    QSqlQuery &cycleRows = set.mkaCycles(log->titrationModel()->id());
    const LogRow cycles(cycleRows, &set.dateTexts(), set.textCut());
    while (cycleRows.next()) {
        auto *cycle = new MKATitrationCycleModel;
        // Cycle columns 1–15 are read in order; column 0 is not used.
        cycle->setCycleno(toInt(cycles.value(1)));
        cycle->setTitrationID(toInt(cycles.value(2)));
        cycle->setAvgCalconc(toFloat(cycles.value(3)));
        cycle->setAvgVolume(toFloat(cycles.value(4)));
        cycle->setSampleAmountValue(toFloat(cycles.value(5)));
        cycle->setTemperature(toFloat(cycles.value(6)));
        // Column 7 is read twice: here as a time, and again as display text for
        // setRunningDurationString.
        cycle->setRunningDuration(toTime(cycles.value(7)));
        cycle->setAvgmVvalue(toFloat(cycles.value(8)));
        cycle->setAvgPrecision(toFloat(cycles.value(9)));
        cycle->setSpikeRecovery(toFloat(cycles.value(10)));
        cycle->setSlope(toFloat(cycles.value(11)));
        cycle->setMcreatedAt(cycles.dateTime(12));
        cycle->setMupdatedAt(cycles.dateTime(13));
        cycle->setLastRunTime(toText(cycles.value(14)));
        cycle->setInclAvg(toInt(cycles.value(15)));
        // The electrode type is fixed for every MKA cycle rather than taken from column 8 of the
        // log row.
        cycle->setElectrodeType(QStringLiteral("ISE-MKA"));
        // Every cycle starts unselected and carries logIndex, so a selection can be traced back to
        // this log.
        cycle->setIsSelected(false);
        cycle->setLogIndex(logIndex);
        cycle->setRunningDurationString(durationText(cycles.value(7)));
        cycleList.append(cycle);
    }
    // The log takes the cycle list, including when it is empty.
    log->setMkacycles(cycleList);
    return log;
}
