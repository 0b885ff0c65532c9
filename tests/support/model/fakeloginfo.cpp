// Test stand-in for the history file sets service "loginfo" of the interface documents.
#include "fakeloginfo.h"

#include "loginfo.h"

FakeLogInfo::FakeLogInfo(QObject *parent)
    : QObject(parent)
{
}

QQmlListProperty<LogInfo> FakeLogInfo::titratorInfo()
{
    // The view reads the fake's own list, so a later getTitratorDBFiles() or reset() changes what
    // it shows.
    return QQmlListProperty<LogInfo>(this, &m_titratorInfo);
}

void FakeLogInfo::reset()
{
    // Rows handed out before may still be held by a view; they go with the fake.
    m_sets.clear();
    m_titratorInfo.clear();
    m_undeletable.clear();
    m_calls.clear();
    // Back at zero, deleteFile is emitted only for a count of -1 until a test sets the length
    // again.
    m_dBArrayLength = 0;
    emit valueChanged();
    emit called();
}

void FakeLogInfo::clearCalls()
{
    m_calls.clear();
    emit called();
}

void FakeLogInfo::addSet(const QString &serial, const QString &path, const QString &titratorName,
                         const QDateTime &importedAt, int titrations, int standardisations, int calibrations,
                         int measurements, int methods)
{
    // Parented to the fake, so clearing the lists in reset() leaves the set alive.
    auto *set = new LogInfo(this);
    set->setLanthorDBName(path);
    set->setTitratorName(titratorName);
    set->setImportedDateTime1(importedAt);
    set->setTitrationCount(titrations);
    set->setStandCount(standardisations);
    set->setCalCount(calibrations);
    set->setMeasureCount(measurements);
    set->setMethodCount(methods);
    m_sets[serial].append(set);
}

void FakeLogInfo::record(const QString &call)
{
    m_calls.append(call);
    emit called();
}

void FakeLogInfo::getTitratorDBFiles(QString serialNo)
{
    record(QStringLiteral("getTitratorDBFiles:") + serialNo);
    m_titratorInfo.clear();
    const QList<LogInfo *> sets = m_sets.value(serialNo);
    // Walks backwards so the newest set comes first: sets A then B added give the rows B, A.
    for (auto it = sets.crbegin(); it != sets.crend(); ++it)
        m_titratorInfo.append(*it);
    emit valueChanged();
}

bool FakeLogInfo::deleteHistoryFiles(QString dbName, QString serialNo, int count)
{
    record(QStringLiteral("deleteHistoryFiles:%1|%2|%3").arg(dbName, serialNo).arg(count));
    bool deleted = false;
    // A path listed by setUndeletable() keeps its set registered and the call returns false.
    if (!m_undeletable.contains(dbName)) {
        QList<LogInfo *> &sets = m_sets[serialNo];
        for (int i = 0; i < sets.size(); ++i) {
            if (sets.at(i)->lanthorDBName() == dbName) {
                // Only the first set with the path goes; it leaves the lists but is not deleted.
                sets.removeAt(i);
                deleted = true;
                break;
            }
        }
    }
    // Emitted whether or not a set was removed: with dBArrayLength 3, a count of 2 emits it.
    if (m_dBArrayLength == count + 1)
        emit deleteFile();
    return deleted;
}
