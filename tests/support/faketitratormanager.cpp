// Test stand-in for the titrator registry "titratorManager" of the interface documents.
#include "faketitratormanager.h"

FakeTitratorManager::FakeTitratorManager(QObject *parent)
    : QObject(parent)
{
}

void FakeTitratorManager::reset()
{
    m_refreshCount = 0;
    m_downloads.clear();
    m_known.clear();
    m_downloading.clear();
    emit called();
}

void FakeTitratorManager::setKnown(const QStringList &serials)
{
    m_known = serials;
}

void FakeTitratorManager::finishDownload(const QString &serial)
{
    // Removing the serial before the signal means handlers of titratorDatabaseDownloaded already
    // see isDownloading(serial) as false. Removing a serial that is not under way changes nothing,
    // and the signal is still emitted.
    m_downloading.remove(serial);
    emit titratorDatabaseDownloaded(serial);
}

void FakeTitratorManager::failDownload(const QString &serial)
{
    m_downloading.remove(serial);
    emit titratorDatabaseFailed(serial);
}

void FakeTitratorManager::refuseDownload(const QString &serial)
{
    m_downloading.remove(serial);
    emit titratorDatabaseNotStored(serial);
}

void FakeTitratorManager::refresh()
{
    // Every call is counted and notified through called(), which is the NOTIFY signal of both test
    // properties.
    ++m_refreshCount;
    emit called();
}

void FakeTitratorManager::downloadDatabase(QString serial, QString dbVersion)
{
    // Every call is recorded before any check, so unknown serials and refused versions still show
    // in downloads. For example, ("A1", "1.6") records "A1|1.6" and then, if A1 is known, emits
    // incompatibleDBVersion().
    m_downloads.append(serial + QLatin1Char('|') + dbVersion);
    emit called();
    if (!m_known.contains(serial))
        return;
    if (dbVersion != QLatin1String("1.7")) {
        emit incompatibleDBVersion();
        return;
    }
    // A set keeps one entry per serial, so a repeated call for a download under way only adds
    // another record.
    m_downloading.insert(serial);
}
