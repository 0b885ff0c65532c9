// The instrument resource facade: one per process, reached through rmPtr(). It holds the
// status of the software-update screen, the instrument's addresses, restart and reboot, and
// the database and method backups. The desktop program sets up none of the instrument's
// devices, so every device member stays null and whoever reaches a device through the facade
// must check for it; its process runner is the desktop one, which runs no instrument command.
#pragma once

#include <QObject>
#include <QString>

#include "instrumentroot.h"

class USB;
class USBDisk;
class SoftwareUpdater;
class Beeper;
class Printer;
class ProcessRunner;
class AddressProvider;
class VolumeProbe;

class ResourceManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool printerIsReady READ printerIsReady)
    Q_PROPERTY(bool usbIsReady READ usbIsReady NOTIFY usbIsReadyChanged)
    Q_PROPERTY(bool usbNoError READ usbNoError NOTIFY usbIsReadyChanged)
    Q_PROPERTY(QString versionStatusQml READ versionStatusQml WRITE setVersionStatusQml NOTIFY versionStatusQmlChanged)
    Q_PROPERTY(int versionProgressQml READ versionProgressQml WRITE setVersionProgressQml NOTIFY versionProgressQmlChanged)
    Q_PROPERTY(QString ipAddress READ ipAddress WRITE setIpAddress NOTIFY ipAddressChanged)
    Q_PROPERTY(bool systemUpdateAvail READ systemUpdateAvail WRITE setSystemUpdateAvail NOTIFY systemUpdateAvailChanged)
    Q_PROPERTY(bool mspUpdateAvail READ mspUpdateAvail WRITE setMspUpdateAvail NOTIFY mspUpdateAvailChanged)
    Q_PROPERTY(QString updateButtonStatus READ updateButtonStatus NOTIFY updateButtonStatusChanged)
    Q_PROPERTY(bool updateInProgress READ updateInProgress WRITE setUpdateInProgress NOTIFY updateInProgressChanged)
    Q_PROPERTY(bool promptReboot READ promptReboot WRITE setPromptReboot NOTIFY updateInProgressChanged)

public:
    // The process-wide facade, created with no parent on the first call; never deleted,
    // never null. Creating it starts nothing.
    static ResourceManager *rmPtr();

    // Device services; not owned. Nothing in the desktop program sets them.
    USB *usb = nullptr;
    USBDisk *usbDisk = nullptr;
    SoftwareUpdater *softwareUpdater = nullptr;
    Beeper *beeper = nullptr;
    Printer *printer = nullptr;

    // Where the instrument's commands go: the desktop runner (which runs none) unless a
    // runner is set; not owned. Null brings the desktop runner back.
    void setProcessRunner(ProcessRunner *runner);
    ProcessRunner *processRunner() const;
    // The root below which the instrument's fixed paths lie; "/" unless set.
    void setInstrumentRoot(const InstrumentRoot &root);
    InstrumentRoot instrumentRoot() const;
    // What the machine says about its volumes (free space among it) unless a probe is set; not
    // owned. Null brings the machine's own back.
    void setVolumeProbe(const VolumeProbe *probe);
    const VolumeProbe *volumeProbe() const;
    // The machine's interface addresses unless a provider is set; not owned.
    void setAddressProvider(const AddressProvider *provider);

    // The receipt printer is ready; false without one.
    bool printerIsReady() const;
    // A stick partition is there and the stick service has no error; false without the watcher
    // or the stick service.
    bool usbIsReady() const;
    // The stick service has no error; false without one.
    bool usbNoError() const;
    QString versionStatusQml() const;
    void setVersionStatusQml(const QString &status);
    int versionProgressQml() const;
    void setVersionProgressQml(int progress);
    QString ipAddress() const;
    void setIpAddress(const QString &address);
    bool systemUpdateAvail() const;
    void setSystemUpdateAvail(bool available);
    bool mspUpdateAvail() const;
    void setMspUpdateAvail(bool available);
    QString updateButtonStatus() const;
    bool updateInProgress() const;
    void setUpdateInProgress(bool inProgress);
    void setPromptReboot(bool prompt);
    bool checkingUsb() const;
    void setCheckingUsb(bool checking);

    // Runs "/sbin/reboot" and waits up to 30000 ms; whether it ended with exit code 0.
    bool reboot();
    // Every table of the open database into the backup file. The previous backup stays in
    // place until a complete new one has been written; false when the export failed.
    bool backupDatabase();
    // The backup file into the open database, rows with the same key replaced.
    bool restoreDatabase();

    // Restarts the service that runs the instrument's application ("systemctl restart b2qt"),
    // waiting up to 30000 ms; whether it ended with exit code 0.
    Q_INVOKABLE bool restartApp();
    // Backs the database up, deletes the PNG pictures below "/var/home/root" and drops every table;
    // when the backup fails nothing is deleted or dropped.
    Q_INVOKABLE void wipeDatabase();

signals:
    void versionStatusQmlChanged();
    void versionProgressQmlChanged();
    void ipAddressChanged();
    void systemUpdateAvailChanged();
    void mspUpdateAvailChanged();
    void updateButtonStatusChanged();
    void updateInProgressChanged();
    void usbIsReadyChanged();
    void softwareUpdateCompleted(bool successful);

public slots:
    // The instrument's IPv4 addresses but 127.0.0.1, joined by ","; always signalled.
    void refreshIpAddress();
    // Tones, through the beeper; nothing without one.
    void playStarWars();
    void playNotify();
    void playWarning();
    void beep(int freq_hz, int duration_ms);
    void stopBeep();
    // Installs what the updater's last scan found; the system and software slots first take the
    // update off the button, the firmware slot leaves the flags. Nothing without an updater.
    void updateSystem();
    void updateFirmware();
    void updateSoftware();
    void titrationNotificationResponse(bool maxReached);
    // Copies the live database into the stick's "/ZelkaZoth/database_backup" as "LanthorDB",
    // never through a link on the stick, and reports the outcome in the status text ("Process
    // Complete" or "Process Failed"); nothing without a stick service.
    void copyDatabaseToUsb();
    // The method tables into the stick's method folder; 1 when they were written, else 0.
    int methodExport();
    // Imports nothing and reports so.
    bool methodImport();
    // The method tables into the instrument's method backup folder.
    bool backupMethods();
    QString osVersion();
    // Reboots when a reboot was asked for before updating, else has the updater scan the stick;
    // nothing without an updater.
    void checkUsbForUpdate();
    bool promptReboot() const;
    void resetPromptReboot();

private:
    explicit ResourceManager(QObject *parent = nullptr);

    QString m_versionStatusQml;
    int m_versionProgressQml = 0;
    QString m_ipAddress;
    bool m_systemUpdateAvail = false;
    bool m_mspUpdateAvail = false;
    bool m_updateInProgress = false;
    bool m_checkingUsb = false;
    bool m_promptReboot = false;

    ProcessRunner *m_runner = nullptr;
    InstrumentRoot m_root;
    const AddressProvider *m_addresses = nullptr;
    const VolumeProbe *m_volumes = nullptr;
};
