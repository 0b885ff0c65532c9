// Software, firmware and system update from the USB stick.
#include "softwareupdater.h"

#include "confinedfile.h"
#include "foldersync.h"
#include "resourcemanager.h"
#include "runningprocess.h"
#include "volumeprobe.h"

#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int archiveTestTimeoutMs = 15000;
const int remoteCommitTimeoutMs = 3000;
const int revParseTimeoutMs = 2000;
const int commitCheckTimeoutMs = 2000;
const int applicationCopyTimeoutMs = 30000;
const int progressIntervalMs = 500;

const QString installedRepository = QStringLiteral("/sysroot/ostree/repo");
const QString remoteBranch = QStringLiteral("qt-os:linux/qt");
const QString branch = QStringLiteral("linux/qt");

// A name listed on the stick or in a firmware folder stands for one file right in that folder.
bool isPlainName(const QString &name)
{
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..")
           && !name.contains(QLatin1Char('/'));
}

// An archive entry that may be unpacked and handed to ostree: a relative path of plain characters,
// no ".." and no part that could pass for an option, naming a superblock.
bool isSuperblockEntry(const QString &entry, const QString &commit)
{
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9._/-]+$"));
    if (commit.isEmpty() || entry.startsWith(QLatin1Char('/')) || !plain.match(entry).hasMatch())
        return false;
    const QStringList parts = entry.split(QLatin1Char('/'));
    for (const QString &part : parts) {
        if (part == QLatin1String("..") || part.startsWith(QLatin1Char('-')))
            return false;
    }
    return true;
}

QStringList listNames(const QString &folder, const QStringList &filters)
{
    return QDir(folder).entryList(filters, QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name | QDir::IgnoreCase);
}

// The names in the stick's top folder that hold a regular file themselves: a link (wherever it
// leads), a pipe, a device node or a folder is no update file, whatever its name.
QStringList listStickFiles(const QString &stick, const QStringList &filters)
{
    QStringList files;
    const QStringList names = listNames(stick, filters);
    for (const QString &name : names) {
        struct stat status;
        if (::lstat(QFile::encodeName(stick + QLatin1Char('/') + name).constData(), &status) == 0
            && S_ISREG(status.st_mode))
            files << name;
    }
    return files;
}

// "ostree show" prints the commit's header lines (the version among them, as the commit gives it,
// line feeds and all), then its subject and body with every line indented by four blanks (or
// "(no subject)"), and last, for a commit that carries signatures, the verifier's block: a line
// "Found N signature(s):" and, for each signature, lines indented by two blanks, one of them
// "Good signature from ..." where ostree accepts the signature. Only that block decides: the last
// "Found" line, followed by nothing but blank lines and the verifier's lines. A "Found" line that
// anything else follows (a subject, a body, "(no subject)") was written by the commit itself.
bool hasGoodSignature(const QByteArray &shown)
{
    static const QRegularExpression found(QStringLiteral("^Found [0-9]+ signatures?:$"));
    const QList<QByteArray> lines = shown.split('\n');
    int block = lines.size() - 1;
    while (block >= 0 && !found.match(QString::fromUtf8(lines.at(block))).hasMatch())
        --block;
    if (block < 0)
        return false;
    bool good = false;
    for (int i = block + 1; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        if (line.isEmpty())
            continue;
        if (line.size() < 3 || !line.startsWith("  ") || line.at(2) == ' ')
            return false;
        good = good || line.startsWith("  Good signature from ");
    }
    return good;
}

// The installed program's permission bits, or 0755 where none is installed.
mode_t programMode(const QString &program)
{
    struct stat status;
    if (::stat(QFile::encodeName(program).constData(), &status) == 0 && S_ISREG(status.st_mode))
        return status.st_mode & 0777;
    return 0755;
}

// Gives the copied program its permissions and writes it to the disk, so that the rename puts a
// whole program that may run in the old one's place.
bool settleCopy(const QString &copy, mode_t mode)
{
    const int fd = ::open(QFile::encodeName(copy).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    bool settled = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::fchmod(fd, mode) == 0 && ::fsync(fd) == 0;
    settled = ::close(fd) == 0 && settled;
    return settled;
}

bool hasEntries(const QList<QByteArray> &entries)
{
    for (const QByteArray &entry : entries) {
        if (!entry.isEmpty())
            return true;
    }
    return false;
}

} // namespace

// Copies update files from the stick into the update folder on the event loop, one piece per turn,
// so that the interface keeps running and nothing is left running once the copy object is gone.
// Each stick file is opened below the stick without following a link and only when it is a
// regular file; it is copied up to the size it had then (a file that grows or shrinks meanwhile
// fails the copy) as a whole file (ConfinedFile::WholeFile), which takes the name once it is
// complete and synced. The copy writes back as it goes, so that the last sync has little left to
// do. It starts only when the files fit in the free space of the update folder's volume.
class UpdateCopy : public QObject
{
public:
    using Done = std::function<void(bool)>;

    UpdateCopy(QObject *parent, Done done)
        : QObject(parent)
        , m_done(std::move(done))
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { step(); });
    }

    // An unfinished copy leaves only the files it has already completed.
    ~UpdateCopy() override { stop(); }

    // Opens every file and starts the copy; false, with nothing opened or written, when one of the
    // names holds no regular file of the stick or the files need more than `freeBytes` (-1 for
    // unknown, which copies nothing either).
    bool start(const QString &stick, const QStringList &names, const QString &folder, qint64 freeBytes)
    {
        stop();
        qint64 needed = 0;
        for (const QString &name : names) {
            Source source;
            source.name = name;
            source.fd = ConfinedFile::open(stick, stick + QLatin1Char('/') + name, QIODevice::ReadOnly);
            struct stat status;
            if (source.fd < 0 || ::fstat(source.fd, &status) != 0) {
                if (source.fd >= 0)
                    ::close(source.fd);
                stop();
                return false;
            }
            source.size = status.st_size;
            needed += source.size;
            m_sources << source;
        }
        m_folder = folder;
        if (!QFileInfo(folder).isDir() || freeBytes < 0 || needed > freeBytes) {
            stop();
            return false;
        }
        m_timer.start();
        return true;
    }

    bool running() const { return m_timer.isActive(); }

private:
    struct Source {
        QString name;
        int fd = -1;
        qint64 size = 0;
    };

    // Each piece is written back as the next one is copied: a turn waits at most for the piece
    // the turn before started to write, which has had a turn's time to reach the disk.
    static constexpr qint64 piece = 1024 * 1024;

    void step()
    {
        if (m_sources.isEmpty()) {
            finish(true);
            return;
        }
        Source &source = m_sources.first();
        if (!m_target) {
            m_target.reset(new ConfinedFile::WholeFile);
            if (!m_target->open(m_folder, m_folder + QLatin1Char('/') + source.name)) {
                finish(false);
                return;
            }
        }
        if (m_copied < source.size) {
            QByteArray buffer(int(qMin(piece, source.size - m_copied)), Qt::Uninitialized);
            const ssize_t got = ::read(source.fd, buffer.data(), size_t(buffer.size()));
            if (got < 0 && errno == EINTR)
                return;
            // A file that ends early has shrunk since it was opened.
            if (got <= 0 || !m_target->write(buffer.constData(), got)) {
                finish(false);
                return;
            }
            m_copied += got;
            if (!m_target->syncSoFar())
                finish(false);
            return;
        }
        // The disk catches up a MiB a turn, so that the commit's sync has little left to wait for.
        if (!m_target->settled()) {
            if (!m_target->syncSoFar(true))
                finish(false);
            return;
        }
        // Every byte the file held is copied: one more is a file that grew meanwhile.
        char more;
        ssize_t extra;
        do {
            extra = ::read(source.fd, &more, 1);
        } while (extra < 0 && errno == EINTR);
        if (extra != 0 || !m_target->commit()) {
            finish(false);
            return;
        }
        m_target.reset();
        ::close(source.fd);
        m_sources.removeFirst();
        m_copied = 0;
    }

    void finish(bool copied)
    {
        stop();
        // The handler may release this object; it is deleted later, not from inside its step.
        m_done(copied);
    }

    // Closes everything and removes an unfinished file.
    void stop()
    {
        m_timer.stop();
        m_target.reset();
        for (const Source &source : qAsConst(m_sources))
            ::close(source.fd);
        m_sources.clear();
        m_copied = 0;
    }

    Done m_done;
    QTimer m_timer;
    QList<Source> m_sources;
    QString m_folder;
    std::unique_ptr<ConfinedFile::WholeFile> m_target;
    qint64 m_copied = 0;
};

SoftwareUpdater::SoftwareUpdater()
    : QObject(nullptr)
{
    installedCommit = revParse(instrumentPath(installedRepository));
}

SoftwareUpdater::~SoftwareUpdater()
{
    // A scan whose copy or listing ends here is over: the facade no longer shows it running.
    if (copyJob || tarProcess)
        stopScan();
    delete copyJob.data();
    // A process still running when it is deleted is ended.
    delete tarProcess.data();
    releaseStick();
}

ResourceManager *SoftwareUpdater::facade() const
{
    return ResourceManager::rmPtr();
}

ProcessRunner *SoftwareUpdater::runner() const
{
    return facade()->processRunner();
}

QString SoftwareUpdater::instrumentPath(const QString &path) const
{
    return QFileInfo(facade()->instrumentRoot().path(path)).absoluteFilePath();
}

QString SoftwareUpdater::updateFolder() const
{
    updateDir.setPath(instrumentPath(QStringLiteral("/var/Lanthor")));
    return updateDir.absolutePath();
}

QString SoftwareUpdater::existingFile(const QString &folder, const QString &name)
{
    if (!isPlainName(name))
        return QString();
    const QString path = folder + QLatin1Char('/') + name;
    return QFileInfo::exists(path) ? path : QString();
}

template <typename Handler>
void SoftwareUpdater::startProcess(QPointer<RunningProcess> &slot, const QString &program,
                                   const QStringList &arguments, Handler handler)
{
    release(slot);
    RunningProcess *process = runner()->start(program, arguments);
    slot = process;
    connect(process, &RunningProcess::finished, this, handler);
}

// Deleted later, so that a process may be released from inside its own handler.
void SoftwareUpdater::release(QPointer<RunningProcess> &process)
{
    if (process) {
        process->disconnect();
        process->deleteLater();
    }
    process = nullptr;
}

void SoftwareUpdater::releaseStick()
{
    if (m_stick)
        m_stick->releaseUse(m_stickUse);
    m_stick = nullptr;
}

void SoftwareUpdater::stopScan()
{
    facade()->setCheckingUsb(false);
}

void SoftwareUpdater::announceSystemUpdate()
{
    facade()->setVersionStatusQml(QStringLiteral("System Update Available"));
    facade()->setSystemUpdateAvail(true);
    systemUpdatePending = true;
    facade()->setCheckingUsb(false);
}

void SoftwareUpdater::startProgressTimer()
{
    if (progressTimer) {
        progressTimer->stop();
        progressTimer->deleteLater();
    }
    progressTimer = new QTimer;
    progressTimer->setInterval(progressIntervalMs);
    connect(progressTimer, &QTimer::timeout, this, &SoftwareUpdater::updateOSTreeOfflineProgess);
    progress = 0;
    progressTimer->start();
}

bool SoftwareUpdater::busy() const
{
    if (copyJob && copyJob->running())
        return true;
    for (const RunningProcess *process : { tarProcess.data(), ostreeProcess.data(), firmwareProcess.data() }) {
        if (process && !process->hasFinished())
            return true;
    }
    return false;
}

void SoftwareUpdater::endUpdate()
{
    if (progressTimer)
        progressTimer->stop();
    extractDir.reset();
}

void SoftwareUpdater::failUpdate(const QString &status)
{
    facade()->setVersionStatusQml(status);
    endUpdate();
    facade()->setVersionProgressQml(0);
    emit softwareUpdateCompleted(QVariant(false));
}

bool SoftwareUpdater::commitIsSigned(const QString &commit)
{
    if (commit.isEmpty())
        return false;
    const ProcessRunner::Result shown =
        runner()->run(QStringLiteral("ostree"), { QStringLiteral("show"), commit }, commitCheckTimeoutMs);
    return shown.succeeded() && hasGoodSignature(shown.standardOutput);
}

void SoftwareUpdater::updateSoftware()
{
    if (busy())
        return;
    facade()->backupDatabase();

    if (systemUpdatePending) {
        facade()->setVersionStatusQml(QStringLiteral("Updating System"));
        facade()->setVersionProgressQml(0);
        startProgressTimer();
        targetCommit.clear();
        // Only the checked superblocks that are still to be applied come out of the archive, into a
        // folder of their own, so that nothing an earlier archive left behind is written through.
        const QString folder = updateFolder();
        QDir().mkpath(folder);
        extractDir.reset(new QTemporaryDir(folder + QStringLiteral("/superblocks-XXXXXX")));
        if (!extractDir->isValid()) {
            systemUpdateFailed();
            return;
        }
        QStringList arguments { QStringLiteral("-xzf"), folder + QLatin1Char('/') + updateArchive,
                                QStringLiteral("-C"), extractDir->path(), QStringLiteral("--no-same-owner"),
                                QStringLiteral("--no-same-permissions"), QStringLiteral("--") };
        for (const QByteArray &entry : qAsConst(superblocks)) {
            if (!entry.isEmpty())
                arguments << QString::fromLatin1(entry);
        }
        startProcess(tarProcess, QStringLiteral("tar"), arguments, [this](const ProcessRunner::Result &result) {
            release(tarProcess);
            if (result.succeeded())
                applyNextSuperblock();
            else
                systemUpdateFailed();
        });
        return;
    }

    if (ostreeUpdate) {
        updateOSTreeOffline();
        return;
    }

    if (!firmwareFile.isEmpty()) {
        QString path = existingFile(updateFolder(), firmwareFile);
        if (path.isEmpty())
            path = existingFile(instrumentPath(QStringLiteral("/usr/share/lanthor")), firmwareFile);
        firmwareFile = path;
        flashFirmware();
        firmwareFile.clear();
        return;
    }

    if (!existingFile(updateFolder(), applicationFile).isEmpty()) {
        updateApplication();
        applicationFile.clear();
    }
}

void SoftwareUpdater::checkForFirmwareUpdate()
{
    firmwareFile.clear();
    const QStringList names =
        listNames(instrumentPath(QStringLiteral("/usr/share/lanthor")), { QStringLiteral("LanthorSlave*.hex") });
    for (const QString &name : names) {
        if (name.contains(QLatin1String("LanthorSlave")) && isPlainName(name))
            firmwareFile = name;
    }
}

void SoftwareUpdater::checkUSBForUpdates()
{
    if (busy())
        return;
    // A new scan starts from nothing: what an earlier scan found is no longer what gets installed.
    systemUpdatePending = false;
    superblocks.clear();
    firmwareFile.clear();
    applicationFile.clear();
    updateArchive.clear();
    facade()->setSystemUpdateAvail(false);
    facade()->setMspUpdateAvail(false);
    releaseStick();
    USBDisk *disk = facade()->usbDisk;
    if (!disk)
        return;
    m_stick = disk;
    m_stickUse = disk->takeUse();
    if (!m_stickUse.mounted()) {
        releaseStick();
        return;
    }
    facade()->setCheckingUsb(true);

    const QStringList names = listStickFiles(disk->mountPoint(),
                                             { QStringLiteral("zelkaZothK450Updates*.swu"),
                                               QStringLiteral("zelkaZothK450Updates*.tgz"),
                                               QStringLiteral("LanthorSlave*.hex"), QStringLiteral("Lanthor_V*") });
    applicationFile.clear();
    firmwareFile.clear();
    updateArchive.clear();
    for (const QString &name : names) {
        if (!isPlainName(name))
            continue;
        if (name.contains(QLatin1String("LanthorSlave")))
            firmwareFile = name;
        if (name.contains(QLatin1String("Lanthor_V")))
            applicationFile = name;
        if (name.contains(QLatin1String("zelkaZothK450Updates_")))
            updateArchive = name;
    }
    filesToCopy.clear();
    for (const QString &name : { firmwareFile, applicationFile, updateArchive }) {
        if (!name.isEmpty())
            filesToCopy << name;
    }

    if (filesToCopy.isEmpty()) {
        releaseStick();
        stopScan();
    } else {
        copyUpdateFiles();
    }

    if (rebootRequired) {
        facade()->setVersionStatusQml(QStringLiteral("Reboot required to perform upgrade."));
        facade()->setPromptReboot(true);
    }
}

void SoftwareUpdater::copyUpdateFiles()
{
    if (copyJob)
        copyJob->deleteLater();
    const QString stick = m_stick ? m_stick->mountPoint() : instrumentPath(QStringLiteral("/media/usb"));
    const QString folder = updateFolder();
    QDir().mkpath(folder);
    const QStringList names = filesToCopy;
    filesToCopy.clear();
    qDebug().noquote() << "Copying files:" << names.join(QLatin1Char(' '));
    copyJob = new UpdateCopy(this, [this](bool copied) { updateFilesCopied(copied); });
    const qint64 free = facade()->volumeProbe()->volumeAt(folder).bytesAvailable;
    if (!copyJob->start(stick, names, folder, free))
        updateFilesCopied(false);
}

void SoftwareUpdater::updateFilesCopied(bool copied)
{
    if (copyJob)
        copyJob->deleteLater();
    copyJob = nullptr;
    releaseStick();
    if (!copied) {
        // What was not copied is not installed either (an older file of that name may be there).
        firmwareFile.clear();
        applicationFile.clear();
        updateArchive.clear();
        stopScan();
        return;
    }

    if (updateArchive.contains(QLatin1String(".tgz")) || updateArchive.contains(QLatin1String(".swu"))) {
        if (!testArchive(updateArchive)) {
            stopScan();
            return;
        }
        startProcess(tarProcess, QStringLiteral("tar"),
                     { QStringLiteral("-tzf"), updateFolder() + QLatin1Char('/') + updateArchive },
                     &SoftwareUpdater::updateTarFilesListed);
        return;
    }

    if (!firmwareFile.isEmpty()) {
        facade()->setMspUpdateAvail(true);
        facade()->setVersionStatusQml(QStringLiteral("New firmware available!"));
    }
    if (!applicationFile.isEmpty()) {
        facade()->setSystemUpdateAvail(true);
        facade()->setVersionStatusQml(QStringLiteral("New Application Available!"));
    }
    if (ostreeUpdate) {
        facade()->setSystemUpdateAvail(true);
        facade()->setVersionStatusQml(QStringLiteral("New system update available!"));
    }
}

bool SoftwareUpdater::testArchive(const QString &fileName)
{
    if (!isPlainName(fileName))
        return false;
    return runner()
        ->run(QStringLiteral("gzip"), { QStringLiteral("-t"), updateFolder() + QLatin1Char('/') + fileName },
              archiveTestTimeoutMs)
        .succeeded();
}

void SoftwareUpdater::updateTarFilesListed(const ProcessRunner::Result &result)
{
    release(tarProcess);
    superblocks.clear();
    if (!result.succeeded()) {
        stopScan();
        return;
    }
    // One entry that is not a plain superblock path spoils the whole archive.
    const QList<QByteArray> entries = result.standardOutput.split('\n');
    for (const QByteArray &entry : entries) {
        const QString name = QString::fromLatin1(entry);
        if (!entry.isEmpty() && !isSuperblockEntry(name, superblockCommit(name))) {
            stopScan();
            return;
        }
    }
    superblocks = entries;
    dropAppliedSuperblocks();
    if (!hasEntries(superblocks)) {
        superblocks.clear();
        stopScan();
        return;
    }
    announceSystemUpdate();
}

QString SoftwareUpdater::superblockCommit(const QString &entry) const
{
    // Only the entry's own name counts: a folder named like a superblock holds no superblock.
    static const QRegularExpression pattern(QStringLiteral("^superblock_\\d+_([a-fA-F0-9]+)"),
                                            QRegularExpression::CaseInsensitiveOption);
    return pattern.match(entry.section(QLatin1Char('/'), -1)).captured(1);
}

QString SoftwareUpdater::remoteCommit()
{
    const ProcessRunner::Result result =
        runner()->run(QStringLiteral("ostree"), { QStringLiteral("rev-parse"), remoteBranch }, remoteCommitTimeoutMs);
    return result.succeeded() ? QString::fromUtf8(result.standardOutput).simplified() : QString();
}

QString SoftwareUpdater::revParse(const QString &repository)
{
    QStringList arguments { QStringLiteral("rev-parse"), branch };
    if (repository != installedRepository)
        arguments << QStringLiteral("--repo=") + repository;
    const ProcessRunner::Result result = runner()->run(QStringLiteral("ostree"), arguments, revParseTimeoutMs);
    return result.succeeded() ? QString::fromUtf8(result.standardOutput) : QString();
}

void SoftwareUpdater::dropAppliedSuperblocks()
{
    // Without the current commit there is no telling where to start: nothing is applied.
    const QString current = remoteCommit().left(8);
    if (current.isEmpty()) {
        superblocks.clear();
        return;
    }
    for (int i = superblocks.size() - 1; i >= 0; --i) {
        if (superblockCommit(QString::fromLatin1(superblocks.at(i))) == current) {
            superblocks.erase(superblocks.begin(), superblocks.begin() + i + 1);
            if (!superblocks.isEmpty() && superblocks.first().isEmpty())
                superblocks.removeFirst();
            return;
        }
    }
}

void SoftwareUpdater::updateOSTreeOfflineProgess()
{
    progress += 5;
    if (progress > 99)
        progress = 0;
    facade()->setVersionProgressQml(progress);
}

void SoftwareUpdater::applyNextSuperblock()
{
    while (!superblocks.isEmpty() && superblocks.first().isEmpty())
        superblocks.removeFirst();
    if (!superblocks.isEmpty()) {
        currentSuperblock = superblocks.takeFirst();
        const QString entry = QString::fromLatin1(currentSuperblock);
        targetCommit = superblockCommit(entry);
        const QString path = extractedSuperblock(entry);
        if (path.isEmpty()) {
            systemUpdateFailed();
            return;
        }
        startProcess(ostreeProcess, QStringLiteral("ostree"),
                     { QStringLiteral("static-delta"), QStringLiteral("apply-offline"), path },
                     &SoftwareUpdater::checkSuperblock);
        return;
    }
    if (targetCommit.isEmpty()) {
        systemUpdateFailed();
        return;
    }
    startProcess(ostreeProcess, QStringLiteral("ostree"), { QStringLiteral("reset"), remoteBranch, targetCommit },
                 &SoftwareUpdater::updateSuperblocksApplied);
}

QString SoftwareUpdater::extractedSuperblock(const QString &entry) const
{
    if (!extractDir || !extractDir->isValid())
        return QString();
    const QString folder = QFileInfo(extractDir->path()).canonicalFilePath();
    const QFileInfo file(QDir::cleanPath(extractDir->path() + QLatin1Char('/') + entry));
    if (folder.isEmpty() || file.isSymLink() || !file.isFile())
        return QString();
    const QString path = file.canonicalFilePath();
    return path.startsWith(folder + QLatin1Char('/')) ? path : QString();
}

void SoftwareUpdater::checkSuperblock(const ProcessRunner::Result &result)
{
    if (result.succeeded() && commitIsSigned(targetCommit))
        applyNextSuperblock();
    else
        systemUpdateFailed();
}

void SoftwareUpdater::updateSuperblocksApplied(const ProcessRunner::Result &result)
{
    if (result.succeeded())
        deployNewImage();
    else
        systemUpdateFailed();
}

void SoftwareUpdater::deployNewImage()
{
    startProcess(ostreeProcess, QStringLiteral("ostree"),
                 { QStringLiteral("admin"), QStringLiteral("deploy"), branch }, &SoftwareUpdater::newImageDeployed);
}

void SoftwareUpdater::newImageDeployed(const ProcessRunner::Result &result)
{
    release(ostreeProcess);
    if (!result.succeeded()) {
        systemUpdateFailed();
        return;
    }
    systemUpdatePending = false;
    endUpdate();
    facade()->setVersionStatusQml(QStringLiteral("Rebooting System"));
    if (!facade()->reboot())
        systemUpdateFailed();
}

void SoftwareUpdater::systemUpdateFailed()
{
    release(ostreeProcess);
    release(tarProcess);
    releaseStick();
    superblocks.clear();
    systemUpdatePending = false;
    failUpdate(QStringLiteral("System Update Failed"));
}

void SoftwareUpdater::systemUpdateReady(int result)
{
    if (result == 0)
        announceSystemUpdate();
}

void SoftwareUpdater::offlineUpdateProcessed(bool success)
{
    if (success)
        systemUpdateReady(0);
}

void SoftwareUpdater::updateSystemFinished(bool success)
{
    facade()->setVersionStatusQml(QStringLiteral("System Update ")
                                  + (success ? QStringLiteral("Completed") : QStringLiteral("Failed!")));
    emit softwareUpdateCompleted(QVariant(success));
}

void SoftwareUpdater::flashFirmware()
{
    if (firmwareFile.isEmpty() || !QFileInfo(firmwareFile).isAbsolute() || !QFileInfo::exists(firmwareFile))
        return;
    facade()->setVersionProgressQml(0);
    facade()->setVersionStatusQml(QStringLiteral("Updating firmware: Starting..."));
    startProcess(firmwareProcess, QStringLiteral("python"),
                 { QStringLiteral("-m"), QStringLiteral("msp430.bsl5.uart"), QStringLiteral("-p"),
                   instrumentPath(QStringLiteral("/dev/ttymxc1")), QStringLiteral("-e"), QStringLiteral("-P"),
                   firmwareFile, QStringLiteral("-r") },
                 &SoftwareUpdater::updateFirmwareFinished);
    connect(firmwareProcess, &RunningProcess::errorOutputReady, this, &SoftwareUpdater::updateFirmwareStatusUpdate);
}

void SoftwareUpdater::updateFirmwareStatusUpdate()
{
    if (!firmwareProcess)
        return;
    QByteArray bytes = firmwareProcess->readErrorOutput();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    const QString text = QString::fromLocal8Bit(bytes);
    if (text.contains(QLatin1String("Erasing"))) {
        facade()->setVersionProgressQml(0);
        facade()->setVersionStatusQml(QStringLiteral("Updating firmware: Erasing..."));
    } else if (text.contains(QLatin1String("Programming..."))) {
        facade()->setVersionProgressQml(0);
        facade()->setVersionStatusQml(QStringLiteral("Updating firmware: Programming..."));
    } else if (text.contains(QLatin1Char('%'))) {
        bool isNumber = false;
        const int percent = text.left(text.indexOf(QLatin1Char('%'))).toInt(&isNumber, 10);
        facade()->setVersionProgressQml(isNumber ? percent : 0);
    } else if (text.contains(QLatin1String("Programming: OK"))) {
        facade()->setVersionStatusQml(QStringLiteral("Firmware Updated Successfully!"));
    }
}

void SoftwareUpdater::updateFirmwareFinished(const ProcessRunner::Result &result)
{
    release(firmwareProcess);
    firmwareFile.clear();
    if (!result.succeeded()) {
        failUpdate(QStringLiteral("Firmware Update Failed"));
        return;
    }
    endUpdate();
    facade()->setVersionStatusQml(QStringLiteral("Updating firmware: Rebooting"));
    if (!facade()->reboot()) {
        failUpdate(QStringLiteral("Firmware Update Failed"));
        return;
    }
    emit softwareUpdateCompleted(QVariant(true));
}

void SoftwareUpdater::updateApplication()
{
    facade()->setVersionProgressQml(25);
    facade()->setVersionStatusQml(QStringLiteral("Updating Appication: Copying..."));
    facade()->setUpdateInProgress(true);
    const QString source = existingFile(updateFolder(), applicationFile);
    // The copy goes to a name of its own beside the program; only a complete copy takes its place.
    const QString program = instrumentPath(QStringLiteral("/opt/Lanthor/bin/Lanthor"));
    const QString copy = program + QStringLiteral(".new");
    const auto failed = [this] {
        facade()->setUpdateInProgress(false);
        failUpdate(QStringLiteral("Application Update Failed"));
    };
    const ProcessRunner::Result copied =
        source.isEmpty() ? ProcessRunner::Result()
                         : runner()->run(QStringLiteral("cp"), { QStringLiteral("-f"), source, copy },
                                         applicationCopyTimeoutMs);
    // The copy takes the stick file's mode (not always executable): it gets the installed
    // program's permissions and reaches the disk before it replaces anything.
    if (!copied.succeeded() || !settleCopy(copy, programMode(program))) {
        // Nothing was replaced, so nothing is restarted and the update is over.
        QFile::remove(copy);
        failed();
        return;
    }
    // The rename replaces the old program in one step, so there is always a whole program at
    // its path. A copy that cannot be renamed is complete, so it stays for a later try.
    if (std::rename(QFile::encodeName(copy).constData(), QFile::encodeName(program).constData()) != 0) {
        failed();
        return;
    }
    // The rename itself reaches the disk.
    syncFolder(QFile::encodeName(QFileInfo(program).path()));
    facade()->setVersionStatusQml(QStringLiteral("Updating Application: Restarting..."));
    if (!facade()->restartApp()) {
        failed();
        return;
    }
    emit softwareUpdateCompleted(QVariant(true));
}

void SoftwareUpdater::updateOSTreeOffline()
{
    facade()->setVersionStatusQml(QStringLiteral("Starting OSTree Update..."));
    facade()->setVersionProgressQml(0);
    startProgressTimer();
    releaseStick();
    USBDisk *disk = facade()->usbDisk;
    if (disk) {
        m_stick = disk;
        m_stickUse = disk->takeUse();
    }
    const QString stick = disk ? disk->mountPoint() : instrumentPath(QStringLiteral("/media/usb"));
    startProcess(ostreeProcess, QStringLiteral("ostree"),
                 { QStringLiteral("pull-local"), QStringLiteral("--remote=qt-os"),
                   stick + QStringLiteral("/ostree-update"), branch },
                 &SoftwareUpdater::updateOSTreeOffline2);
}

void SoftwareUpdater::updateOSTreeOffline2(const ProcessRunner::Result &result)
{
    release(ostreeProcess);
    // The pulled commit is deployed only when the pull ended well and the commit is signed.
    if (!result.succeeded() || !commitIsSigned(remoteCommit())) {
        systemUpdateFailed();
        return;
    }
    facade()->setVersionStatusQml(QStringLiteral("Update Pulled, Deploying..."));
    startProcess(ostreeProcess, QStringLiteral("ostree"),
                 { QStringLiteral("admin"), QStringLiteral("deploy"), remoteBranch },
                 &SoftwareUpdater::updateOSTreeOffline3);
}

void SoftwareUpdater::updateOSTreeOffline3(const ProcessRunner::Result &result)
{
    release(ostreeProcess);
    if (!result.succeeded()) {
        systemUpdateFailed();
        return;
    }
    endUpdate();
    facade()->setVersionStatusQml(QStringLiteral("Update Deployed, Rebooting..."));
    if (!facade()->reboot()) {
        systemUpdateFailed();
        return;
    }
    emit softwareUpdateCompleted(QVariant(true));
}

QString SoftwareUpdater::firmwareFileVersion(const QString &fileName) const
{
    static const QRegularExpression pattern(QStringLiteral("LanthorSlave_v(\\d+\\.\\d+)\\.hex"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("0.0");
}

bool SoftwareUpdater::versionGreater(const QString &first, const QString &second)
{
    static const QRegularExpression separators(QStringLiteral("[.-]"));
    const QStringList firstParts = first.split(separators);
    const QStringList secondParts = second.split(separators);
    if (firstParts.size() != secondParts.size() || firstParts.size() < 1)
        return false;
    // Unsigned, so that a long text wraps instead of overflowing.
    const auto value = [](const QStringList &parts) {
        quint64 total = 0;
        for (const QString &part : parts)
            total = total * 1000 + part.toULongLong(nullptr, 10);
        return total;
    };
    return value(firstParts) > value(secondParts);
}

QString SoftwareUpdater::normalizedVersion(const QString &version) const
{
    static const QRegularExpression separators(QStringLiteral("[.V-]"));
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    QStringList numbers;
    for (const QString &part : version.split(separators)) {
        if (digits.match(part).hasMatch())
            numbers << part;
    }
    if (numbers.size() < 3)
        return QStringLiteral("0.0.0.0");
    if (numbers.size() == 3)
        numbers << QString();
    return numbers.join(QLatin1Char('.'));
}
