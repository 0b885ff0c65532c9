// The one registry of titrators of a run: discovery, the devices by serial,
// refreshes, and the guarded database download.
#pragma once

#include "titratorlinksettings.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QString>
#include <QTimer>

class TitratorDevice;
class TitratorDiscovery;

class TitratorManager : public QObject
{
    Q_OBJECT

public:
    // The program's registry, created on the first call and kept until releaseInstance().
    static TitratorManager *tmPtr();
    // Ends the run of the program's registry, if one was made: it is deleted with its devices,
    // whose requests are aborted and whose download's last steps on the disk are waited for. A
    // later tmPtr() makes a new one.
    static void releaseInstance();

    // Most devices the registry holds at a time, move candidates included.
    // Beyond it new addresses are ignored, so a peer flooding the link with
    // datagrams cannot make the program hold ever more devices and requests.
    static constexpr int DeviceLimit = 256;

    explicit TitratorManager(QObject *parent = nullptr);
    explicit TitratorManager(const TitratorLinkSettings &settings, QObject *parent = nullptr);
    ~TitratorManager() override;

    // The device of this serial, or null (an empty serial is never known).
    TitratorDevice *getTitrator(const QString &serial) const;
    // The devices that have a serial, in serial order.
    QList<TitratorDevice *> titrators() const;
    // Every device accepted, in order of acceptance, with or without serial.
    QList<TitratorDevice *> devices() const { return m_titratorList; }

    static bool isCompatibleDbVersion(const QString &version);

    // Whether a download of this titrator's database is still under way: a
    // large database may take longer than the interface's import time-out.
    Q_INVOKABLE bool isDownloading(const QString &serial) const;

signals:
    void titratorStatusUpdated(QString serialNumber, bool isReady);
    void titratorDatabaseDownloaded(QString serialNumber);
    // The serial's database arrived but this program could not store it: no room (or past
    // the size no titrator's database reaches), or a folder, write, sync or rename refused.
    // No file, nothing to register; the titrator stays as it was.
    void titratorDatabaseNotStored(QString serialNumber);
    // The download of the serial's database failed by the titrator's answer (the network, an
    // HTTP status, a body cut short or too slow): no file; the titrator is said offline.
    void titratorDatabaseFailed(QString serialNumber);
    void refreshComplete();
    void titratorNotFound();
    void incompatibleDBVersion();

public slots:
    void refresh();
    void handleTitratorDBDownloaded();
    void handleTitratorStatusUpdate(QString serialNumber, bool deviceOnline);
    void downloadDatabase(QString serial, QString dbVersion);
    void addTitrator(TitratorDevice *newTitrator);
    void addIP(QString ipAddress);

private slots:
    void titratorSerialAdded(QString serial);
    // Discovery's finds: such a device is let go again while it has never
    // answered and is not answering (see releaseSilentDevices).
    void addDiscoveredIP(QString ipAddress);
    void addDiscoveredTitrator(TitratorDevice *newTitrator);

private:
    TitratorDevice *deviceAt(const QString &ip) const;
    // Whether one more device fits; first lets silent discovered devices go
    // when the registry is full. Reports a full registry once.
    bool makeRoom(const QString &ip);
    // Removes and deletes every device found by discovery that has never
    // answered, is offline and has no request under way. The fixed address,
    // manual addresses and every device that has answered stay.
    void releaseSilentDevices();
    void remove(TitratorDevice *device);
    // A known serial reported from another address moves there only once
    // that address's own "info.json" names the same serial.
    void confirmMove(TitratorDevice *known, TitratorDevice *candidate);

    TitratorLinkSettings m_settings;
    QTimer m_refreshTimer;
    TitratorDiscovery *m_discovery = nullptr;
    QList<TitratorDevice *> m_titratorList;
    QMap<QString, TitratorDevice *> m_titrators;
    QList<TitratorDevice *> m_moveCandidates;
    QSet<TitratorDevice *> m_discovered;
    bool m_fullReported = false;
};
