// Curve point tables, MKA addition tables, the cycles of one run and cycle images, served on
// demand for the cycle the user opens: a loaded cycle's curve and image are read from its row
// then, not kept with it.
#include "datamanager.h"

#include "boundedcolumns.h"
#include "columnvalues.h"
#include "curvepointstext.h"
#include "cycleimage.h"
#include "datetexts.h"
#include "historyfilecheck.h"
#include "logrowmapper.h"

#include <QSqlDatabase>
#include <QSqlError>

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
    // additionNo, volume, mVvalue, calConc and precision, bounded as the loaders read them.
    QSqlQuery query;
    query.setForwardOnly(true);
    // The condition reads long values by their first characters, as the values are read.
    const QString table = QStringLiteral("mkaAdditionTable");
    query.prepare(QStringLiteral("SELECT %1 FROM mkaAdditionTable AS t WHERE %2")
                      .arg(BoundedColumns::selectList(table, QStringLiteral("t"), {1, 4, 5, 6, 7}),
                           BoundedColumns::boundedExpression(
                               table, QStringLiteral("cycleNo = :cycleNo AND titrationID = :titrationID"), QStringLiteral("t"))));
    query.bindValue(QStringLiteral(":cycleNo"), cycleNo);
    query.bindValue(QStringLiteral(":titrationID"), titrationID);
    query.exec();

    bool cut = false;
    const LogRowMapper::LogRow row(query, nullptr, &cut);
    QList<MKAadditionModel *> additions;
    while (query.next()) {
        auto *addition = new MKAadditionModel(this);
        addition->setAdditionNo(toInt(row.value(1)));
        addition->setVolume(toFloat(row.value(4)));
        addition->setMVvalue(toFloat(row.value(5)));
        addition->setCalConc(toFloat(row.value(6)));
        addition->setPrecision(toFloat(row.value(7)));
        additions.append(addition);
    }
    // The rows before a failed read are shown, and the set is said; none where the file changed
    // since its opening (the rows may be another file's).
    if (!openedSetUnchanged()) {
        qDeleteAll(additions);
        additions.clear();
        sayNotUsable();
    } else if (cut || (query.lastError().type() != QSqlError::NoError
                       && BoundedColumns::hasTable(QStringLiteral("mkaAdditionTable")))) {
        sayNotUsable();
    }
    const QList<MKAadditionModel *> replaced = m_mkaAdditionLists;
    m_mkaAdditionLists = additions;
    emit listChanged();
    releaseReplacedRows(this, replaced);
}

void DataManager::getTitrationCycleFromDb(int ID)
{
    // One run's cycles, sorted among themselves, their values bounded as the loaders keep them.
    QSqlQuery query;
    query.setForwardOnly(true);
    const QString table = QStringLiteral("titrationCycleTable");
    const QString rowid = BoundedColumns::rowidName(table);
    query.prepare(QStringLiteral("SELECT %1, %2 AS %3 FROM titrationCycleTable AS t %4")
                      .arg(BoundedColumns::selectList(table, QStringLiteral("t"), LogRowMapper::titrationCyclePositions()),
                           rowid.isEmpty() ? QStringLiteral("NULL") : QStringLiteral("t.") + rowid,
                           LogRowMapper::storedRowColumn,
                           BoundedColumns::boundedExpression(table, QStringLiteral("where titrationId = :id ORDER BY cycleNo"),
                                                             QStringLiteral("t"))));
    query.bindValue(QStringLiteral(":id"), ID);
    query.exec();

    bool cut = false;
    DateTexts dates;
    m_titrationCycle = LogRowMapper::readTitrationCycles(query, dates, &cut, 0, m_opening);
    // None where the file changed since its opening: the rows may be another file's.
    if (!openedSetUnchanged()) {
        qDeleteAll(m_titrationCycle);
        m_titrationCycle.clear();
        sayNotUsable();
    } else if (cut || (query.lastError().type() != QSqlError::NoError
                       && BoundedColumns::hasTable(QStringLiteral("titrationCycleTable")))) {
        sayNotUsable();
    }
}

QVariant DataManager::storedCycleValue(const TitrationCycleModel *cycle, const QString &term)
{
    const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!cycle || cycle->storedSet() != m_opening || !db.isOpen() || HistoryFileCheck::fileOf(db) != m_dbNameLanthor)
        return QVariant();
    const QString rowid = BoundedColumns::rowidName(QStringLiteral("titrationCycleTable"));
    QSqlQuery query(db);
    query.setForwardOnly(true);
    const bool prepared =
        !rowid.isEmpty()
        && query.prepare(QStringLiteral("SELECT %1 FROM main.titrationCycleTable AS t WHERE t.%2 = :row").arg(term, rowid));
    query.bindValue(QStringLiteral(":row"), cycle->storedRowId());
    // The row read at loading cannot be read now (a value past the size bound, or a file damaged
    // since), or what was read is not the opened file's: it changed since its opening.
    if (!prepared || !query.exec() || !query.next() || !openedSetUnchanged()) {
        sayNotUsable();
        return QVariant();
    }
    return query.value(0);
}

QString DataManager::cycleCurve(TitrationCycleModel *cycle)
{
    if (cycle && cycle->storedSet() == 0)
        return cycle->graphPoints();
    return toText(storedCycleValue(cycle, QStringLiteral("t.\"graphPoints\"")));
}

void DataManager::showCycleCurve(TitrationCycleModel *cycle)
{
    m_curveSteps.stop();
    m_curveRead.reset();
    const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    if (!cycle || cycle->storedSet() != m_opening || !db.isOpen() || HistoryFileCheck::fileOf(db) != m_dbNameLanthor) {
        // A cycle a run made, or one of a set no longer open, as cycleCurve() gives it.
        cycleTabularData(cycleCurve(cycle));
        return;
    }
    // The table of the cycle before goes at once; this one's comes when its curve is read.
    m_curveRead = std::make_unique<CycleCurveRead>(cycle->storedRowId(),
                                                   BoundedColumns::rowidName(QStringLiteral("titrationCycleTable")));
    m_points.clear();
    emit pointsChanged();
    m_points.releaseReplaced();
    m_curveOpening = m_opening;
    m_curveSteps.start();
}

void DataManager::stepCycleCurve()
{
    const QSqlDatabase db = QSqlDatabase::database(QSqlDatabase::defaultConnection, false);
    // Another set opened, or the connection pointed elsewhere: the read ends unsaid, and the
    // interface learns that no curve is being read any more.
    if (!m_curveRead || m_curveOpening != m_opening || !db.isOpen() || HistoryFileCheck::fileOf(db) != m_dbNameLanthor) {
        m_curveSteps.stop();
        const bool reading = bool(m_curveRead);
        m_curveRead.reset();
        if (reading)
            emit pointsChanged();
        return;
    }
    CycleCurveRead::State state = m_curveRead->step();
    // A piece read from a file changed since its opening may be another file's: the curve is not
    // shown.
    if (!openedSetUnchanged())
        state = CycleCurveRead::State::Failed;
    if (state == CycleCurveRead::State::Reading)
        return;
    m_curveSteps.stop();
    const std::unique_ptr<CycleCurveRead> read = std::move(m_curveRead);
    if (state == CycleCurveRead::State::Done) {
        m_points.setPoints(std::move(read->x()), std::move(read->y()));
        emit pointsChanged();
        m_points.releaseReplaced();
    } else {
        // As a curve that cannot be read is shown at once: none, and the set said.
        sayNotUsable();
        cycleTabularData(QString());
    }
}

QByteArray DataManager::cycleImageBytes(TitrationCycleModel *cycle)
{
    if (cycle && cycle->storedSet() == 0)
        return cycle->cycleImage();
    // An image longer than the interface shows is not read.
    return toBytes(storedCycleValue(cycle, QStringLiteral("CASE WHEN %1 <= %2 THEN t.\"cycleImage\" END")
                                               .arg(BoundedColumns::storedBytes(QStringLiteral("titrationCycleTable"),
                                                                                QStringLiteral("t"), QStringLiteral("cycleImage")))
                                               .arg(CycleImage::maxBytes)));
}
