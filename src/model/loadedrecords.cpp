// Release of loaded records, with what their destructors do not delete.
#include "loadedrecords.h"

#include "calibrationlogmodel.h"
#include "calibrationmodel.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "methodmodel.h"
#include "standardisationlogmodel.h"
#include "titrationlogmodel.h"

namespace LoadedRecords {

namespace {

template<typename T>
void releaseAll(QQmlListProperty<T> list)
{
    for (int i = 0; i < list.count(&list); ++i)
        list.at(&list, i)->deleteLater();
}

// The three setup records a method record makes and never deletes.
void releaseMethodParts(MethodModel *method)
{
    method->electrodeSetupModel()->deleteLater();
    method->titrantSetupModel()->deleteLater();
    method->titrationSetupModel()->deleteLater();
}

} // namespace

void release(TitrationLogModel *log)
{
    releaseAll(log->titrationcycles());
    releaseAll(log->mkacycles());
    releaseMethodParts(log->methodModel());
    releaseMethodParts(log->standardisationLogModel()->methodModel());
    // The destructor deletes the other sub-records, the nested standardisation with its own.
    log->deleteLater();
}

void release(StandardisationLogModel *log)
{
    releaseAll(log->titrationcycles());
    releaseMethodParts(log->methodModel());
    log->deleteLater();
}

void release(CalibrationLogModel *log)
{
    releaseAll(log->calibrationcycles());
    log->calibrationModel()->deleteLater();
    log->calibrationCycleModel()->deleteLater();
    log->deleteLater();
}

void release(MeasurementLogModel *log)
{
    log->measurementModel()->deleteLater();
    releaseMethodParts(log->methodModel());
    log->methodModel()->deleteLater();
    log->deleteLater();
}

void release(MethodModel *method)
{
    releaseMethodParts(method);
    method->deleteLater();
}

} // namespace LoadedRecords
