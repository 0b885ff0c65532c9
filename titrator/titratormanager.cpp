// The titrator registry: accepts devices from discovery and from addresses,
// keeps them by serial, refreshes them and guards the database download.
#include "titratormanager.h"

#include "titratoraddress.h"
#include "titratordevice.h"
#include "titratordiscovery.h"

#include <QDebug>
#include <QPointer>

namespace {

// The program's one registry, made on first use by tmPtr() and deleted by releaseInstance(); null
// before the first use and after a release.
TitratorManager *programRegistry = nullptr;

} // namespace

// The registry has no parent, so it lives until releaseInstance(); a call after a release builds a
// new one, which probes the fixed address and starts a refresh again.
TitratorManager *TitratorManager::tmPtr()
{
    if (!programRegistry)
        programRegistry = new TitratorManager(nullptr);
    return programRegistry;
}

void TitratorManager::releaseInstance()
{
    delete programRegistry;
    programRegistry = nullptr;
}

TitratorManager::TitratorManager(QObject *parent)
    : TitratorManager(TitratorLinkSettings(), parent)
{
}

// Discovery must exist before refresh() runs, since refresh() calls m_discovery->discover(). The
// fixed device is never put in m_discovered, so releaseSilentDevices() never drops it.
TitratorManager::TitratorManager(const TitratorLinkSettings &settings, QObject *parent)
    : QObject(parent)
    , m_settings(settings)
{
    // The fixed link-local titrator asks for its "info.json" at once.
    addTitrator(new TitratorDevice(m_settings.fixedAddress, QByteArray(), m_settings));
    m_discovery = new TitratorDiscovery(m_settings, this);
    // Single-shot and restarted by each refresh(), so refreshComplete() comes once, refreshTimeMs
    // after the latest refresh.
    m_refreshTimer.setSingleShot(true);
    connect(&m_refreshTimer, &QTimer::timeout, this, &TitratorManager::refreshComplete);
    connect(m_discovery, &TitratorDiscovery::ipFound, this, &TitratorManager::addDiscoveredIP);
    connect(m_discovery, &TitratorDiscovery::titratorFound, this, &TitratorManager::addDiscoveredTitrator);
    refresh();
}

// A registry takes its devices with it: their fetchers abort what they have in flight and
// wait for a download's last steps on the disk.
TitratorManager::~TitratorManager()
{
    // Move candidates are kept apart from m_titratorList, so they are deleted here on their own.
    qDeleteAll(m_moveCandidates);
    qDeleteAll(m_titratorList);
}

TitratorDevice *TitratorManager::getTitrator(const QString &serial) const
{
    return m_titrators.value(serial, nullptr);
}

QList<TitratorDevice *> TitratorManager::titrators() const
{
    return m_titrators.values();
}

// Only the exact text "1.7" passes; "1.70" or "1.7.0" is refused.
bool TitratorManager::isCompatibleDbVersion(const QString &version)
{
    return version == QLatin1String("1.7");
}

bool TitratorManager::isDownloading(const QString &serial) const
{
    const TitratorDevice *device = getTitrator(serial);
    return device && device->isDownloading();
}

void TitratorManager::refresh()
{
    // Addresses that never answered are not asked again; discovery brings
    // back whichever of them answers it now.
    releaseSilentDevices();
    // The loop runs over a copy, so it is not disturbed if the list changes while it runs.
    const QList<TitratorDevice *> devices = m_titratorList;
    for (TitratorDevice *device : devices)
        device->update();
    m_discovery->discover();
    m_refreshTimer.start(m_settings.refreshTimeMs);
}

TitratorDevice *TitratorManager::deviceAt(const QString &ip) const
{
    for (TitratorDevice *device : m_titratorList) {
        if (device->ip() == ip)
            return device;
    }
    return nullptr;
}

void TitratorManager::addIP(QString ipAddress)
{
    // An empty normalised address, one already listed, or a full registry is silently ignored.
    const QString address = TitratorAddress::normalised(ipAddress);
    if (address.isEmpty() || deviceAt(address) || !makeRoom(address))
        return;
    addTitrator(new TitratorDevice(address, QByteArray(), m_settings));
}

void TitratorManager::addDiscoveredIP(QString ipAddress)
{
    const QString address = TitratorAddress::normalised(ipAddress);
    if (address.isEmpty() || deviceAt(address) || !makeRoom(address))
        return;
    // Unlike addIP(), the device is marked as discovered, so it can be released later if it never
    // answers.
    auto *device = new TitratorDevice(address, QByteArray(), m_settings);
    m_discovered.insert(device);
    addTitrator(device);
}

void TitratorManager::addDiscoveredTitrator(TitratorDevice *newTitrator)
{
    if (!newTitrator)
        return;
    // Marked before addTitrator(), which may merge the report into a known device, schedule it for
    // deletion or list it; only a listed report stays marked.
    m_discovered.insert(newTitrator);
    addTitrator(newTitrator);
    // Kept only if it was listed; a merged or ignored report is gone.
    if (!m_titratorList.contains(newTitrator))
        m_discovered.remove(newTitrator);
}

bool TitratorManager::makeRoom(const QString &ip)
{
    // Pending move candidates count against DeviceLimit as well. Silent discovered devices are
    // released only when the registry is full, and then the count is checked again.
    if (m_titratorList.size() + m_moveCandidates.size() >= DeviceLimit)
        releaseSilentDevices();
    if (m_titratorList.size() + m_moveCandidates.size() < DeviceLimit) {
        m_fullReported = false;
        return true;
    }
    // The full registry is logged once per stretch of refusals; finding room again clears the
    // flag, so the next full stretch is logged again.
    if (!m_fullReported) {
        qDebug().noquote() << QStringLiteral("Titrator registry full (%1 devices): ignoring new addresses, first %2")
                                  .arg(DeviceLimit)
                                  .arg(ip);
        m_fullReported = true;
    }
    return false;
}

void TitratorManager::releaseSilentDevices()
{
    const QList<TitratorDevice *> devices = m_titratorList;
    for (TitratorDevice *device : devices) {
        // Only a discovered device that has never answered, is offline, and has no update or
        // download under way is released.
        if (m_discovered.contains(device) && !device->hasAnswered() && !device->online()
            && !device->isUpdating() && !device->isDownloading())
            remove(device);
    }
}

void TitratorManager::remove(TitratorDevice *device)
{
    m_titratorList.removeOne(device);
    m_discovered.remove(device);
    const QString serial = device->serial();
    // The serial is unmapped only if it maps to this device, so another device holding that serial
    // keeps its entry.
    if (!serial.isEmpty() && m_titrators.value(serial) == device)
        m_titrators.remove(serial);
    // Disconnected first, so signals it sends before deleteLater() takes effect no longer reach
    // the registry.
    disconnect(device, nullptr, this, nullptr);
    device->deleteLater();
}

void TitratorManager::addTitrator(TitratorDevice *newTitrator)
{
    if (!newTitrator)
        return;
    const QString serial = newTitrator->serial();

    // A report without a serial for an address already listed brings nothing new.
    if (serial.isEmpty() && deviceAt(newTitrator->ip())) {
        // Nothing new about an address already listed.
        newTitrator->deleteLater();
        return;
    }
    const bool known = !serial.isEmpty() && m_titrators.contains(serial);
    // A known serial or an already listed device takes no new place, so only other devices need
    // room.
    if (!known && !m_titratorList.contains(newTitrator) && !makeRoom(newTitrator->ip())) {
        newTitrator->deleteLater();
        return;
    }

    // A serial already known at another address goes through confirmMove(). At the same address
    // the report is merged into the known device and discarded, and the device is reported online.
    if (!serial.isEmpty() && m_titrators.contains(serial)) {
        TitratorDevice *known = m_titrators.value(serial);
        if (newTitrator->ip() != known->ip()) {
            confirmMove(known, newTitrator);
            return;
        }
        known->updateFrom(newTitrator);
        newTitrator->deleteLater();
        emit titratorStatusUpdated(serial, true);
        return;
    }

    // A device without a serial is listed but not indexed; titratorSerialAdded() indexes it once
    // it reports one.
    m_titratorList.append(newTitrator);
    if (!serial.isEmpty())
        m_titrators.insert(serial, newTitrator);
    connect(newTitrator, &TitratorDevice::serialAdded, this, &TitratorManager::titratorSerialAdded);
    connect(newTitrator, &TitratorDevice::titratorConnectionStatusChange, this,
            &TitratorManager::handleTitratorStatusUpdate);
    connect(newTitrator, &TitratorDevice::titratorDbDownloaded, this,
            &TitratorManager::handleTitratorDBDownloaded);
    // Forwarded only while this device still owns its serial in the map, so a device that lost its
    // serial to another reports nothing.
    connect(newTitrator, &TitratorDevice::titratorDbNotStored, this, [this, newTitrator] {
        if (!newTitrator->serial().isEmpty() && m_titrators.value(newTitrator->serial()) == newTitrator)
            emit titratorDatabaseNotStored(newTitrator->serial());
    });
    connect(newTitrator, &TitratorDevice::titratorDbFailed, this, [this, newTitrator] {
        if (!newTitrator->serial().isEmpty() && m_titrators.value(newTitrator->serial()) == newTitrator)
            emit titratorDatabaseFailed(newTitrator->serial());
    });
    newTitrator->update();
}

void TitratorManager::confirmMove(TitratorDevice *known, TitratorDevice *candidate)
{
    // The same serial at the same address already waiting for confirmation is not asked again.
    for (TitratorDevice *pending : qAsConst(m_moveCandidates)) {
        if (pending->serial() == candidate->serial() && pending->ip() == candidate->ip()) {
            candidate->deleteLater();
            return;
        }
    }
    if (!makeRoom(candidate->ip())) {
        candidate->deleteLater();
        return;
    }
    m_moveCandidates.append(candidate);
    const QString serial = candidate->serial();
    // Held by QPointer: if the known device is deleted before the answer comes, the candidate is
    // just dropped.
    const QPointer<TitratorDevice> knownDevice(known);
    connect(candidate, &TitratorDevice::serialConfirmed, this,
            [this, knownDevice, candidate, serial](bool confirmed) {
                m_moveCandidates.removeOne(candidate);
                candidate->deleteLater();
                TitratorDevice *known = knownDevice.data();
                // The known device is updated only on a confirmed answer, while it still exists
                // and still owns the serial.
                if (!confirmed || !known || m_titrators.value(serial) != known)
                    return;
                known->updateFrom(candidate);
                emit titratorStatusUpdated(serial, true);
            });
    candidate->confirmSerial();
}

void TitratorManager::titratorSerialAdded(QString serial)
{
    auto *device = qobject_cast<TitratorDevice *>(sender());
    // The first device to report a serial keeps it; a later one with the same serial stays
    // unindexed.
    if (!device || m_titrators.contains(serial))
        return;
    m_titrators.insert(serial, device);
}

void TitratorManager::handleTitratorStatusUpdate(QString serialNumber, bool deviceOnline)
{
    // A device whose information was never accepted has no serial to report under.
    if (!m_titrators.contains(serialNumber))
        return;
    emit titratorStatusUpdated(serialNumber, deviceOnline);
}

void TitratorManager::handleTitratorDBDownloaded()
{
    auto *device = qobject_cast<TitratorDevice *>(sender());
    // Only the device that owns its serial in the map is reported, so a download by a displaced
    // device emits nothing.
    if (!device || device->serial().isEmpty() || m_titrators.value(device->serial()) != device)
        return;
    emit titratorDatabaseDownloaded(device->serial());
}

void TitratorManager::downloadDatabase(QString serial, QString dbVersion)
{
    TitratorDevice *device = getTitrator(serial);
    if (!device)
        return;
    // An incompatible version emits incompatibleDBVersion() and starts no download; an unknown
    // serial does nothing at all.
    if (!isCompatibleDbVersion(dbVersion)) {
        emit incompatibleDBVersion();
        return;
    }
    device->downloadDatabase();
}
