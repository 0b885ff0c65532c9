// Reading of log rows by column position, shared by the log loaders.
#include "logrowmapper.h"

#include "boundedcolumns.h"
#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "columnvalues.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "titrantsetupmodel.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

#include <QSqlRecord>

using namespace ColumnValues;

namespace LogRowMapper {

// Every value reaches the readers below through BoundedColumns::shortValue with this row's m_cut,
// so they all see it in the same bounded form.
QVariant LogRow::value(int position) const
{
    return BoundedColumns::shortValue(m_query.value(position), m_cut);
}

// With a DateTexts at hand the stored value is read through it; without one it falls back to
// toDateTime.
QDateTime LogRow::dateTime(int position) const
{
    const QVariant stored = value(position);
    return m_dates ? m_dates->read(stored) : toDateTime(stored);
}

// The method fields sit at positions 1 to 5 of the joined row; position 0 is not read.
void readMethod(const LogRow &row, MethodModel *method)
{
    method->setId(toInt(row.value(1)));
    method->setMethodName(toText(row.value(2)));
    // Position 3, the method's password, is shown nowhere and not kept.
    method->setMcreatedAt(row.dateTime(4));
    method->setMupdatedAt(row.dateTime(5));
}

// Electrode setup fields follow at positions 6 to 16, with its two stamps last.
void readElectrodeSetup(const LogRow &row, ElectrodeSetupModel *electrode)
{
    electrode->setId(toInt(row.value(6)));
    electrode->setElectrodeName(toText(row.value(7)));
    electrode->setElectrodeType(toText(row.value(8)));
    electrode->setBufferGroup(toText(row.value(9)));
    electrode->setResolution(toFloat(row.value(10)));
    electrode->setIseType(toText(row.value(11)));
    electrode->setSignificantDigits(toInt(row.value(12)));
    electrode->setDirectMeasureUnit(toText(row.value(13)));
    electrode->setMethodId(toInt(row.value(14)));
    electrode->setMcreatedAt(row.dateTime(15));
    electrode->setMupdatedAt(row.dateTime(16));
}

// Calibration fields take positions 17 to 31; with withDates false the two stamps at 30 and 31 are
// not read and keep what the model held.
void readCalibration(const LogRow &row, CalibrationModel *calibration, bool withDates)
{
    calibration->setId(toInt(row.value(17)));
    calibration->setElectrodeSetupId(toInt(row.value(18)));
    calibration->setElectrodeName(toText(row.value(19)));
    calibration->setElectrodeType(toText(row.value(20)));
    calibration->setBufferGroup(toText(row.value(21)));
    calibration->setResolution(toFloat(row.value(22)));
    calibration->setIseType(toText(row.value(23)));
    calibration->setSignificantDigits(toInt(row.value(24)));
    calibration->setDirectMeasureUnit(toText(row.value(25)));
    calibration->setMethodId(toInt(row.value(26)));
    calibration->setCalNo(toInt(row.value(27)));
    calibration->setSampleId(toText(row.value(28)));
    calibration->setStirSpeed(toInt(row.value(29)));
    if (withDates) {
        calibration->setMcreatedAt(row.dateTime(30));
        calibration->setMupdatedAt(row.dateTime(31));
    }
}

// Calibration cycle fields take positions 32 to 39.
void readCalibrationCycle(const LogRow &row, CalibrationCycleModel *cycle)
{
    cycle->setId(toInt(row.value(32)));
    cycle->setTimestamp(toText(row.value(33)));
    cycle->setVoltage(toFloat(row.value(34)));
    cycle->setVolume(toFloat(row.value(35)));
    cycle->setSlope(toFloat(row.value(36)));
    cycle->setCalValue(toFloat(row.value(37)));
    cycle->setMcreatedAt(row.dateTime(38));
    cycle->setMupdatedAt(row.dateTime(39));
}

// Reads 43 consecutive positions from first: for example, first 40 gives 40 to 82. The unit
// columns at first + 36 to first + 42 come after the two stamps at first + 34 and first + 35, so
// this order must follow the table's columns, not the grouping of the setters.
void readTitrantSetup(const LogRow &row, TitrantSetupModel *titrant, int first)
{
    titrant->setId(toInt(row.value(first)));
    titrant->setTitrantName(toText(row.value(first + 1)));
    titrant->setTitrantName_userDefined(toText(row.value(first + 2)));
    titrant->setTitrantID(toText(row.value(first + 3)));
    titrant->setConcInputMode(toText(row.value(first + 4)));
    titrant->setConcInputMode_manualEntry(toFloat(row.value(first + 5)));
    titrant->setConcInputMode_Unit(toText(row.value(first + 6)));
    titrant->setNominalConc(toFloat(row.value(first + 7)));
    titrant->setNominalConc_Unit(toText(row.value(first + 8)));
    titrant->setTiterRatio(toFloat(row.value(first + 9)));
    titrant->setStandTechnique(toText(row.value(first + 10)));
    titrant->setNoOfEndPoints(toInt(row.value(first + 11)));
    titrant->setEndPointsValues(toFloat(row.value(first + 12)));
    titrant->setEndPointsValueSecond(toFloat(row.value(first + 13)));
    titrant->setEndPoint_Unit(toText(row.value(first + 14)));
    titrant->setResultUnits(toText(row.value(first + 15)));
    titrant->setStandReactionRatio(toFloat(row.value(first + 16)));
    titrant->setStandardName(toText(row.value(first + 17)));
    titrant->setStandardName_userDefined(toText(row.value(first + 18)));
    titrant->setStandAmount(toText(row.value(first + 19)));
    titrant->setStandAmount_Value(toFloat(row.value(first + 20)));
    titrant->setStandAmount_Unit(toText(row.value(first + 21)));
    titrant->setStandMolecularWeight(toFloat(row.value(first + 22)));
    titrant->setStandardPurity(toFloat(row.value(first + 23)));
    titrant->setStandConcentration(toFloat(row.value(first + 24)));
    titrant->setPreDoseTitrantVolume(toFloat(row.value(first + 25)));
    titrant->setMaxTotalVolume(toFloat(row.value(first + 26)));
    titrant->setStandProcessControl(toText(row.value(first + 27)));
    titrant->setPreStirDuration(toFloat(row.value(first + 28)));
    titrant->setStirSpeed(toText(row.value(first + 29)));
    titrant->setTitrantConcentration(toText(row.value(first + 30)));
    titrant->setTitrantConcentrationValue(toFloat(row.value(first + 31)));
    titrant->setTitrantMolecularWeight(toFloat(row.value(first + 32)));
    titrant->setMethodId(toInt(row.value(first + 33)));
    titrant->setMcreatedAt(row.dateTime(first + 34));
    titrant->setMupdatedAt(row.dateTime(first + 35));
    titrant->setStandMolecularWeight_Unit(toText(row.value(first + 36)));
    titrant->setStandardPurity_Unit(toText(row.value(first + 37)));
    titrant->setStandConcentration_Unit(toText(row.value(first + 38)));
    titrant->setPreDoseTitrantVolume_Unit(toText(row.value(first + 39)));
    titrant->setMaxTotalVolume_Unit(toText(row.value(first + 40)));
    titrant->setPreStirDuration_Unit(toText(row.value(first + 41)));
    titrant->setTitrantMolecularWeight_Unit(toText(row.value(first + 42)));
}

// Titration fields take positions 83 to 93, directly before the setup block read by
// readTitrationSetup().
void readTitration(const LogRow &row, TitrationModel *titration)
{
    titration->setId(toInt(row.value(83)));
    titration->setTitrationType(toText(row.value(84)));
    titration->setTitrationDateTime(toText(row.value(85)));
    titration->setMethodName(toText(row.value(86)));
    titration->setTitrantName(toText(row.value(87)));
    titration->setTitrantPercentage(toFloat(row.value(88)));
    titration->setSensorName(toText(row.value(89)));
    titration->setCycleno(toInt(row.value(90)));
    titration->setMethodId(toInt(row.value(91)));
    titration->setMcreatedAt(row.dateTime(92));
    titration->setMupdatedAt(row.dateTime(93));
}

// Like readTitrantSetup(), this reads 43 consecutive positions from first, ending with the method
// id and two stamps.
void readTitrationSetupColumns(const LogRow &row, TitrationSetupModel *setup, int first)
{
    setup->setId(toInt(row.value(first)));
    setup->setTitrantName(toText(row.value(first + 1)));
    setup->setTitrationTechnique(toText(row.value(first + 2)));
    setup->setNoOfEndPoints(toInt(row.value(first + 3)));
    setup->setEndPointValues(toFloat(row.value(first + 4)));
    setup->setEndPointValues_Second(toFloat(row.value(first + 5)));
    setup->setEndPointValues_Third(toFloat(row.value(first + 6)));
    setup->setDisplayUnits(toText(row.value(first + 7)));
    setup->setTitrationType(toText(row.value(first + 8)));
    setup->setBlankRequired(toText(row.value(first + 9)));
    setup->setBlankRequiredValue(toFloat(row.value(first + 10)));
    setup->setResultUnits(toText(row.value(first + 11)));
    setup->setResultUnitsValue(toFloat(row.value(first + 12)));
    setup->setReactionRatio(toFloat(row.value(first + 13)));
    setup->setReagentAmount(toText(row.value(first + 14)));
    setup->setReagentAmountValue(toFloat(row.value(first + 15)));
    setup->setReagentMolecularWeight(toFloat(row.value(first + 16)));
    setup->setReagentPurity(toFloat(row.value(first + 17)));
    setup->setReagentWeight(toFloat(row.value(first + 18)));
    setup->setReagentVolume(toFloat(row.value(first + 19)));
    setup->setReagentConcentration(toFloat(row.value(first + 20)));
    setup->setSampleMolecularWeight(toFloat(row.value(first + 21)));
    setup->setSampleDensity(toFloat(row.value(first + 22)));
    setup->setPreDoseTitrantVolume(toFloat(row.value(first + 23)));
    setup->setMaxTotalTitrantVolume(toFloat(row.value(first + 24)));
    setup->setTitrationProcessControl(toText(row.value(first + 25)));
    setup->setPreStirDuration(toFloat(row.value(first + 26)));
    setup->setStirSpeed(toText(row.value(first + 27)));
    setup->setSampleID(toText(row.value(first + 28)));
    setup->setSampleIDValue(toText(row.value(first + 29)));
    setup->setSampleAmount(toText(row.value(first + 30)));
    setup->setSampleAmountValue(toFloat(row.value(first + 31)));
    setup->setReagentReactionRatio(toFloat(row.value(first + 32)));
    setup->setTitrantReactionRatio(toFloat(row.value(first + 33)));
    setup->setIseType(toText(row.value(first + 34)));
    setup->setTotalSolutionVolume(toFloat(row.value(first + 35)));
    setup->setMkaProcessControl(toText(row.value(first + 36)));
    setup->setMkaProcessControlConstant(toFloat(row.value(first + 37)));
    setup->setMkaProcessControlMeasurement(toFloat(row.value(first + 38)));
    setup->setMkaProcessControlPrecision(toFloat(row.value(first + 39)));
    setup->setMethodId(toInt(row.value(first + 40)));
    setup->setMcreatedAt(row.dateTime(first + 41));
    setup->setMupdatedAt(row.dateTime(first + 42));
}

// With first 94 the shared block covers 94 to 136, and position 137 is the one column this layout
// adds after it.
void readTitrationSetup(const LogRow &row, TitrationSetupModel *setup)
{
    readTitrationSetupColumns(row, setup, 94);
    setup->setBlankConcentration(toFloat(row.value(137)));
}

// Reads a cycle row on its own layout, where positions start again at 1; positions 0 and 12 are
// not read.
void readTitrationCycleHead(const LogRow &row, TitrationCycleModel *cycle)
{
    cycle->setCycleNo(toInt(row.value(1)));
    cycle->setSampleId(toText(row.value(2)));
    cycle->setCalCon(toFloat(row.value(3)));
    cycle->setCalCon2(toFloat(row.value(4)));
    cycle->setCalCon3(toFloat(row.value(5)));
    cycle->setVeqp(toFloat(row.value(6)));
    cycle->setVeqp2(toFloat(row.value(7)));
    cycle->setVeqp3(toFloat(row.value(8)));
    cycle->setInitialpH(toText(row.value(9)));
    cycle->setInclInAvg(toInt(row.value(10)));
    cycle->setTitrationId(toInt(row.value(11)));
    cycle->setMcreatedAt(row.dateTime(13));
    cycle->setMupdatedAt(row.dateTime(14));
    cycle->setLastRunTime(toText(row.value(15)));
}

// Adds positions 16 to 20, 22 and 23; 21 is skipped, and 20 is turned to text by durationText().
void readTitrationCycle(const LogRow &row, TitrationCycleModel *cycle)
{
    readTitrationCycleHead(row, cycle);
    cycle->setSampleAmountValue(toFloat(row.value(16)));
    cycle->setReagentAmountValue(toFloat(row.value(17)));
    cycle->setStandAmountValue(toFloat(row.value(18)));
    cycle->setTemperature(toFloat(row.value(19)));
    cycle->setRunningDurationinString(durationText(row.value(20)));
    cycle->setEpValue1(toFloat(row.value(22)));
    cycle->setEpValue2(toFloat(row.value(23)));
}

// The positions the two cycle readers above read, in order: 1 to 11, 13 to 20, 22 and 23. A change
// to either reader needs the same change here. The list is built once, on the first call.
const QList<int> &titrationCyclePositions()
{
    static const QList<int> positions = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23};
    return positions;
}

// Name of the optional column that carries a cycle's stored row number.
const QLatin1String storedRowColumn("zz_row");

// Reads from the query's current position to its end; an empty result gives an empty list. The
// cycles have no parent, so the caller owns them.
QList<TitrationCycleModel *> readTitrationCycles(
    QSqlQuery &rows, DateTexts &dates, bool *cut, int logIndex, quint64 set,
    const std::function<void(const LogRow &row, TitrationCycleModel *cycle)> &complete)
{
    QList<TitrationCycleModel *> cycles;
    // One LogRow serves every row, since it reads whatever row the query stands on.
    const LogRow row(rows, &dates, cut);
    // Looked up once; -1 when the query has no such column, and then no cycle gets a stored row.
    const int rowId = rows.record().indexOf(storedRowColumn);
    while (rows.next()) {
        auto *cycle = new TitrationCycleModel;
        readTitrationCycle(row, cycle);
        if (rowId >= 0)
            cycle->setStoredRow(set, rows.value(rowId).toLongLong());
        // Every cycle of one call gets the same logIndex.
        cycle->setLogIndex(logIndex);
        // The optional step runs last, so it can overwrite any field read above.
        if (complete)
            complete(row, cycle);
        cycles.append(cycle);
    }
    return cycles;
}

CalibrationFigures calibrationFigures(QSqlQuery &dates, QSqlQuery &slopes, QSqlQuery &offsets, DateTexts &dateTexts)
{
    // Fields with no row to set them keep the defaults of CalibrationFigures.
    CalibrationFigures figures;

    // Newest first, so the oldest entry of the calibration is kept last.
    while (dates.next())
        figures.date = dateTexts.read(dates.value(0));

    // Only the last row's slope is kept.
    while (slopes.next())
        figures.avgSlope = toDouble(slopes.value(0));

    QList<float> values;
    // All offsets are kept in row order, since the mean can leave out the last one only once it is
    // known.
    while (offsets.next())
        values.append(toFloat(offsets.value(0)));
    // With no offsets the figure keeps its default; a single offset is used as it is.
    if (values.size() == 1) {
        figures.offset = values.first();
    } else if (values.size() > 1) {
        // The newest cycle is left out of the mean.
        float sum = 0.0f;
        for (int i = 0; i < values.size() - 1; ++i)
            sum += values.at(i);
        // For example, offsets 2, 4 and 9 give (2 + 4) / 2 = 3; the last value read is left out.
        figures.offset = sum / static_cast<float>(values.size() - 1);
    }
    return figures;
}

} // namespace LogRowMapper
