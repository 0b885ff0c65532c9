// Reads of an opened history set that the loaders make once per set.
#include "setreads.h"

#include "boundedcolumns.h"
#include "columnvalues.h"
#include "setreadfailure.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {

// The three setup tables share one key column (methodId), one order term and one flag, so one
// helper builds the KeyedRows of each.
KeyedRows setupRows(const QString &table)
{
    return KeyedRows(table, QStringLiteral("methodId"), QStringLiteral("datetime(mcreatedAt)"), true);
}

} // namespace

// Each KeyedRows is named by its table, the column its key is bound to and its order term; the
// titration cycles also get the positions their readers use and the column for the stored rowid.
// The two calibration reads take one more name, the column they keep.
SetReads::SetReads()
    : m_titrationCycles(QStringLiteral("titrationCycleTable"), QStringLiteral("titrationId"), QStringLiteral("cycleNo"),
                        false, LogRowMapper::titrationCyclePositions(), LogRowMapper::storedRowColumn)
    , m_mkaCycles(QStringLiteral("mkaTitrationCycleTable"), QStringLiteral("titrationId"), QStringLiteral("cycleNo"),
                  false)
    , m_calibrationPoints(QStringLiteral("calibrationCycleTable"), QStringLiteral("calibrationID"),
                          QStringLiteral("cycleNo"), false)
    , m_electrodeSetups(setupRows(QStringLiteral("electrodeSetupTable")))
    , m_titrationSetups(setupRows(QStringLiteral("titrationSetupTable")))
    , m_titrantSetups(setupRows(QStringLiteral("titrantSetupTable")))
    , m_calibrationDates(QStringLiteral("calibrationLogTable"), QStringLiteral("calibration_Id"),
                         QStringLiteral("datetime(logCreatedAt)"), true, QStringLiteral("logCreatedAt"))
    , m_calibrationOffsets(QStringLiteral("calibrationCycleTable"), QStringLiteral("calibrationID"),
                           QStringLiteral("datetime(mcreatedAt)"), false, QStringLiteral("offset"))
    // calibrationTable's rows by "(mcreatedAt) DESC", the order of the newest calibration; the
    // copied dates are bounded as the loaders' short texts are, since they stay in memory.
    , m_calibrationOrder(QStringLiteral("zz_newest_"), QStringLiteral("calibrationTable"),
                         BoundedColumns::term(QStringLiteral("calibrationTable"), QStringLiteral("calibrationTable"), QStringLiteral("mcreatedAt"))
                             + QStringLiteral(" AS o"),
                         QStringLiteral("o DESC"))
{
}

// Meant to be called again with a fresh deadline until it returns true. The first true call does
// all the work, and each later call returns true at once. For example, a pass that ends as its
// deadline expires returns false here. On the next call, advance() gives back Done without copying
// again, and the newest row is read then.
bool SetReads::prepareDisplayValues(const QDeadlineTimer &deadline)
{
    if (m_displayValuesRead)
        return true;
    // Once the pass has ended, advance() returns its state at once, so a repeated call costs
    // nothing before the read below.
    const TablePass::State state = m_calibrationOrder.advance(deadline);
    // The newest row is read in a call with time left: after the pass's last slice, a row
    // of long values could take as long again.
    if (state == TablePass::State::Copying || deadline.hasExpired())
        return false;
    // A pass cut by a damaged part of the table gives the newest of the rows before it, and
    // the set is said.
    const bool copied = state == TablePass::State::Done || state == TablePass::State::Cut;
    // A cut pass still gives a result, but the set counts as not read whole. m_failed only ever
    // turns true and never back.
    m_failed = m_failed || state == TablePass::State::Cut;
    // A table the pass cannot copy (stored without rowids, or unreadable from its first rows on)
    // is read by the bounded query of SetValues::read(), which says its failure.
    m_displayValues = DisplayRecords::SetValues::read(!copied);
    m_textCut = m_textCut || m_displayValues.textCut;
    m_failed = m_failed || m_displayValues.readFailed;
    if (copied) {
        // The newest row is the first of the pass's index; only that row is read.
        QSqlQuery newest;
        newest.setForwardOnly(true);
        // The subquery takes the copied row with the largest o, with ties going to the smallest
        // rowid. The outer query then reads only the calibrationTable row whose column matches
        // that copied rowid. Positions 0 and 15 are the ones read below.
        if (newest.exec(QStringLiteral("SELECT %1 FROM main.calibrationTable AS t WHERE t.%3 = "
                                       "(SELECT r FROM %2 ORDER BY o DESC, rowid LIMIT 1)")
                            .arg(BoundedColumns::selectList(QStringLiteral("calibrationTable"), QStringLiteral("t"), {0, 15}),
                                 m_calibrationOrder.table(), m_calibrationOrder.rowidColumn()))
            && newest.next()) {
            // Set only when a row was found. An empty temporary table leaves hasCalibration as
            // read() left it.
            m_displayValues.hasCalibration = true;
            m_displayValues.calibrationAvgSlope = ColumnValues::toDouble(newest.value(15));
            m_displayValues.calibrationId = ColumnValues::toInt(newest.value(0));
        }
        // A failed statement or step is a failure. Finding no row is not.
        m_failed = m_failed || newest.lastError().type() != QSqlError::NoError;
    }
    // Reached after every finished pass (Done, Cut or Failed). The temporary table goes here, and
    // the pass is left Failed so it never starts again.
    m_calibrationOrder.drop();
    m_displayValuesRead = true;
    return true;
}

const DisplayRecords::SetValues &SetReads::displayValues()
{
    // With a deadline that never expires, the pass runs to its end in this one call, so the values
    // are always read when this returns.
    prepareDisplayValues(QDeadlineTimer(QDeadlineTimer::Forever));
    return m_displayValues;
}

// Stops at the first read that is not ready. The reads after it are not touched until a later
// call, so the passes run in the listed order.
bool SetReads::prepare(std::initializer_list<KeyedRows *> reads, const QDeadlineTimer &deadline)
{
    for (KeyedRows *read : reads) {
        if (!read->prepare(deadline))
            return false;
    }
    return true;
}

bool SetReads::prepareRunReads(const QDeadlineTimer &deadline)
{
    return prepare({&m_titrationCycles, &m_calibrationDates, &m_calibrationOffsets}, deadline);
}

bool SetReads::prepareMkaReads(const QDeadlineTimer &deadline)
{
    return prepare({&m_mkaCycles}, deadline);
}

bool SetReads::prepareCalibrationReads(const QDeadlineTimer &deadline)
{
    return prepare({&m_calibrationPoints}, deadline);
}

bool SetReads::prepareMethodReads(const QDeadlineTimer &deadline)
{
    return prepare({&m_electrodeSetups, &m_titrationSetups, &m_titrantSetups}, deadline);
}

QSqlQuery &SetReads::titrationCycles(int titrationId) { return m_titrationCycles.select(titrationId); }
QSqlQuery &SetReads::mkaCycles(int titrationId) { return m_mkaCycles.select(titrationId); }
QSqlQuery &SetReads::calibrationPoints(int calibrationId) { return m_calibrationPoints.select(calibrationId); }
QSqlQuery &SetReads::electrodeSetups(int methodId) { return m_electrodeSetups.select(methodId); }
QSqlQuery &SetReads::titrationSetups(int methodId) { return m_titrationSetups.select(methodId); }
QSqlQuery &SetReads::titrantSetups(int methodId) { return m_titrantSetups.select(methodId); }

QSqlQuery &SetReads::calibrationSlopes(int calibrationId)
{
    // Prepared once on first use. Each call after that only binds the id and runs the statement
    // again, which leaves it standing before its first row. A failed run is not checked here:
    // takeNotice() finds it through failedOnTable().
    if (!m_calibrationSlopesPrepared) {
        m_calibrationSlopesPrepared = true;
        m_calibrationSlopes.setForwardOnly(true);
        m_calibrationSlopes.prepare(QStringLiteral("SELECT %1 FROM calibrationTable AS t WHERE id =:ID")
                                        .arg(BoundedColumns::term(QStringLiteral("calibrationTable"), QStringLiteral("t"), QStringLiteral("avgSlope"))));
    }
    m_calibrationSlopes.bindValue(QStringLiteral(":ID"), calibrationId);
    m_calibrationSlopes.exec();
    return m_calibrationSlopes;
}

bool SetReads::takeNotice()
{
    // Folds the failures of all the keyed reads into m_failed. Once true it stays true, so a
    // failure seen after any row is reported for every later row.
    for (const KeyedRows *read : {&m_titrationCycles, &m_mkaCycles, &m_calibrationPoints, &m_electrodeSetups,
                                  &m_titrationSetups, &m_titrantSetups, &m_calibrationDates, &m_calibrationOffsets})
        m_failed = m_failed || read->failed();
    m_failed = m_failed
               || (m_calibrationSlopesPrepared && failedOnTable(m_calibrationSlopes, QStringLiteral("calibrationTable")));
    // A text cut alone also gives true, even when every read succeeded.
    return m_failed || m_textCut;
}

const LogRowMapper::CalibrationFigures &SetReads::calibrationFigures(int calibrationId)
{
    // Figures are built once per calibration id. The first call runs the dates, slope and offset
    // reads. The slope query is shared, so its rows are used up in the building before any later
    // call runs it again.
    auto found = m_calibrationFigures.find(calibrationId);
    if (found == m_calibrationFigures.end()) {
        found = m_calibrationFigures.insert(
            calibrationId,
            LogRowMapper::calibrationFigures(m_calibrationDates.select(calibrationId), calibrationSlopes(calibrationId),
                                             m_calibrationOffsets.select(calibrationId), m_dateTexts));
    }
    return *found;
}

const QList<QSqlRecord> &SetReads::measurementSettings(int methodId)
{
    auto found = m_measurementSettings.find(methodId);
    if (found == m_measurementSettings.end()) {
        // Each value is shortened as the loaders keep short texts, and a cut is noted in
        // m_textCut. The list is cached even when it is empty or its read failed. A failed read is
        // therefore not retried; m_failed records it instead.
        QList<QSqlRecord> rows;
        QSqlQuery settings;
        settings.setForwardOnly(true);
        const QString t = QStringLiteral("t");
        const QString table = QStringLiteral("measurementtable");
        settings.prepare(QStringLiteral("SELECT %1, %2, %3 FROM measurementtable AS t where methodId = :methodId")
                             .arg(BoundedColumns::term(table, t, QStringLiteral("iseType")),
                                  BoundedColumns::term(table, t, QStringLiteral("bufferGroup")),
                                  BoundedColumns::term(table, t, QStringLiteral("resolution"))));
        settings.bindValue(QStringLiteral(":methodId"), methodId);
        settings.exec();
        while (settings.next()) {
            QSqlRecord row = settings.record();
            for (int position = 0; position < row.count(); ++position)
                row.setValue(position, BoundedColumns::shortValue(row.value(position), &m_textCut));
            rows.append(row);
        }
        m_failed = m_failed || failedOnTable(settings, QStringLiteral("measurementtable"));
        found = m_measurementSettings.insert(methodId, rows);
    }
    return *found;
}
