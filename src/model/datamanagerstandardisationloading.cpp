// Standardisation log loading: one standardisationLogTable row per tick into a
// StandardisationLogModel with the figures of its calibration and its titration cycles.
#include "datamanager.h"

#include "calibrationmodel.h"
#include "columnvalues.h"
#include "logrowmapper.h"
#include "titrationmodel.h"

using namespace ColumnValues;

namespace {

// Positions 0-97; the last column (isitemSelected) is not read.
void readStandardisationLogRow(const QSqlQuery &row, StandardisationLogModel *log)
{
    log->setId(toInt(row.value(0)));
    LogRowMapper::readMethod(row, log->methodModel());
    LogRowMapper::readElectrodeSetup(row, log->electrodeSetupModel());
    LogRowMapper::readCalibration(row, log->calibrationModel(), true);
    LogRowMapper::readCalibrationCycle(row, log->calibrationCycleModel());
    LogRowMapper::readTitrantSetup(row, log->titrantSetupModel());
    LogRowMapper::readTitration(row, log->titrationModel());
    log->setAvgConc(toText(row.value(94)));
    log->setRSD(toText(row.value(95)));
    log->setCreatedAt(toDateTime(row.value(96)));
    log->setUpdatedAt(toDateTime(row.value(97)));
}

} // namespace

StandardisationLogModel *DataManager::buildStandardisationLog()
{
    m_titrationcyclelists.clear();
    auto *log = new StandardisationLogModel;
    readStandardisationLogRow(standquery, log);
    log->setTemperature(tempInput);
    log->setTemp_unit(tempFormatIndex);

    // The calibration date stored in the row gives way to the calibration log's.
    const LogRowMapper::CalibrationFigures figures =
        LogRowMapper::calibrationFigures(log->calibrationModel()->id());
    log->calibrationModel()->setMcreatedAt(figures.date);
    log->setAvgSlope(figures.avgSlope);
    log->setOffset(figures.offset);

    ++standLogItemCount;

    QSqlQuery cycles;
    cycles.prepare(QStringLiteral("SELECT * FROM titrationCycleTable where titrationId = :id ORDER BY cycleNo"));
    cycles.bindValue(QStringLiteral(":id"), log->titrationModel()->id());
    cycles.exec();
    while (cycles.next()) {
        auto *cycle = new TitrationCycleModel;
        LogRowMapper::readTitrationCycle(cycles, cycle);
        cycle->setLogIndex(standLogItemCount - 1);
        cycle->setIsSelected(false);
        m_titrationcyclelists.append(cycle);
    }
    log->setTitrationcycles(m_titrationcyclelists);
    return log;
}
