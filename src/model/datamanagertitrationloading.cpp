// Titration and MKA log loading: one titrationLogTable row per tick into a TitrationLogModel
// with its cycles; titration entries also get the figures of their calibration.
#include "datamanager.h"

#include "calibrationmodel.h"
#include "columnvalues.h"
#include "logrowmapper.h"
#include "titrationmodel.h"

using namespace ColumnValues;

namespace {

// Both kinds share the row layout of titrationLogTable; columns 30, 31, 142 and 143 are not read.
void readTitrationLogRow(const QSqlQuery &row, TitrationLogModel *log)
{
    log->setId(toInt(row.value(0)));
    LogRowMapper::readMethod(row, log->methodModel());
    LogRowMapper::readElectrodeSetup(row, log->electrodeSetupModel());
    LogRowMapper::readCalibration(row, log->calibrationModel(), false);
    LogRowMapper::readCalibrationCycle(row, log->calibrationCycleModel());
    LogRowMapper::readTitrantSetup(row, log->titrantSetupModel());
    LogRowMapper::readTitration(row, log->titrationModel());
    LogRowMapper::readTitrationSetup(row, log->titrationSetupModel());
    log->setAvgConc(toText(row.value(138)));
    log->setRsd(toText(row.value(139)));
    log->setCreatedAt(toDateTime(row.value(140)));
    log->setUpdatedAt(toDateTime(row.value(141)));
}

} // namespace

TitrationLogModel *DataManager::buildTitrationLog()
{
    auto *log = new TitrationLogModel;
    readTitrationLogRow(titrationquery, log);
    log->setTemperature(tempInput);
    log->setTemp_unit(tempFormatIndex);
    LogRowMapper::applyCalibrationFigures(log);

    ++logItemCount;

    // Titration cycles also carry the run's electrode type and their duration as a time of day.
    const QString electrodeType = toText(titrationquery.value(8));
    m_titrationcyclelists = LogRowMapper::readTitrationCycles(
        log->titrationModel()->id(), logItemCount - 1,
        [&electrodeType](const QSqlQuery &row, TitrationCycleModel *cycle) {
            cycle->setRunningDuration(toTime(row.value(20)));
            cycle->setElectrodeType(electrodeType);
        });
    log->setTitrationcycles(m_titrationcyclelists);
    return log;
}

TitrationLogModel *DataManager::buildMkaLog()
{
    m_mkacyclelist.clear();
    auto *log = new TitrationLogModel;
    readTitrationLogRow(mkaquery, log);
    log->setTemperature(tempInput);
    log->setTemp_unit(tempFormatIndex);

    ++mkaLogItemCount;

    QSqlQuery cycles;
    cycles.prepare(QStringLiteral("SELECT * FROM mkaTitrationCycleTable where titrationId = :id ORDER BY cycleNo"));
    cycles.bindValue(QStringLiteral(":id"), log->titrationModel()->id());
    cycles.exec();
    while (cycles.next()) {
        auto *cycle = new MKATitrationCycleModel;
        cycle->setCycleno(toInt(cycles.value(1)));
        cycle->setTitrationID(toInt(cycles.value(2)));
        cycle->setAvgCalconc(toFloat(cycles.value(3)));
        cycle->setAvgVolume(toFloat(cycles.value(4)));
        cycle->setSampleAmountValue(toFloat(cycles.value(5)));
        cycle->setTemperature(toFloat(cycles.value(6)));
        cycle->setRunningDuration(toTime(cycles.value(7)));
        cycle->setAvgmVvalue(toFloat(cycles.value(8)));
        cycle->setAvgPrecision(toFloat(cycles.value(9)));
        cycle->setSpikeRecovery(toFloat(cycles.value(10)));
        cycle->setSlope(toFloat(cycles.value(11)));
        cycle->setMcreatedAt(toDateTime(cycles.value(12)));
        cycle->setMupdatedAt(toDateTime(cycles.value(13)));
        cycle->setLastRunTime(toText(cycles.value(14)));
        cycle->setInclAvg(toInt(cycles.value(15)));
        cycle->setElectrodeType(QStringLiteral("ISE-MKA"));
        cycle->setIsSelected(false);
        cycle->setLogIndex(mkaLogItemCount - 1);
        cycle->setRunningDurationString(durationText(cycles.value(7)));
        m_mkacyclelist.append(cycle);
    }
    log->setMkacycles(m_mkacyclelist);
    return log;
}
