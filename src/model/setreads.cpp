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

QSqlQuery &SetReads::titrationCycles(int titrationId) { return m_titrationCycles.select(titrationId); }
QSqlQuery &SetReads::mkaCycles(int titrationId) { return m_mkaCycles.select(titrationId); }
QSqlQuery &SetReads::calibrationPoints(int calibrationId) { return m_calibrationPoints.select(calibrationId); }
QSqlQuery &SetReads::electrodeSetups(int methodId) { return m_electrodeSetups.select(methodId); }
QSqlQuery &SetReads::titrationSetups(int methodId) { return m_titrationSetups.select(methodId); }
QSqlQuery &SetReads::titrantSetups(int methodId) { return m_titrantSetups.select(methodId); }

const LogRowMapper::CalibrationFigures &SetReads::calibrationFigures(int calibrationId)
{
    auto found = m_calibrationFigures.find(calibrationId);
    if (found == m_calibrationFigures.end())
        found = m_calibrationFigures.insert(calibrationId, LogRowMapper::calibrationFigures(calibrationId));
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
