// HTTP requests to one titrator. Requests wait in a queue and go out one at a
// time; each owns its reply, its time-out and the function told of its end, so
// a request can never be finished with another request's reply.
#include "titratorfetcher.h"

#include "systemvolumeprobe.h"
#include "titratoraddress.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <limits>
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

// Gives the file `from` the name `to` unless `to` exists: the check and the
// rename are one step, so a file that appears meanwhile is never replaced.
bool renameWithoutReplacing(const QString &from, const QString &to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::renameat2(AT_FDCWD, source.constData(), AT_FDCWD, target.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS)
        return false;
    // A file system without that rename: a hard link fails as well when the
    // name is taken.
    if (::link(source.constData(), target.constData()) != 0)
        return false;
    ::unlink(source.constData());
    return true;
}

// Writes a folder's entries to the disk, so that a name just given in it is kept through a
// crash or a power cut. False with errno set when it cannot be; a file system that has nothing
// to sync for folders says so with EINVAL, which is no failure.
bool syncFolder(const QString &path)
{
    const int folder = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0)
        return false;
    const bool synced = ::fsync(folder) == 0 || errno == EINVAL;
    const int error = errno;
    ::close(folder);
    errno = error;
    return synced;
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
    releaseReply(true);
    m_file.reset();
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
    m_file.reset();
    m_filePath.clear();
    m_madeFolder = false;
    m_written = 0;
    m_keepExisting = false;
    m_checkedUpTo = -1;
    m_room = 0;
    m_lackedRoom = false;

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
    if (!m_active || m_current.kind != Kind::Database || m_progress.empty()) {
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
        const ssize_t written = ::write(m_file->handle(), bytes.constData() + at, size_t(piece));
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

// The disk, not the titrator, failed the download when it is full, or when another program has
// taken the margin since the last check.
void TitratorFetcher::noteStorageFailure(int error)
{
    if (error == ENOSPC || error == EDQUOT) {
        m_lackedRoom = true;
        return;
    }
    qint64 margin = 0;
    qint64 available = 0;
    if (readFreeSpace(&margin, &available) && available < margin)
        m_lackedRoom = true;
}

bool TitratorFetcher::roomFor(qint64 bytes)
{
    const qint64 size = m_written + bytes;
    if (m_sizeLimit >= 0 && size > m_sizeLimit) {
        m_lackedRoom = true;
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
        m_lackedRoom = true;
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

bool TitratorFetcher::commitDatabaseFile()
{
    if (::fsync(m_file->handle()) != 0) {
        noteStorageFailure(errno);
        return false;
    }
    const QString temporary = m_file->fileName();
    m_file->close();
    if (QFileInfo(temporary).size() != m_written)
        return false;
    if (!renameWithoutReplacing(temporary, m_filePath)) {
        const int error = errno;
        // A file of that name appeared during the transfer: it stays as it is.
        if (isPlainFile(m_filePath)) {
            m_keepExisting = true;
            return true;
        }
        noteStorageFailure(error);
        return false;
    }
    m_file->setAutoRemove(false);
    // The set is registered only once its name is on the disk, and the folder's own name too
    // when the download made it.
    const QString folder = m_current.dir.absolutePath();
    if (syncFolder(folder) && (!m_madeFolder || syncFolder(QFileInfo(folder).absolutePath())))
        return true;
    noteStorageFailure(errno);
    ::unlink(QFile::encodeName(m_filePath).constData());
    return false;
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
    if (stored)
        stored = commitDatabaseFile();
    if (!stored) {
        complete(false);
        return;
    }
    if (m_keepExisting) {
        m_databaseFile = m_filePath;
        m_lastModified = m_fileModified;
        complete(true);
        return;
    }
    m_databaseFile = m_filePath;
    m_lastModified = modified;
    complete(true);
}

void TitratorFetcher::handleTimeout()
{
    if (!m_active)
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
    m_file.reset(); // an uncommitted temporary file is removed; the target is never touched
    m_body.clear();
    Completion done = std::move(m_current.done);
    m_current = Request();
    if (done)
        done(successful);
    emit finished(successful);
    // Told only to the request's own completion function and finished() handlers.
    m_lackedRoom = false;
    startNext();
}
