// HTTP requests to one titrator. Requests wait in a queue and go out one at a
// time; each owns its reply, its time-out and the function told of its end, so
// a request can never be finished with another request's reply.
#include "titratorfetcher.h"

#include "downloadstorage.h"
#include "systemvolumeprobe.h"
#include "titratoraddress.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryFile>
#include <QThread>

#include <cerrno>
#include <cstring>
#include <limits>
#include <memory>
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

// Whether anything, even a dangling link, has this name.
bool nameTaken(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A plain file, as downloads leave them; a folder or a link in its place is not.
bool isPlainFile(const QString &path)
{
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink();
}

// What the worker that commits a body found.
struct CommitResult
{
    bool stored = false;
    // The name was taken meanwhile by a plain file, which is kept as it is.
    bool keptExisting = false;
    int error = 0;
};

// The last steps of a complete body on the disk: its bytes synced, its size checked, its final
// name given without replacing anything, and that name (and the folder's own name when the
// download made the folder) synced. On a failure after the rename the file is removed again.
CommitResult commitBody(const DownloadStorage *storage, int descriptor, const QString &temporary,
                        const QString &target, const QString &folder, bool madeFolder, qint64 written)
{
    CommitResult result;
    if (storage->syncFile(descriptor) != 0) {
        result.error = errno;
        return result;
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || status.st_size != written) {
        // Changed under the download by something else.
        result.error = errno;
        return result;
    }
    if (storage->renameWithoutReplacing(QFile::encodeName(temporary), QFile::encodeName(target)) != 0) {
        result.error = errno;
        // A file of that name appeared during the transfer: it stays as it is.
        result.keptExisting = isPlainFile(target);
        return result;
    }
    if (storage->syncFolder(QFile::encodeName(folder)) != 0
        || (madeFolder && storage->syncFolder(QFile::encodeName(QFileInfo(folder).absolutePath())) != 0)) {
        result.error = errno;
        ::unlink(QFile::encodeName(target).constData());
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
    if (m_current.kind == Kind::Database)
        removeLeftovers();
    m_body.clear();
    m_file.reset();
    m_fileNamed = false;
    m_filePath.clear();
    m_madeFolder = false;
    m_written = 0;
    m_keepExisting = false;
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
    if (!m_file && !m_keepExisting && !openDatabaseFile()) {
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
    if (!m_file && !m_keepExisting && !openDatabaseFile()) {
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
        const ssize_t written = storage->write(m_file->handle(), bytes.constData() + at, size_t(piece));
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
    m_madeFolder = !m_current.dir.exists();
    if (!m_current.dir.mkpath(QStringLiteral("."))) {
        noteStorageFailure(errno);
        return false;
    }
    m_filePath = m_current.dir.filePath(QStringLiteral("DB_")
                                        + QString::number(modified.toSecsSinceEpoch()));
    m_fileModified = modified;
    if (nameTaken(m_filePath)) {
        // An earlier download: kept as it is. Anything else there makes the
        // download fail, and it is not touched either.
        m_keepExisting = isPlainFile(m_filePath);
        return m_keepExisting;
    }
    // The body goes to a temporary file beside the target, removed unless it
    // is complete and gets the target's name.
    m_file = std::make_unique<QTemporaryFile>(m_filePath + QStringLiteral(".part.XXXXXX"));
    if (!m_file->open()) {
        noteStorageFailure(errno);
        m_file.reset();
        return false;
    }
    return true;
}

void TitratorFetcher::commitDatabaseFile(const QDateTime &modified)
{
    auto result = std::make_shared<CommitResult>();
    const DownloadStorage *storage = m_storage ? m_storage : DownloadStorage::system();
    const int descriptor = m_file->handle();
    const QString temporary = m_file->fileName();
    m_fileNamed = true;
    const QString target = m_filePath;
    const QString folder = m_current.dir.absolutePath();
    const bool madeFolder = m_madeFolder;
    const qint64 written = m_written;
    m_commit = QThread::create([=] {
        *result = commitBody(storage, descriptor, temporary, target, folder, madeFolder, written);
    });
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
        m_file->setAutoRemove(false);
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
    m_lastModified = modified;
    complete(true);
}

void TitratorFetcher::discardTemporaryFile()
{
    if (!m_file)
        return;
    // A temporary file is given a name in its folder only for its rename (until then it may have
    // none, and goes with its descriptor).
    if (m_fileNamed && m_file->autoRemove()) {
        struct stat status {};
        const bool known = m_file->isOpen() && ::fstat(m_file->handle(), &status) == 0;
        const QString name = m_file->fileName();
        m_file->setAutoRemove(false);
        if (!m_file->remove() && known && QFileInfo(name).isFile()) {
            // Its bytes at least are given back at once.
            QFile::resize(name, 0);
            m_leftovers.append({QFile::encodeName(name), quint64(status.st_dev), quint64(status.st_ino)});
        }
    }
    m_file.reset();
    m_fileNamed = false;
}

void TitratorFetcher::removeLeftovers()
{
    QList<Leftover> kept;
    for (const Leftover &leftover : qAsConst(m_leftovers)) {
        struct stat status {};
        if (::lstat(leftover.path.constData(), &status) != 0)
            continue; // gone
        // Another file that took the name since is not this program's to remove.
        if (quint64(status.st_dev) != leftover.device || quint64(status.st_ino) != leftover.inode)
            continue;
        if (::unlink(leftover.path.constData()) != 0)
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

    bool stored = m_file || m_keepExisting || openDatabaseFile();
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
