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

bool TitratorFetcher::writeBody(const QByteArray &bytes)
{
    if (!roomFor(bytes.size()) || m_file->write(bytes) != bytes.size())
        return false;
    m_written += bytes.size();
    return true;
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
        const VolumeProbe *volumes = m_volumes ? m_volumes : SystemVolumeProbe::instance();
        const VolumeProbe::Volume volume = volumes->volumeAt(m_current.dir.absolutePath());
        if (volume.bytesTotal > 0) {
            const qint64 margin = volume.bytesTotal / 100 * FreeSpaceMarginPercent;
            m_room = m_written + qMax<qint64>(volume.bytesAvailable - margin, 0);
        } else {
            // A file system that tells nothing of its space: only the size limit holds.
            m_room = std::numeric_limits<qint64>::max();
        }
        m_checkedUpTo = qMin(m_room, m_written + FreeSpaceRecheckBytes);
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
    if (!m_current.dir.mkpath(QStringLiteral(".")))
        return false;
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
        m_file.reset();
        return false;
    }
    return true;
}

bool TitratorFetcher::commitDatabaseFile()
{
    if (!m_file->flush() || ::fsync(m_file->handle()) != 0)
        return false;
    const QString temporary = m_file->fileName();
    m_file->close();
    if (QFileInfo(temporary).size() != m_written)
        return false;
    if (renameWithoutReplacing(temporary, m_filePath))
        return true;
    // A file of that name appeared during the transfer: it stays as it is.
    if (isPlainFile(m_filePath)) {
        m_keepExisting = true;
        return true;
    }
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
