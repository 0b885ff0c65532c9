// Calibration and measurement log loading: one calibrationLogTable row per tick into a
// CalibrationLogModel with its points and average slope, and one measurementLogTable row
// per tick into a MeasurementLogModel completed from the measurement settings.
#include "datamanager.h"

#include "calibrationmodel.h"
#include "columnvalues.h"
#include "displayrecords.h"
#include "logrowmapper.h"
#include "measurementmodel.h"

using namespace ColumnValues;

namespace {

using LogRowMapper::LogRow;

// Positions 0 and 17-41; the method and electrode columns (1-16) are not read.
void readCalibrationLogRow(const LogRow &row, CalibrationLogModel *log)
{
    log->setId(toInt(row.value(0)));
    LogRowMapper::readCalibration(row, log->calibrationModel(), true);
    LogRowMapper::readCalibrationCycle(row, log->calibrationCycleModel());
    log->setCreatedAt(row.dateTime(40));
    log->setUpdatedAt(row.dateTime(41));
}

// A calibrationCycleTable row; calibrationID (1) and the point's own electrode type (15)
// are not read.
void readCalibrationPoint(const LogRow &row, CalibrationCycleModel *point)
{
    point->setId(toInt(row.value(0)));
    point->setTimestamp(toText(row.value(2)));
    point->setVoltage(toFloat(row.value(3)));
    point->setVolume(toFloat(row.value(4)));
    point->setSlope(toFloat(row.value(5)));
    point->setCalValue(toFloat(row.value(6)));
    point->setTemperature(toFloat(row.value(7)));
    point->setCycleNo(toInt(row.value(8)));
    point->setOffset(toFloat(row.value(9)));
    point->setTemperatureMode(toText(row.value(10)));
    point->setResolution(toInt(row.value(11)));
    point->setMcreatedAt(row.dateTime(12));
    point->setMupdatedAt(row.dateTime(13));
    point->setBuffer(toFloat(row.value(14)));
}

// The positions of measurementLogTable that the log shows; the others are not read.
void readMeasurementLogRow(const LogRow &row, MeasurementLogModel *log)
{
    MeasurementModel *measurement = log->measurementModel();
    log->setId(toInt(row.value(0)));
    measurement->setReadMode(toText(row.value(1)));
    measurement->setIseType(toText(row.value(2)));
    measurement->setStirSpeed(toText(row.value(3)));
    measurement->setSampleId(toText(row.value(4)));
    measurement->setSampleIdValue(toText(row.value(5)));
    measurement->setSignificantDigits(toInt(row.value(6)));
    measurement->setDirectMeasurementUnit(toText(row.value(7)));
    measurement->setScaledValue(toFloat(row.value(8)));
    measurement->setMV(toFloat(row.value(9)));
    measurement->setSensorName(toText(row.value(10)));
    measurement->setTemp(toFloat(row.value(11)));
    measurement->setIsATC(toBool(row.value(12)));
    measurement->setMcreatedAt(row.dateTime(15));
}

} // namespace

CalibrationLogModel *DataManager::buildCalibrationLog(const QSqlQuery &query, int logIndex)
{
    Q_UNUSED(logIndex)
    SetReads &set = setReads();
    const DisplayRecords::Scope display(set.displayValues());
    const LogRow row(query, &set.dateTexts(), set.textCut());
    auto *log = new CalibrationLogModel;
    readCalibrationLogRow(row, log);
    log->setTempInputAtc(tempInput);

    // Every point carries the calibration's electrode type and is numbered by its place,
    // whatever number it was stored with.
    const QString electrodeType = toText(row.value(20));
    QList<CalibrationCycleModel *> pointList;
    QSqlQuery &points = set.calibrationPoints(log->calibrationModel()->id());
    const LogRow pointRow(points, &set.dateTexts(), set.textCut());
    while (points.next()) {
        auto *point = new CalibrationCycleModel;
        readCalibrationPoint(pointRow, point);
        point->setTempUnit(tempFormatIndex);
        point->setElectrodeType(electrodeType);
        pointList.append(point);
        point->setCycleNo(pointList.size());
    }
    log->setCalibrationcycles(pointList);

    // A look-up by the table's own key.
    double avgSlope = 0.0;
    QSqlQuery &slope = set.calibrationSlopes(log->calibrationModel()->id());
    while (slope.next())
        avgSlope = toDouble(slope.value(0));
    log->calibrationModel()->setAvgSlope(avgSlope);
    return log;
}

MeasurementLogModel *DataManager::buildMeasurementLog(const QSqlQuery &query, int logIndex)
{
    Q_UNUSED(logIndex)
    SetReads &set = setReads();
    const DisplayRecords::Scope display(set.displayValues());
    const LogRow row(query, &set.dateTexts(), set.textCut());
    auto *log = new MeasurementLogModel;
    readMeasurementLogRow(row, log);
    log->setTempFormatIndex(tempFormatIndex);

    // Buffer group and resolution are not logged: every entry takes them, and its ISE type,
    // from the measurement settings of the record's method, which is the default method
    // since the log names none. Without such settings the row's ISE type stays.
    MeasurementModel *measurement = log->measurementModel();
    for (const QSqlRecord &settings : set.measurementSettings(log->methodModel()->id())) {
        measurement->setIseType(toText(settings.value(0)));
        measurement->setBufferGroup(toText(settings.value(1)));
        measurement->setResolution(toFloat(settings.value(2)));
    }
    return log;
}
