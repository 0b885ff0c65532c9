// HTTP requests to one titrator. Requests wait in a queue and go out one at a
// time; each owns its reply, its time-out and the function told of its end, so
// a request can never be finished with another request's reply.
#include "titratorfetcher.h"

#include "downloadstorage.h"
#include "systemvolumeprobe.h"
#include "temporaryfiles.h"
#include "titratoraddress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString InfoPath = QStringLiteral("/info.json");
const QString DatabasePath = QStringLiteral("/LanthorDB");
// Most of the body written between two checks of the room left.
const qint64 WritePieceBytes = 16 * 1024;

// Only a 2xx answer counts; a redirect is not followed and is a failure.
bool isSuccessStatus(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

// What stands at a name of the open folder, never followed if it is a link: 0 for nothing, or
// the file's type bits.
mode_t typeAt(int folder, const QByteArray &name)
{
    struct stat status {};
    if (::fstatat(folder, name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0)
        return 0;
    return status.st_mode & S_IFMT;
}

// Whether the name of the open folder holds the file open as `descriptor`.
bool namesFile(int folder, const QByteArray &name, int descriptor)
{
    struct stat named {};
    struct stat held {};
    return ::fstatat(folder, name.constData(), &named, AT_SYMLINK_NOFOLLOW) == 0 && ::fstat(descriptor, &held) == 0
           && named.st_dev == held.st_dev && named.st_ino == held.st_ino;
}

// The temporary names that earlier versions of this program gave a download's body beside its
// final name: "DB_<seconds>.part." and six letters or digits. Such a file is removed only when
// nobody holds it (TemporaryFiles::removeAbandoned): its writer kept it open until it had its
// name.
bool isEarlierPartName(const QByteArray &name)
{
    const QByteArray marker(".part.");
    const int at = name.indexOf(marker);
    if (!name.startsWith("DB_") || at <= 3 || at > 3 + 19 || name.size() != at + marker.size() + 6)
        return false;
    for (int i = 3; i < name.size(); ++i) {
        const char c = name.at(i);
        const bool digit = c >= '0' && c <= '9';
        const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (i < at ? !digit : (i >= at + marker.size() && !digit && !letter))
            return false;
    }
    return true;
}

// What the worker that commits a body found.
struct CommitResult
{
    bool stored = false;
    // The name was taken meanwhile by a plain file, which is kept as it is.
    bool keptExisting = false;
    int error = 0;
};

// What the worker commits: the body's file in its held folder.
struct CommitWork
{
    const DownloadStorage *storage = nullptr;
    const HeldFolder *folder = nullptr;
    int descriptor = -1;
    // Empty for a file without a name yet.
    QByteArray temporary;
    QByteArray target;
    bool madeFolder = false;
    qint64 written = 0;
};

// The last steps of a complete body on the disk: its bytes synced, its size checked, its final
// name given in its folder without replacing anything, and that name (and the folder's own name
// when the download made the folder) synced. A folder no longer at its place (moved away, a link
// put there) gets no file. On a failure after the name is given the file is removed again.
CommitResult commitBody(const CommitWork &work)
{
    CommitResult result;
    const int folder = work.folder->descriptor();
    if (work.storage->syncFile(work.descriptor) != 0) {
        result.error = errno;
        return result;
    }
    struct stat status {};
    if (::fstat(work.descriptor, &status) != 0 || status.st_size != work.written) {
        // Changed under the download by something else.
        result.error = errno;
        return result;
    }
    if (!work.folder->inPlace()) {
        result.error = ENOENT;
        return result;
    }
    const int named = work.temporary.isEmpty()
        ? work.storage->nameFile(work.descriptor, folder, work.target)
        : work.storage->renameWithoutReplacing(folder, work.temporary, work.target);
    if (named != 0) {
        result.error = errno;
        // A file of that name appeared during the transfer: it stays as it is.
        result.keptExisting = typeAt(folder, work.target) == S_IFREG && !namesFile(folder, work.target, work.descriptor);
        return result;
    }
    if (work.storage->syncFolder(folder) != 0
        || (work.madeFolder && work.storage->syncFolder(work.folder->rootDescriptor()) != 0))
        result.error = errno;
    else if (!work.folder->inPlace())
        result.error = ENOENT;
    if (result.error != 0) {
        if (namesFile(folder, work.target, work.descriptor))
            ::unlinkat(folder, work.target.constData(), 0);
        return result;
    }
    result.stored = true;
    return result;
}

} // namespace

QNetworkAccessManager *TitratorFetcher::sharedManager()
{
    static QPointer<QNetworkAccessManager> manager;
    if (!manager)
        manager = new QNetworkAccessManager(QCoreApplication::instance());
    return manager;
}

TitratorFetcher::TitratorFetcher(const QString &ip, int timeout, quint16 port, QObject *parent)
    : QObject(parent)
    , m_timeout(timeout)
    , m_port(port)
    , m_manager(sharedManager())
{
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &TitratorFetcher::handleTimeout);
    m_progressTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_progressTimer, &QTimer::timeout, this, &TitratorFetcher::weighProgress);
    setIp(ip);
}

TitratorFetcher::~TitratorFetcher()
{
    m_queue.clear();
    if (m_commit) {
        // Its file is in use on the worker until it ends; a sync is bounded by the disk.
        disconnect(m_commit, nullptr, this, nullptr);
        m_commit->wait();
        delete m_commit;
        m_commit = nullptr;
    }
    releaseReply(true);
    discardTemporaryFile();
}

void TitratorFetcher::setIp(const QString &ip)
{
    const QString address = TitratorAddress::normalised(ip);
    m_baseUrl = QUrl();
    if (!address.isEmpty()) {
        QUrl url;
        url.setScheme(QStringLiteral("http"));
        url.setHost(address);
        if (m_port != 80)
            url.setPort(m_port);
        url.setPath(QStringLiteral("/"));
        m_baseUrl = url;
    }
    // The manager is shared, and its connections are kept per address, so a
    // new address needs no clearing.
}

void TitratorFetcher::setStorageLimits(const VolumeProbe *volumes, qint64 sizeLimit)
{
    m_volumes = volumes;
    m_sizeLimit = sizeLimit;
}

void TitratorFetcher::setStorageCalls(const DownloadStorage *storage)
{
    m_storage = storage;
}

void TitratorFetcher::setProgressFloor(qint64 bytesPerSecond, int windowMs)
{
    m_floorRate = qMax<qint64>(bytesPerSecond, 0);
    m_floorWindowMs = qMax(windowMs, 0);
}

void TitratorFetcher::fetchInfo(Completion done)
{
    enqueue({Kind::Info, QDir(), std::move(done)});
}

void TitratorFetcher::fetchDatabaseTime(Completion done)
{
    enqueue({Kind::DatabaseTime, QDir(), std::move(done)});
}

void TitratorFetcher::fetchDatabase(const QDir &dir, Completion done)
{
    enqueue({Kind::Database, dir, std::move(done)});
}

void TitratorFetcher::enqueue(Request request)
{
    m_queue.enqueue(std::move(request));
    startNext();
}

void TitratorFetcher::startNext()
{
    if (m_active || m_queue.isEmpty())
        return;
    m_current = m_queue.dequeue();
    m_active = true;
    m_body.clear();
    discardTemporaryFile();
    m_targetName.clear();
    m_filePath.clear();
    m_madeFolder = false;
    m_written = 0;
    m_keepExisting = false;
    m_databaseWritten = false;
    m_checkedUpTo = -1;
    m_room = 0;
    m_notStored = false;

    if (!m_baseUrl.isValid()) {
        // Not a dotted-decimal IPv4 address: nothing is sent, and the request
        // fails from the event loop like any other.
        m_timer.start(0);
        return;
    }
    QUrl url(m_baseUrl);
    url.setPath(m_current.kind == Kind::Info ? InfoPath : DatabasePath);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    // No compression is offered: Qt then neither asks for gzip nor inflates an answer, which
    // it would do in memory, without bound, whatever the read buffer holds.
    request.setRawHeader("Accept-Encoding", "identity");

    m_reply = m_current.kind == Kind::DatabaseTime ? m_manager->head(request)
                                                    : m_manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &TitratorFetcher::handleFetch);
    if (m_current.kind == Kind::Database)
        m_reply->setReadBufferSize(ReadBufferSize);
    if (m_current.kind != Kind::DatabaseTime) {
        connect(m_reply, &QNetworkReply::metaDataChanged, this, &TitratorFetcher::handleMetaData);
        connect(m_reply, &QIODevice::readyRead, this, &TitratorFetcher::handleReadyRead);
    }
    m_timer.start(m_timeout);
    m_progress.clear();
    if (m_current.kind == Kind::Database && m_floorRate > 0 && m_floorWindowMs > 0) {
        m_progressClock.start();
        m_progress.emplace_back(0, 0);
        m_progressTimer.start(qMax(m_floorWindowMs / ProgressChecksPerWindow, 1));
    }
}

// A download must bring the floor rate over every window; each pause is bounded by the time-out
// on its own, and this bounds a peer that sends just often enough to pass it.
void TitratorFetcher::weighProgress()
{
    if (!m_active || m_commit || m_current.kind != Kind::Database || m_progress.empty()) {
        m_progressTimer.stop();
        return;
    }
    const qint64 now = m_progressClock.elapsed();
    m_progress.emplace_back(now, m_written);
    const qint64 windowStart = now - m_floorWindowMs;
    // The weighing kept first is the latest one at or before the window's start.
    while (m_progress.size() > 1 && m_progress[1].first <= windowStart)
        m_progress.pop_front();
    if (m_progress.front().first > windowStart)
        return; // not a whole window yet
    const qint64 brought = m_written - m_progress.front().second;
    if (brought * 1000 < m_floorRate * m_floorWindowMs)
        fail();
}

void TitratorFetcher::handleMetaData()
{
    if (sender() != m_reply || !m_reply)
        return;
    // An answer that is not 2xx is settled when it ends; Qt reports an error
    // status itself then, so it is not aborted here.
    if (!isSuccessStatus(m_reply))
        return;
    if (m_current.kind == Kind::Info) {
        const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
        if (length.isValid() && length.toLongLong() > InfoSizeLimit)
            fail();
        return;
    }
    // The database transfer is limited by pauses, by the size no titrator's database reaches
    // and by the room left on the disk.
    m_timer.start(m_timeout);
    if (m_file < 0 && !m_keepExisting && !openDatabaseFile()) {
        fail();
        return;
    }
    if (m_keepExisting) {
        keepExistingFile();
        return;
    }
    // A body announced larger than the room is not waited for.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    if (length.isValid() && !roomFor(qMax<qint64>(length.toLongLong() - m_written, 0)))
        fail();
}

void TitratorFetcher::handleReadyRead()
{
    if (sender() != m_reply || !m_reply)
        return;
    if (!isSuccessStatus(m_reply)) {
        m_reply->readAll();
        return;
    }
    if (m_current.kind == Kind::Info) {
        m_body += m_reply->read(InfoSizeLimit + 1 - m_body.size());
        if (m_body.size() > InfoSizeLimit)
            fail();
        return;
    }
    m_timer.start(m_timeout);
    if (m_file < 0 && !m_keepExisting && !openDatabaseFile()) {
        fail();
        return;
    }
    if (m_keepExisting) {
        keepExistingFile();
        return;
    }
    if (!writeBody(m_reply->readAll()))
        fail();
}

// Written straight to the descriptor, in pieces with a check of the room before each, so that
// a failure is seen at the write that fails, with its reason.
bool TitratorFetcher::writeBody(const QByteArray &bytes)
{
    qint64 at = 0;
    while (at < bytes.size()) {
        const qint64 piece = qMin<qint64>(bytes.size() - at, WritePieceBytes);
        if (!roomFor(piece))
            return false;
        const DownloadStorage *storage = m_storage ? m_storage : DownloadStorage::system();
        const ssize_t written = storage->write(m_file, bytes.constData() + at, size_t(piece));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            noteStorageFailure(written < 0 ? errno : ENOSPC);
            return false;
        }
        at += written;
        m_written += written;
    }
    return true;
}

bool TitratorFetcher::readFreeSpace(qint64 *margin, qint64 *available) const
{
    const VolumeProbe *volumes = m_volumes ? m_volumes : SystemVolumeProbe::instance();
    const VolumeProbe::Volume volume = volumes->volumeAt(m_current.dir.absolutePath());
    if (volume.bytesTotal <= 0)
        return false;
    *margin = volume.bytesTotal / 100 * FreeSpaceMarginPercent;
    *available = volume.bytesAvailable;
    return true;
}

// The titrator answered: whatever the folder, the write, the sync or the rename of its body met
// (a read-only folder, a permission, an I/O error, a full disk, a quota), the disk failed the
// download, not the titrator.
void TitratorFetcher::noteStorageFailure(int error)
{
    m_notStored = true;
    qDebug().noquote() << QStringLiteral("Download of %1 not stored: %2")
                              .arg(m_filePath.isEmpty() ? m_current.dir.path() : m_filePath,
                                   QString::fromLocal8Bit(std::strerror(error)));
}

bool TitratorFetcher::roomFor(qint64 bytes)
{
    const qint64 size = m_written + bytes;
    if (m_sizeLimit >= 0 && size > m_sizeLimit) {
        m_notStored = true;
        return false;
    }
    if (size > m_checkedUpTo) {
        // The bytes written so far are already gone from the free space: what may still be
        // written is the free space above the margin, counted from here.
        qint64 margin = 0;
        qint64 available = 0;
        qint64 step = FreeSpaceRecheckBytes;
        if (readFreeSpace(&margin, &available)) {
            m_room = m_written + qMax<qint64>(available - margin, 0);
            step = qMin(step, margin / FreeSpaceRechecksPerMargin);
        } else {
            // A file system that tells nothing of its space: only the size limit holds.
            m_room = std::numeric_limits<qint64>::max();
        }
        m_checkedUpTo = qMin(m_room, m_written + step);
    }
    if (size > m_room) {
        m_notStored = true;
        return false;
    }
    return true;
}

bool TitratorFetcher::openDatabaseFile()
{
    if (!isSuccessStatus(m_reply))
        return false;
    const QDateTime modified = m_reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    if (!modified.isValid())
        return false;
    const QString folder = m_current.dir.absolutePath();
    const QString name = QStringLiteral("DB_") + QString::number(modified.toSecsSinceEpoch());
    m_filePath = m_current.dir.filePath(name);
    m_targetName = QFile::encodeName(name);
    m_fileModified = modified;
    if (!m_folder.open(QFileInfo(folder).path(), QFileInfo(folder).fileName(), true, &m_madeFolder)) {
        noteStorageFailure(errno);
        return false;
    }
    // What earlier writers left in the folder goes before anything else is written there.
    removeLeftovers();
    TemporaryFiles::removeAbandoned(m_folder.descriptor(), isEarlierPartName);
    if (const mode_t type = typeAt(m_folder.descriptor(), m_targetName)) {
        // An earlier download: kept as it is. Anything else there makes the
        // download fail, and it is not touched either.
        m_keepExisting = type == S_IFREG;
        return m_keepExisting;
    }
    // The body goes to a file of its own in the folder, which gets the target's name only when
    // it is complete.
    const DownloadStorage *storage = m_storage ? m_storage : DownloadStorage::system();
    m_file = storage->openUnnamed(m_folder.descriptor());
    if (m_file < 0 && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL))
        m_file = openNamedTemporary();
    if (m_file < 0) {
        noteStorageFailure(errno);
        return false;
    }
    return true;
}

int TitratorFetcher::openNamedTemporary()
{
    const int tries = 100;
    for (int i = 0; i < tries; ++i) {
        const QByteArray name = TemporaryFiles::newTemporaryName();
        const int file = ::openat(m_folder.descriptor(), name.constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (file < 0) {
            if (errno == EEXIST)
                continue;
            return -1;
        }
        // Locked while it is written, so that no clean-up takes it; one that another process
        // holds locked is not this writer's.
        if (TemporaryFiles::lockOwnFile(file)) {
            m_temporaryName = name;
            return file;
        }
        if (namesFile(m_folder.descriptor(), name, file))
            ::unlinkat(m_folder.descriptor(), name.constData(), 0);
        ::close(file);
    }
    errno = EEXIST;
    return -1;
}

void TitratorFetcher::commitDatabaseFile(const QDateTime &modified)
{
    auto result = std::make_shared<CommitResult>();
    CommitWork work;
    work.storage = m_storage ? m_storage : DownloadStorage::system();
    work.folder = &m_folder;
    work.descriptor = m_file;
    work.temporary = m_temporaryName;
    work.target = m_targetName;
    work.madeFolder = m_madeFolder;
    work.written = m_written;
    m_commit = QThread::create([result, work] { *result = commitBody(work); });
    // finished() comes from the worker's thread: the end runs queued on this object's.
    connect(m_commit, &QThread::finished, this, [this, result, modified] {
        m_commit->wait();
        delete m_commit;
        m_commit = nullptr;
        finishCommit(result->stored, result->keptExisting, result->error, modified);
    });
    m_commit->start();
}

void TitratorFetcher::finishCommit(bool stored, bool keptExisting, int error, const QDateTime &modified)
{
    if (stored)
        m_temporaryName.clear(); // the file has its own name now
    if (keptExisting) {
        m_keepExisting = true;
        m_databaseFile = m_filePath;
        m_lastModified = m_fileModified;
        complete(true);
        return;
    }
    if (!stored) {
        noteStorageFailure(error);
        complete(false);
        return;
    }
    m_databaseFile = m_filePath;
    m_databaseWritten = true;
    m_lastModified = modified;
    complete(true);
}

void TitratorFetcher::discardTemporaryFile()
{
    if (m_file >= 0 && !m_temporaryName.isEmpty() && m_folder.isOpen()) {
        struct stat status {};
        const int folder = m_folder.descriptor();
        if (namesFile(folder, m_temporaryName, m_file) && ::fstat(m_file, &status) == 0
            && ::unlinkat(folder, m_temporaryName.constData(), 0) != 0) {
            // Its bytes at least are given back at once.
            if (::ftruncate(m_file, 0) == 0)
                m_leftovers.append({m_temporaryName, quint64(status.st_dev), quint64(status.st_ino)});
        }
    }
    if (m_file >= 0)
        ::close(m_file);
    m_file = -1;
    m_temporaryName.clear();
    m_folder.close();
}

void TitratorFetcher::removeLeftovers()
{
    QList<Leftover> kept;
    const int folder = m_folder.descriptor();
    for (const Leftover &leftover : qAsConst(m_leftovers)) {
        struct stat status {};
        if (::fstatat(folder, leftover.name.constData(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
            // Gone, or in another folder than this download's.
            if (errno != ENOENT)
                kept.append(leftover);
            continue;
        }
        // Another file that took the name since is not this program's to remove.
        if (quint64(status.st_dev) != leftover.device || quint64(status.st_ino) != leftover.inode)
            continue;
        if (::unlinkat(folder, leftover.name.constData(), 0) != 0)
            kept.append(leftover);
    }
    m_leftovers = kept;
}

// The file of this modification time is already here: the body is not read
// (the transfer is cut) and the request succeeds with the file as it is.
void TitratorFetcher::keepExistingFile()
{
    releaseReply(true);
    m_databaseFile = m_filePath;
    m_lastModified = m_fileModified;
    complete(true);
}

void TitratorFetcher::handleFetch()
{
    if (sender() != m_reply || !m_reply)
        return;
    QNetworkReply *reply = m_reply;
    m_timer.stop();

    if (reply->error() != QNetworkReply::NoError || !isSuccessStatus(reply)) {
        releaseReply(false);
        complete(false);
        return;
    }

    const QDateTime modified = reply->header(QNetworkRequest::LastModifiedHeader).toDateTime();
    switch (m_current.kind) {
    case Kind::Info:
        m_body += reply->read(InfoSizeLimit + 1 - m_body.size());
        releaseReply(false);
        if (m_body.size() > InfoSizeLimit) {
            complete(false);
            return;
        }
        m_data = m_body;
        m_lastModified = modified;
        complete(true);
        return;
    case Kind::DatabaseTime:
        releaseReply(false);
        m_lastModified = modified;
        complete(true);
        return;
    case Kind::Database:
        break;
    }

    bool stored = m_file >= 0 || m_keepExisting || openDatabaseFile();
    if (stored && m_keepExisting) {
        keepExistingFile();
        return;
    }
    if (stored)
        stored = writeBody(reply->readAll());
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (stored && length.isValid() && length.toLongLong() != m_written)
        stored = false;
    releaseReply(false);
    if (!stored) {
        complete(false);
        return;
    }
    // The request stays in flight until the worker has committed the body: no time-out or
    // progress weighing ends it meanwhile.
    m_progressTimer.stop();
    commitDatabaseFile(modified);
}

void TitratorFetcher::handleTimeout()
{
    if (!m_active || m_commit)
        return;
    fail();
}

void TitratorFetcher::fail()
{
    releaseReply(true);
    complete(false);
}

void TitratorFetcher::releaseReply(bool abort)
{
    m_timer.stop();
    if (!m_reply)
        return;
    if (!m_manager) {
        // The shared manager went with the application, and its replies with it.
        m_reply = nullptr;
        return;
    }
    QNetworkReply *reply = m_reply;
    m_reply = nullptr;
    disconnect(reply, nullptr, this, nullptr);
    if (abort)
        reply->abort();
    reply->deleteLater();
}

void TitratorFetcher::complete(bool successful)
{
    m_timer.stop();
    m_progressTimer.stop();
    m_progress.clear();
    m_active = false;
    discardTemporaryFile(); // the target is never touched
    m_body.clear();
    Completion done = std::move(m_current.done);
    m_current = Request();
    if (done)
        done(successful);
    emit finished(successful);
    // Told only to the request's own completion function and finished() handlers.
    m_notStored = false;
    startNext();
}
