// Reads of an opened history set that the loaders make once per set.
#include "setreads.h"

#include <QSqlQuery>
#include <QVariant>

namespace {

KeyedRows setupRows(const QString &table)
{
    return KeyedRows(QStringLiteral("SELECT * FROM %1 where methodId = :id order by datetime(mcreatedAt) DESC").arg(table),
                     table, QStringLiteral("methodId"), QStringLiteral("datetime(mcreatedAt)"), true);
}

} // namespace

SetReads::SetReads()
    : m_titrationCycles(QStringLiteral("SELECT * FROM titrationCycleTable where titrationId = :id ORDER BY cycleNo"),
                        QStringLiteral("titrationCycleTable"), QStringLiteral("titrationId"),
                        QStringLiteral("cycleNo"), false)
    , m_mkaCycles(QStringLiteral("SELECT * FROM mkaTitrationCycleTable where titrationId = :id ORDER BY cycleNo"),
                  QStringLiteral("mkaTitrationCycleTable"), QStringLiteral("titrationId"), QStringLiteral("cycleNo"),
                  false)
    , m_calibrationPoints(QStringLiteral("SELECT * FROM calibrationCycleTable where calibrationID = :id ORDER BY cycleNo"),
                          QStringLiteral("calibrationCycleTable"), QStringLiteral("calibrationID"),
                          QStringLiteral("cycleNo"), false)
    , m_electrodeSetups(setupRows(QStringLiteral("electrodeSetupTable")))
    , m_titrationSetups(setupRows(QStringLiteral("titrationSetupTable")))
    , m_titrantSetups(setupRows(QStringLiteral("titrantSetupTable")))
    , m_calibrationDates(QStringLiteral("SELECT logCreatedAt FROM calibrationLogTable WHERE calibration_Id =:id "
                                        "order by datetime(logCreatedAt) DESC"),
                         QStringLiteral("calibrationLogTable"), QStringLiteral("calibration_Id"),
                         QStringLiteral("datetime(logCreatedAt)"), true, QStringLiteral("logCreatedAt"))
    , m_calibrationOffsets(QStringLiteral("SELECT offset FROM calibrationCycleTable where calibrationID = :id "
                                          "order by datetime(mcreatedAt)"),
                           QStringLiteral("calibrationCycleTable"), QStringLiteral("calibrationID"),
                           QStringLiteral("datetime(mcreatedAt)"), false, QStringLiteral("offset"))
{
}

const DisplayRecords::SetValues &SetReads::displayValues()
{
    if (!m_displayValuesRead) {
        m_displayValues = DisplayRecords::SetValues::read();
        m_displayValuesRead = true;
    }
    return m_displayValues;
}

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
    if (!m_calibrationSlopesPrepared) {
        m_calibrationSlopesPrepared = true;
        m_calibrationSlopes.setForwardOnly(true);
        m_calibrationSlopes.prepare(QStringLiteral("SELECT avgSlope FROM calibrationTable WHERE id =:ID"));
    }
    m_calibrationSlopes.bindValue(QStringLiteral(":ID"), calibrationId);
    m_calibrationSlopes.exec();
    return m_calibrationSlopes;
}

const LogRowMapper::CalibrationFigures &SetReads::calibrationFigures(int calibrationId)
{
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
        QList<QSqlRecord> rows;
        QSqlQuery settings;
        settings.prepare(QStringLiteral("SELECT iseType,bufferGroup,resolution FROM measurementtable where methodId = :methodId"));
        settings.bindValue(QStringLiteral(":methodId"), methodId);
        settings.exec();
        while (settings.next())
            rows.append(settings.record());
        found = m_measurementSettings.insert(methodId, rows);
    }
    return *found;
}
