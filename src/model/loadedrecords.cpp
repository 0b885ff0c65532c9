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
        delete list.at(&list, i);
}

// The three setup records a method record makes and never deletes.
void releaseMethodParts(MethodModel *method)
{
    delete method->electrodeSetupModel();
    delete method->titrantSetupModel();
    delete method->titrationSetupModel();
}

} // namespace

void release(TitrationLogModel *log)
{
    releaseAll(log->titrationcycles());
    releaseAll(log->mkacycles());
    releaseMethodParts(log->methodModel());
    releaseMethodParts(log->standardisationLogModel()->methodModel());
    // The destructor deletes the other sub-records, the nested standardisation with its own.
    delete log;
}

void release(StandardisationLogModel *log)
{
    releaseAll(log->titrationcycles());
    releaseMethodParts(log->methodModel());
    delete log;
}

void release(CalibrationLogModel *log)
{
    releaseAll(log->calibrationcycles());
    delete log->calibrationModel();
    delete log->calibrationCycleModel();
    delete log;
}

void release(MeasurementLogModel *log)
{
    delete log->measurementModel();
    releaseMethodParts(log->methodModel());
    delete log->methodModel();
    delete log;
}

void release(MethodModel *method)
{
    releaseMethodParts(method);
    delete method;
}

} // namespace LoadedRecords
