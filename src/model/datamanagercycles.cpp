// Curve point tables, MKA addition tables, the cycles of one run and cycle images, served on
// demand for the cycle the user opens.
#include "datamanager.h"

#include "columnvalues.h"
#include "curvepointstext.h"
#include "cycleimage.h"
#include "logrowmapper.h"

using namespace ColumnValues;

namespace {

// The rows a cycle click replaces. Those made here belong to the service and
// are released once the interface, told of the new list, has let go of them
// (deleteLater runs after the pending list-changed handling); rows placed in
// the list from elsewhere are left alone.
template <typename Row>
void releaseReplacedRows(const QObject *owner, const QList<Row *> &replaced)
{
    for (Row *row : replaced) {
        if (row && row->parent() == owner)
            row->deleteLater();
    }
}

} // namespace

void DataManager::cycleTabularData(QString points)
{
    // The interface lets go of the rows of the points before once it is told of these.
    m_points.setText(points);
    emit pointsChanged();
    m_points.releaseReplaced();
}

void DataManager::getGraphPoints(QString pointvalues)
{
    // Reads the curve and keeps nothing.
    CurvePointsText::parse(pointvalues);
}

QString DataManager::cycleImageByteArray(QByteArray byteArray)
{
    return CycleImage::dataUrl(byteArray);
}

void DataManager::additionTabularData(int cycleNo, int titrationID)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM mkaAdditionTable WHERE cycleNo = :cycleNo AND titrationID = :titrationID"));
    query.bindValue(QStringLiteral(":cycleNo"), cycleNo);
    query.bindValue(QStringLiteral(":titrationID"), titrationID);
    query.exec();

    QList<MKAadditionModel *> additions;
    while (query.next()) {
        auto *addition = new MKAadditionModel(this);
        addition->setAdditionNo(toInt(query.value(QStringLiteral("additionNo"))));
        addition->setVolume(toFloat(query.value(QStringLiteral("volume"))));
        addition->setMVvalue(toFloat(query.value(QStringLiteral("mVvalue"))));
        addition->setCalConc(toFloat(query.value(QStringLiteral("calConc"))));
        addition->setPrecision(toFloat(query.value(QStringLiteral("precision"))));
        additions.append(addition);
    }
    const QList<MKAadditionModel *> replaced = m_mkaAdditionLists;
    m_mkaAdditionLists = additions;
    emit listChanged();
    releaseReplacedRows(this, replaced);
}

void DataManager::getTitrationCycleFromDb(int ID)
{
    QSqlQuery query;
    query.prepare(QStringLiteral("SELECT * FROM titrationCycleTable where titrationId = :id ORDER BY cycleNo"));
    query.bindValue(QStringLiteral(":id"), ID);
    query.exec();

    QList<TitrationCycleModel *> cycles;
    while (query.next()) {
        auto *cycle = new TitrationCycleModel;
        LogRowMapper::readTitrationCycleHead(query, cycle);
        cycle->setCycleImage(toBytes(query.value(21)));
        cycle->setRunningDurationinString(durationText(query.value(20)));
        cycle->setSampleAmountValue(toFloat(query.value(16)));
        cycles.append(cycle);
    }
    m_titrationCycle = cycles;
}
