// The switch that spares records built for display their own table work.
#include "displayrecords.h"

#include "boundedcolumns.h"
#include "columnvalues.h"
#include "setreadfailure.h"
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
    if (withCalibration) {
        // CalibrationModel::readNewest() with only its id and slope read, bounded, and the
        // newest row kept alone instead of the table's rows sorted whole.
        const QString table = QStringLiteral("calibrationTable");
        const QString t = QStringLiteral("t");
        QSqlQuery newest;
        newest.setForwardOnly(true);
        if (newest.exec(QStringLiteral("SELECT %1, %2 FROM calibrationTable AS t ORDER BY %3 DESC LIMIT 1")
                            .arg(BoundedColumns::term(table, t, QStringLiteral("id")),
                                 BoundedColumns::term(table, t, QStringLiteral("avgSlope")),
                                 BoundedColumns::term(table, t, QStringLiteral("mcreatedAt"))))
            && newest.next()) {
            values.hasCalibration = true;
            values.calibrationId = ColumnValues::toInt(newest.value(0));
            values.calibrationAvgSlope = ColumnValues::toDouble(newest.value(1));
        }
        values.readFailed = failedOnTable(newest, table);
    }
    // TitrationModel::readFirstStored() with the values bounded.
    QSqlQuery first;
    first.setForwardOnly(true);
    const bool firstRead = first.exec(QStringLiteral("SELECT %1 FROM titrationTable AS t LIMIT 1")
                                          .arg(BoundedColumns::selectList(QStringLiteral("titrationTable"),
                                                                          QStringLiteral("t"))))
                           && first.next();
    values.readFailed = values.readFailed || failedOnTable(first, QStringLiteral("titrationTable"));
    if (firstRead) {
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
