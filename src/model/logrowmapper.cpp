// Reading of log rows by column position, shared by the log loaders.
#include "logrowmapper.h"

#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "columnvalues.h"
#include "electrodesetupmodel.h"
#include "methodmodel.h"
#include "titrantsetupmodel.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

using namespace ColumnValues;

namespace LogRowMapper {

void readMethod(const QSqlQuery &row, MethodModel *method)
{
    method->setId(toInt(row.value(1)));
    method->setMethodName(toText(row.value(2)));
    method->setMethodPassword(toText(row.value(3)));
    method->setMcreatedAt(toDateTime(row.value(4)));
    method->setMupdatedAt(toDateTime(row.value(5)));
}

void readElectrodeSetup(const QSqlQuery &row, ElectrodeSetupModel *electrode)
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
    electrode->setMcreatedAt(toDateTime(row.value(15)));
    electrode->setMupdatedAt(toDateTime(row.value(16)));
}

void readCalibration(const QSqlQuery &row, CalibrationModel *calibration, bool withDates)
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
        calibration->setMcreatedAt(toDateTime(row.value(30)));
        calibration->setMupdatedAt(toDateTime(row.value(31)));
    }
}

void readCalibrationCycle(const QSqlQuery &row, CalibrationCycleModel *cycle)
{
    cycle->setId(toInt(row.value(32)));
    cycle->setTimestamp(toText(row.value(33)));
    cycle->setVoltage(toFloat(row.value(34)));
    cycle->setVolume(toFloat(row.value(35)));
    cycle->setSlope(toFloat(row.value(36)));
    cycle->setCalValue(toFloat(row.value(37)));
    cycle->setMcreatedAt(toDateTime(row.value(38)));
    cycle->setMupdatedAt(toDateTime(row.value(39)));
}

void readTitrantSetup(const QSqlQuery &row, TitrantSetupModel *titrant)
{
    titrant->setId(toInt(row.value(40)));
    titrant->setTitrantName(toText(row.value(41)));
    titrant->setTitrantName_userDefined(toText(row.value(42)));
    titrant->setTitrantID(toText(row.value(43)));
    titrant->setConcInputMode(toText(row.value(44)));
    titrant->setConcInputMode_manualEntry(toFloat(row.value(45)));
    titrant->setConcInputMode_Unit(toText(row.value(46)));
    titrant->setNominalConc(toFloat(row.value(47)));
    titrant->setNominalConc_Unit(toText(row.value(48)));
    titrant->setTiterRatio(toFloat(row.value(49)));
    titrant->setStandTechnique(toText(row.value(50)));
    titrant->setNoOfEndPoints(toInt(row.value(51)));
    titrant->setEndPointsValues(toFloat(row.value(52)));
    titrant->setEndPointsValueSecond(toFloat(row.value(53)));
    titrant->setEndPoint_Unit(toText(row.value(54)));
    titrant->setResultUnits(toText(row.value(55)));
    titrant->setStandReactionRatio(toFloat(row.value(56)));
    titrant->setStandardName(toText(row.value(57)));
    titrant->setStandardName_userDefined(toText(row.value(58)));
    titrant->setStandAmount(toText(row.value(59)));
    titrant->setStandAmount_Value(toFloat(row.value(60)));
    titrant->setStandAmount_Unit(toText(row.value(61)));
    titrant->setStandMolecularWeight(toFloat(row.value(62)));
    titrant->setStandardPurity(toFloat(row.value(63)));
    titrant->setStandConcentration(toFloat(row.value(64)));
    titrant->setPreDoseTitrantVolume(toFloat(row.value(65)));
    titrant->setMaxTotalVolume(toFloat(row.value(66)));
    titrant->setStandProcessControl(toText(row.value(67)));
    titrant->setPreStirDuration(toFloat(row.value(68)));
    titrant->setStirSpeed(toText(row.value(69)));
    titrant->setTitrantConcentration(toText(row.value(70)));
    titrant->setTitrantConcentrationValue(toFloat(row.value(71)));
    titrant->setTitrantMolecularWeight(toFloat(row.value(72)));
    titrant->setMethodId(toInt(row.value(73)));
    titrant->setMcreatedAt(toDateTime(row.value(74)));
    titrant->setMupdatedAt(toDateTime(row.value(75)));
    titrant->setStandMolecularWeight_Unit(toText(row.value(76)));
    titrant->setStandardPurity_Unit(toText(row.value(77)));
    titrant->setStandConcentration_Unit(toText(row.value(78)));
    titrant->setPreDoseTitrantVolume_Unit(toText(row.value(79)));
    titrant->setMaxTotalVolume_Unit(toText(row.value(80)));
    titrant->setPreStirDuration_Unit(toText(row.value(81)));
    titrant->setTitrantMolecularWeight_Unit(toText(row.value(82)));
}

void readTitration(const QSqlQuery &row, TitrationModel *titration)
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
    titration->setMcreatedAt(toDateTime(row.value(92)));
    titration->setMupdatedAt(toDateTime(row.value(93)));
}

void readTitrationSetup(const QSqlQuery &row, TitrationSetupModel *setup)
{
    setup->setId(toInt(row.value(94)));
    setup->setTitrantName(toText(row.value(95)));
    setup->setTitrationTechnique(toText(row.value(96)));
    setup->setNoOfEndPoints(toInt(row.value(97)));
    setup->setEndPointValues(toFloat(row.value(98)));
    setup->setEndPointValues_Second(toFloat(row.value(99)));
    setup->setEndPointValues_Third(toFloat(row.value(100)));
    setup->setDisplayUnits(toText(row.value(101)));
    setup->setTitrationType(toText(row.value(102)));
    setup->setBlankRequired(toText(row.value(103)));
    setup->setBlankRequiredValue(toFloat(row.value(104)));
    setup->setResultUnits(toText(row.value(105)));
    setup->setResultUnitsValue(toFloat(row.value(106)));
    setup->setReactionRatio(toFloat(row.value(107)));
    setup->setReagentAmount(toText(row.value(108)));
    setup->setReagentAmountValue(toFloat(row.value(109)));
    setup->setReagentMolecularWeight(toFloat(row.value(110)));
    setup->setReagentPurity(toFloat(row.value(111)));
    setup->setReagentWeight(toFloat(row.value(112)));
    setup->setReagentVolume(toFloat(row.value(113)));
    setup->setReagentConcentration(toFloat(row.value(114)));
    setup->setSampleMolecularWeight(toFloat(row.value(115)));
    setup->setSampleDensity(toFloat(row.value(116)));
    setup->setPreDoseTitrantVolume(toFloat(row.value(117)));
    setup->setMaxTotalTitrantVolume(toFloat(row.value(118)));
    setup->setTitrationProcessControl(toText(row.value(119)));
    setup->setPreStirDuration(toFloat(row.value(120)));
    setup->setStirSpeed(toText(row.value(121)));
    setup->setSampleID(toText(row.value(122)));
    setup->setSampleIDValue(toText(row.value(123)));
    setup->setSampleAmount(toText(row.value(124)));
    setup->setSampleAmountValue(toFloat(row.value(125)));
    setup->setReagentReactionRatio(toFloat(row.value(126)));
    setup->setTitrantReactionRatio(toFloat(row.value(127)));
    setup->setIseType(toText(row.value(128)));
    setup->setTotalSolutionVolume(toFloat(row.value(129)));
    setup->setMkaProcessControl(toText(row.value(130)));
    setup->setMkaProcessControlConstant(toFloat(row.value(131)));
    setup->setMkaProcessControlMeasurement(toFloat(row.value(132)));
    setup->setMkaProcessControlPrecision(toFloat(row.value(133)));
    setup->setMethodId(toInt(row.value(134)));
    setup->setMcreatedAt(toDateTime(row.value(135)));
    setup->setMupdatedAt(toDateTime(row.value(136)));
    setup->setBlankConcentration(toFloat(row.value(137)));
}

void readTitrationCycleHead(const QSqlQuery &row, TitrationCycleModel *cycle)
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
    cycle->setGraphPoints(toText(row.value(12)));
    cycle->setMcreatedAt(toDateTime(row.value(13)));
    cycle->setMupdatedAt(toDateTime(row.value(14)));
    cycle->setLastRunTime(toText(row.value(15)));
}

CalibrationFigures calibrationFigures(int calibrationId)
{
    CalibrationFigures figures;

    // Newest first, so the oldest entry of the calibration is kept last.
    QSqlQuery dates;
    dates.prepare(QStringLiteral("SELECT logCreatedAt FROM calibrationLogTable WHERE calibration_Id =:id order by datetime(logCreatedAt) DESC"));
    dates.bindValue(QStringLiteral(":id"), calibrationId);
    dates.exec();
    while (dates.next())
        figures.date = toDateTime(dates.value(0));

    QSqlQuery slope;
    slope.prepare(QStringLiteral("SELECT avgSlope FROM calibrationTable WHERE id =:ID"));
    slope.bindValue(QStringLiteral(":ID"), calibrationId);
    slope.exec();
    while (slope.next())
        figures.avgSlope = toDouble(slope.value(0));

    QSqlQuery offsets;
    offsets.prepare(QStringLiteral("SELECT offset FROM calibrationCycleTable where calibrationID = :calId order by datetime(mcreatedAt)"));
    offsets.bindValue(QStringLiteral(":calId"), calibrationId);
    offsets.exec();
    QList<float> values;
    while (offsets.next())
        values.append(toFloat(offsets.value(0)));
    if (values.size() == 1) {
        figures.offset = values.first();
    } else if (values.size() > 1) {
        // The newest cycle is left out of the mean.
        float sum = 0.0f;
        for (int i = 0; i < values.size() - 1; ++i)
            sum += values.at(i);
        figures.offset = sum / static_cast<float>(values.size() - 1);
    }
    return figures;
}

} // namespace LogRowMapper
