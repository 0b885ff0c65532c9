// The switch that spares records built for display their own table work.
#include "displayrecords.h"

#include "calibrationmodel.h"
#include "columnvalues.h"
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
    // Its date texts are read here once, not again by every record built from it.
    for (int position : {9, 10}) {
        const QVariant stored = values.firstTitration.value(position);
        if (!stored.isNull() && stored.type() == QVariant::String)
            values.firstTitration.setValue(position, ColumnValues::toDateTime(stored));
    }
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
