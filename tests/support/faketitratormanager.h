// Test stand-in for the titrator registry "titratorManager" of the interface
// documents: refreshes and downloads are recorded, downloads stay under way
// until the test ends them, and tests emit its signals directly.
#pragma once

#include <QObject>
#include <QSet>
#include <QStringList>

class FakeTitratorManager : public QObject
{
    Q_OBJECT
    // Members only the tests use; every other member is the real class's (tst_fakeconformance).
    Q_CLASSINFO("testControls",
                "refreshCount downloads reset setKnown finishDownload failDownload refuseDownload called")
    Q_PROPERTY(int refreshCount READ refreshCount NOTIFY called)
    Q_PROPERTY(QStringList downloads READ downloads NOTIFY called)

public:
    explicit FakeTitratorManager(QObject *parent = nullptr);

    int refreshCount() const { return m_refreshCount; }
    // "serial|version" of every downloadDatabase call.
    QStringList downloads() const { return m_downloads; }

    Q_INVOKABLE bool isDownloading(const QString &serial) const { return m_downloading.contains(serial); }

    // Test controls.
    Q_INVOKABLE void reset();
    // Serials the registry has met in this run.
    Q_INVOKABLE void setKnown(const QStringList &serials);
    // The download of the serial arrives: titratorDatabaseDownloaded(serial).
    Q_INVOKABLE void finishDownload(const QString &serial);
    // The download of the serial fails: titratorDatabaseFailed(serial).
    Q_INVOKABLE void failDownload(const QString &serial);
    // The download of the serial stops for want of room: titratorDatabaseNotStored(serial).
    Q_INVOKABLE void refuseDownload(const QString &serial);

signals:
    void titratorStatusUpdated(QString serialNumber, bool isReady);
    void titratorDatabaseDownloaded(QString serialNumber);
    void titratorDatabaseNotStored(QString serialNumber);
    void titratorDatabaseFailed(QString serialNumber);
    void refreshComplete();
    void titratorNotFound();
    void incompatibleDBVersion();
    void called();

public slots:
    void refresh();
    // As the registry: nothing for an unknown serial, incompatibleDBVersion()
    // before returning for a version other than "1.7", else a download starts.
    void downloadDatabase(QString serial, QString dbVersion);

private:
    int m_refreshCount = 0;
    QStringList m_downloads;
    QStringList m_known;
    QSet<QString> m_downloading;
};
