// Standardisation, method, calibration and measurement rows as records.
// These row readers are filled in with the loaders of those four kinds; until then a
// record carries its id only.
#include "datamanager.h"

#include "columnvalues.h"

using namespace ColumnValues;

StandardisationLogModel *DataManager::buildStandardisationLog()
{
    auto *log = new StandardisationLogModel;
    log->setId(toInt(standquery.value(0)));
    ++standLogItemCount;
    return log;
}

MethodModel *DataManager::buildMethodLog()
{
    auto *method = new MethodModel;
    method->setId(toInt(methodquery.value(0)));
    return method;
}

CalibrationLogModel *DataManager::buildCalibrationLog()
{
    auto *log = new CalibrationLogModel;
    log->setId(toInt(calquery.value(0)));
    return log;
}

MeasurementLogModel *DataManager::buildMeasurementLog()
{
    auto *log = new MeasurementLogModel;
    log->setId(toInt(measurequery.value(0)));
    return log;
}
