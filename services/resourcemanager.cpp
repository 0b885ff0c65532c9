// The instrument resource facade.
#include "resourcemanager.h"

#include "addressprovider.h"
#include "beeper.h"
#include "confinedfile.h"
#include "datamigrator.h"
#include "desktopprocessrunner.h"
#include "importexport.h"
#include "methodtransport.h"
#include "printer.h"
#include "processrunner.h"
#include "softwareupdater.h"
#include "systemaddressprovider.h"
#include "systemvolumeprobe.h"
#include "usb.h"
#include "usbdir.h"
#include "usbdisk.h"

#include <QAbstractSocket>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHostAddress>
#include <QSysInfo>

#include <cstdio>

namespace {

// The longest wait for each instrument command (reboot, restartApp); a command still running after
// 30 s fails their exit-code-0 check.
const int commandTimeoutMs = 30000;

// The fixed instrument paths below are absolute paths on the instrument; each use puts them below
// m_root through m_root.path(), so a different root moves every one of them together.
QString databaseBackupFile()
{
    return QStringLiteral("/var/Lanthor/database_backup.json");
}

QString methodBackupFolder()
{
    return QStringLiteral("/var/Lanthor/methods_backup");
}

QString liveDatabase()
{
    return QStringLiteral("/var/LanthorDB");
}

// Regular files named "*.png" at any depth, hidden ones included; links are neither deleted nor
// followed into other folders.
void removePictures(const QString &folder)
{
    // Matching is case sensitive, so "shot.png" and ".hidden.png" in any subfolder are removed
    // while "shot.PNG" stays.
    QDirIterator pictures(folder, { QStringLiteral("*.png") },
                          QDir::Files | QDir::Hidden | QDir::NoSymLinks | QDir::CaseSensitive,
                          QDirIterator::Subdirectories);
    // The result of each remove is not checked: a picture that cannot be removed stays, and
    // nothing is reported.
    while (pictures.hasNext())
        QFile::remove(pictures.next());
}

} // namespace

ResourceManager::ResourceManager(QObject *parent)
    : QObject(parent)
    , m_versionStatusQml(QStringLiteral("No new software available."))
{
}

// A function-local static, so the facade is built once on the first call, and C++ makes that first
// construction happen only once even across threads.
ResourceManager *ResourceManager::rmPtr()
{
    static ResourceManager *facade = new ResourceManager;
    return facade;
}

void ResourceManager::setProcessRunner(ProcessRunner *runner)
{
    m_runner = runner;
}

ProcessRunner *ResourceManager::processRunner() const
{
    // The fallback is taken on every call rather than stored, so setProcessRunner(nullptr) brings
    // the desktop runner back at once.
    return m_runner ? m_runner : DesktopProcessRunner::instance();
}

void ResourceManager::setVolumeProbe(const VolumeProbe *probe)
{
    m_volumes = probe;
}

const VolumeProbe *ResourceManager::volumeProbe() const
{
    return m_volumes ? m_volumes : SystemVolumeProbe::instance();
}

void ResourceManager::setInstrumentRoot(const InstrumentRoot &root)
{
    m_root = root;
}

InstrumentRoot ResourceManager::instrumentRoot() const
{
    return m_root;
}

void ResourceManager::setAddressProvider(const AddressProvider *provider)
{
    m_addresses = provider;
}

bool ResourceManager::printerIsReady() const
{
    return printer && printer->isReady();
}

bool ResourceManager::usbIsReady() const
{
    // The null checks come before the calls that dereference usbDisk, so a facade without stick
    // services answers false without touching them.
    return usb && usbDisk && USB::isDiskAttached(m_root) && !usbDisk->hasError();
}

bool ResourceManager::usbNoError() const
{
    return usbDisk && !usbDisk->hasError();
}

QString ResourceManager::versionStatusQml() const
{
    return m_versionStatusQml;
}

void ResourceManager::setVersionStatusQml(const QString &status)
{
    m_versionStatusQml = status;
    // Signals even when the text is unchanged; setIpAddress, by contrast, stays silent on an equal
    // value.
    emit versionStatusQmlChanged();
}

int ResourceManager::versionProgressQml() const
{
    return m_versionProgressQml;
}

void ResourceManager::setVersionProgressQml(int progress)
{
    m_versionProgressQml = progress;
    emit versionProgressQmlChanged();
}

QString ResourceManager::ipAddress() const
{
    return m_ipAddress;
}

void ResourceManager::setIpAddress(const QString &address)
{
    if (address == m_ipAddress)
        return;
    m_ipAddress = address;
    emit ipAddressChanged();
}

bool ResourceManager::systemUpdateAvail() const
{
    return m_systemUpdateAvail;
}

void ResourceManager::setSystemUpdateAvail(bool available)
{
    m_systemUpdateAvail = available;
    // Signals the button text rather than systemUpdateAvailChanged, because updateButtonStatus
    // reads this flag.
    emit updateButtonStatusChanged();
}

bool ResourceManager::mspUpdateAvail() const
{
    return m_mspUpdateAvail;
}

void ResourceManager::setMspUpdateAvail(bool available)
{
    m_mspUpdateAvail = available;
    emit updateButtonStatusChanged();
}

QString ResourceManager::updateButtonStatus() const
{
    // The first true flag wins, in this order. Example: an available system update while
    // m_checkingUsb is still true shows "Update System", not "Checking USB...".
    if (m_updateInProgress)
        return QStringLiteral("Updating...");
    if (m_systemUpdateAvail)
        return QStringLiteral("Update System");
    if (m_mspUpdateAvail)
        return QStringLiteral("Update Firmware");
    if (m_checkingUsb)
        return QStringLiteral("Checking USB...");
    if (m_promptReboot)
        return QStringLiteral("Reboot and Update");
    return QStringLiteral("Check for Updates");
}

bool ResourceManager::updateInProgress() const
{
    return m_updateInProgress;
}

// The only flag setter that signals nothing.
void ResourceManager::setUpdateInProgress(bool inProgress)
{
    // A binding on updateButtonStatus shows "Updating..." only after another setter emits
    // updateButtonStatusChanged.
    m_updateInProgress = inProgress;
}

void ResourceManager::setPromptReboot(bool prompt)
{
    m_promptReboot = prompt;
    emit updateButtonStatusChanged();
}

bool ResourceManager::checkingUsb() const
{
    return m_checkingUsb;
}

void ResourceManager::setCheckingUsb(bool checking)
{
    m_checkingUsb = checking;
    emit updateButtonStatusChanged();
}

bool ResourceManager::reboot()
{
    // Runs with no arguments; succeeded() needs the program started, ended within the timeout, not
    // crashed and exit code 0.
    return processRunner()->run(QStringLiteral("/sbin/reboot"), {}, commandTimeoutMs).succeeded();
}

bool ResourceManager::restartApp()
{
    return processRunner()
        ->run(QStringLiteral("systemctl"), { QStringLiteral("restart"), QStringLiteral("b2qt") }, commandTimeoutMs)
        .succeeded();
}

void ResourceManager::wipeDatabase()
{
    // Pictures and tables go only once a backup of the tables is safe.
    if (!backupDatabase())
        return;
    // Pictures are removed before the tables are dropped; both happen only after backupDatabase
    // returned true.
    removePictures(m_root.path(QStringLiteral("/var/home/root")));
    DataMigrator::instance()->wipeDatabaseRebuildSysInfo();
}

bool ResourceManager::backupDatabase()
{
    // The new backup is written whole and takes the old one's place only when every table was
    // read, so a failed export (a table that cannot be read, a full disk) never costs the last
    // good backup.
    ImportExport transport(m_root.path(databaseBackupFile()));
    transport.setWriteOnlyComplete(true);
    return transport.exportAllTables();
}

bool ResourceManager::restoreDatabase()
{
    ImportExport transport(m_root.path(databaseBackupFile()));
    return transport.importFile(1, QString());
}

void ResourceManager::refreshIpAddress()
{
    // The provider is chosen on each call and not stored.
    const AddressProvider *provider = m_addresses ? m_addresses : SystemAddressProvider::instance();
    const QHostAddress loopback(QHostAddress::LocalHost);
    QString text;
    const QList<QHostAddress> addresses = provider->allAddresses();
    for (const QHostAddress &address : addresses) {
        if (address.protocol() != QAbstractSocket::IPv4Protocol || address == loopback)
            continue;
        if (!text.isEmpty())
            text += QLatin1Char(',');
        text += address.toString();
    }
    // Assigned directly instead of through setIpAddress, which would skip the signal when the text
    // is unchanged.
    m_ipAddress = text;
    emit ipAddressChanged();
}

void ResourceManager::playStarWars()
{
    // Each tone slot does nothing when no beeper is set.
    if (beeper)
        beeper->playStarWars();
}

void ResourceManager::playNotify()
{
    if (beeper)
        beeper->playNotify();
}

void ResourceManager::playWarning()
{
    if (beeper)
        beeper->playWarning();
}

void ResourceManager::beep(int freq_hz, int duration_ms)
{
    if (beeper)
        beeper->beep(freq_hz, duration_ms);
}

void ResourceManager::stopBeep()
{
    if (beeper)
        beeper->stopBeeping();
}

void ResourceManager::updateSystem()
{
    if (!softwareUpdater)
        return;
    // Clearing the flag signals the button before the install starts, so the button stops offering
    // the update while it runs.
    setSystemUpdateAvail(false);
    softwareUpdater->updateSoftware();
}

void ResourceManager::updateFirmware()
{
    if (softwareUpdater)
        softwareUpdater->updateSoftware();
}

void ResourceManager::updateSoftware()
{
    // The same as updateSystem, flag clearing included.
    updateSystem();
}

void ResourceManager::titrationNotificationResponse(bool maxReached)
{
    // The response is ignored.
    Q_UNUSED(maxReached)
}

void ResourceManager::copyDatabaseToUsb()
{
    if (!usbDisk)
        return;
    // The braces end the USBDir's life before the status text is set.
    bool copied = false;
    {
        USBDir folder(QStringLiteral("/ZelkaZoth/database_backup"));
        // Copied here rather than by "cp", which writes through a link standing at the name on the
        // stick: the copy makes the missing folders, follows no link on the stick and replaces
        // only a regular file.
        if (folder.isOnMountedStick())
            copied = ConfinedFile::copy(m_root.path(liveDatabase()), folder.stickRoot(),
                                        folder.absoluteFilePath(QStringLiteral("LanthorDB")));
    }
    // A stick that is not mounted also ends here, as "Process Failed".
    setVersionStatusQml(copied ? QStringLiteral("Process Complete") : QStringLiteral("Process Failed"));
}

int ResourceManager::methodExport()
{
    USBDir folder(QStringLiteral("ZelkaZoth/methods_backup/"));
    // Without a mounted stick nothing is exported and 0 comes back.
    if (!folder.isOnMountedStick())
        return 0;
    return MethodTransport().exportMethods(QDir(folder.absolutePath()), QString(), folder.stickRoot()) ? 1 : 0;
}

bool ResourceManager::methodImport()
{
    // Always false; nothing is read.
    return false;
}

bool ResourceManager::backupMethods()
{
    const QString folder = m_root.path(methodBackupFolder());
    // The mkpath result is not checked; exportMethods alone decides the return value.
    QDir().mkpath(folder);
    return MethodTransport().exportMethods(QDir(folder), QString());
}

QString ResourceManager::osVersion()
{
    // The running kernel's version as QSysInfo reports it.
    return QSysInfo::kernelVersion();
}

void ResourceManager::checkUsbForUpdate()
{
    if (!softwareUpdater)
        return;
    // A pending reboot prompt takes precedence over a scan; the reboot's result is not checked.
    if (m_promptReboot)
        reboot();
    else
        softwareUpdater->checkUSBForUpdates();
}

bool ResourceManager::promptReboot() const
{
    return m_promptReboot;
}

void ResourceManager::resetPromptReboot()
{
    // With the prompt cleared, the button falls back to the next flag in updateButtonStatus, or
    // "Check for Updates".
    m_promptReboot = false;
    emit updateButtonStatusChanged();
}
