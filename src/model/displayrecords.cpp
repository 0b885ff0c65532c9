// The switch that spares records built for display their own table work.
#include "displayrecords.h"

#include "boundedcolumns.h"
#include "calibrationmodel.h"
#include "columnvalues.h"
#include "titrationmodel.h"

#include <QSqlQuery>

namespace DisplayRecords {

namespace {

// The interface thread builds every record; nothing else reads this.
const SetValues *active = nullptr;

} // namespace

SetValues SetValues::read(bool withCalibration)
{
    SetValues values;
    if (withCalibration)
        CalibrationModel::readNewest(values.hasCalibration, values.calibrationId, values.calibrationAvgSlope);
    // TitrationModel::readFirstStored() with the values bounded.
    QSqlQuery first;
    first.setForwardOnly(true);
    if (first.exec(QStringLiteral("SELECT %1 FROM titrationTable AS t LIMIT 1")
                       .arg(BoundedColumns::selectList(QStringLiteral("titrationTable"), QStringLiteral("t"))))
        && first.next()) {
        values.firstTitration = first.record();
        for (int position = 0; position < values.firstTitration.count(); ++position)
            values.firstTitration.setValue(
                position, BoundedColumns::shortValue(values.firstTitration.value(position), &values.textCut));
    }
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
