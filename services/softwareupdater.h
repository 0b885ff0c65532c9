// Software, firmware and system update from the USB stick. A scan copies the update files it finds
// on the stick into the instrument's update folder and announces them through the facade: only
// regular files of the stick, each opened without following a link, copied in the program itself
// a piece at a time (no process that could outlive the updater), no more bytes than each file held
// when it was opened and nothing when they need more than the instrument's free space. An
// install then applies the system archive's ostree deltas, flashes the MSP430 firmware image or
// replaces the application. Every command goes through the facade's process runner as a program
// with an argument list whose file operands are absolute paths below the instrument root, and
// every step checks how its command ended.
// What is verified: only the system path's commits. Each commit applied from the archive and the
// commit pulled from the stick's repository is deployed only when ostree's signature block for it
// ("ostree show") reports a good signature. The archive itself is checked only for being sound
// gzip data whose entries are plain superblock paths. Firmware images and application files from
// the stick are installed as they are, with no check of where they come from or what they hold.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

#include "processrunner.h"
#include "usbdisk.h"

class QTemporaryDir;
class QTimer;
class ResourceManager;
class RunningProcess;
class UpdateCopy;

class SoftwareUpdater : public QObject
{
    Q_OBJECT

public:
    // Reads the installed system commit through the facade's runner; starts nothing else.
    SoftwareUpdater();
    // Gives back a hold on the stick and ends a copy or an archive listing or extraction still
    // running (the extraction folder goes with the updater); an ostree or loader process and the
    // progress timer are left alone.
    ~SoftwareUpdater() override;

    void copyUpdateFiles();
    // Whether gzip finds the archive in the update folder sound (15000 ms at most).
    bool testArchive(const QString &fileName);
    // Keeps only the superblocks that follow the one the remote branch's commit came from.
    void dropAppliedSuperblocks();
    // The commit of the remote branch "qt-os:linux/qt", blanks simplified; empty on failure.
    QString remoteCommit();
    // The commit of "linux/qt" in the repository; empty on failure.
    QString revParse(const QString &repository);
    // The commit abbreviation in a superblock entry's name; empty when it holds none.
    QString superblockCommit(const QString &entry) const;
    void systemUpdateFailed();
    void flashFirmware();
    void updateApplication();
    // Installs the system by pulling the ostree repository from the stick.
    void updateOSTreeOffline();

    // The version in a firmware image's name ("LanthorSlave_v1.2.hex" is "1.2"), else "0.0".
    QString firmwareFileVersion(const QString &fileName) const;
    // Parts split at "." and "-", weighted by powers of 1000; false when the part counts differ.
    static bool versionGreater(const QString &first, const QString &second);
    // The digit-only parts joined by "."; "0.0.0.0" below three parts, an empty fourth with three.
    QString normalizedVersion(const QString &version) const;

signals:
    void softwareUpdateCompleted(QVariant successful);

public slots:
    // Installs what the last scan found: the system archive, the firmware image or the application.
    void updateSoftware();
    // Takes the last firmware image, in name order, of the installed system's firmware folder.
    void checkForFirmwareUpdate();
    // Scans the stick and copies what it finds into the update folder.
    void checkUSBForUpdates();
    // The copy from the stick has ended; `copied` when every file was copied whole.
    void updateFilesCopied(bool copied);
    void updateTarFilesListed(const ProcessRunner::Result &result);
    void updateSuperblocksApplied(const ProcessRunner::Result &result);
    void updateFirmwareStatusUpdate();
    void updateFirmwareFinished(const ProcessRunner::Result &result);
    void systemUpdateReady(int result);
    void applyNextSuperblock();
    void checkSuperblock(const ProcessRunner::Result &result);
    void deployNewImage();
    void newImageDeployed(const ProcessRunner::Result &result);
    void offlineUpdateProcessed(bool success);
    void updateSystemFinished(bool success);
    void updateOSTreeOffline2(const ProcessRunner::Result &result);
    void updateOSTreeOffline3(const ProcessRunner::Result &result);
    void updateOSTreeOfflineProgess();

private:
    ResourceManager *facade() const;
    ProcessRunner *runner() const;
    // An instrument path below the facade's root.
    QString instrumentPath(const QString &path) const;
    QString updateFolder() const;
    // The file of that name in the folder, when it is there; else empty.
    static QString existingFile(const QString &folder, const QString &name);
    // Starts a program whose finished() goes to the slot; the previous process in `slot` is released.
    template <typename Handler>
    void startProcess(QPointer<RunningProcess> &slot, const QString &program, const QStringList &arguments,
                      Handler handler);
    static void release(QPointer<RunningProcess> &process);
    void releaseStick();
    void stopScan();
    void announceSystemUpdate();
    void startProgressTimer();
    // Whether one of the updater's processes is still running: a scan or an install then waits.
    bool busy() const;
    // Every end of an install: the progress timer stopped and the extraction folder removed.
    void endUpdate();
    // The extracted superblock entry's path, when it is a regular file (no symbolic link) inside
    // the extraction folder; else empty.
    QString extractedSuperblock(const QString &entry) const;
    // The commit is signed: "ostree show" ended with code 0 and its signature block (not the
    // commit's own text) reports a good signature.
    bool commitIsSigned(const QString &commit);
    // The failure status, the update ended, progress 0 and softwareUpdateCompleted(false).
    void failUpdate(const QString &status);

    QStringList filesToCopy;
    // The running copy from the stick; a child of the updater, so that it ends with it.
    QPointer<UpdateCopy> copyJob;
    QString applicationFile;
    QString firmwareFile;
    QString updateArchive;
    bool ostreeUpdate = false;
    QPointer<RunningProcess> firmwareProcess;
    mutable QDir updateDir; // follows the facade's instrument root
    QPointer<RunningProcess> tarProcess;
    QList<QByteArray> superblocks;
    QByteArray currentSuperblock;
    // A private folder below the update folder that the archive's superblocks are unpacked into.
    std::unique_ptr<QTemporaryDir> extractDir;
    QString targetCommit;
    bool systemUpdatePending = false;
    QPointer<RunningProcess> ostreeProcess;
    QPointer<QTimer> progressTimer;
    quint8 progress = 0;
    QString installedCommit;
    bool rebootRequired = false;

    // The stick is held from the scan's mount until its copy has ended, and while it is pulled from.
    QPointer<USBDisk> m_stick;
    USBDisk::Use m_stickUse;
};
