// The switch that spares records built for display their own table work.
#include "displayrecords.h"

#include "calibrationmodel.h"
#include "titrationmodel.h"

namespace DisplayRecords {

namespace {

// The interface thread builds every record; nothing else reads this.
const SetValues *active = nullptr;

} // namespace

SetValues SetValues::read()
{
    SetValues values;
    CalibrationModel::readNewest(values.hasCalibration, values.calibrationId, values.calibrationAvgSlope);
    values.firstTitration = TitrationModel::readFirstStored();
    return values;
}

Scope::Scope(const SetValues &values)
{
    active = &values;
}

Scope::~Scope()
{
    active = nullptr;
}

const SetValues *current()
{
    return active;
}

} // namespace DisplayRecords
