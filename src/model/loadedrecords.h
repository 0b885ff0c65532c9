// Release of the records a loader of the data service built for one history set: each record
// with its cycles or points and the sub-records its constructors made, including those the
// record's own destructor leaves alone (the setup records of a method record).
#pragma once

class CalibrationLogModel;
class MeasurementLogModel;
class MethodModel;
class StandardisationLogModel;
class TitrationLogModel;

namespace LoadedRecords {

// Deletes the record at once; the data service calls these only once the interface has
// been given lists without the record.
void release(TitrationLogModel *log);
void release(StandardisationLogModel *log);
void release(CalibrationLogModel *log);
void release(MeasurementLogModel *log);
void release(MethodModel *method);

} // namespace LoadedRecords
