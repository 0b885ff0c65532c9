// HTTP requests to one titrator. Requests wait in a queue and go out one at a
// time; each owns its reply, its time-out and the function told of its end, so
// a request can never be finished with another request's reply.
#include "titratorfetcher.h"

#include "titratoraddress.h"

#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace {

const QString InfoPath = QStringLiteral("/info.json");
const QString DatabasePath = QStringLiteral("/LanthorDB");

// Only a 2xx answer counts; a redirect is not followed and is a failure.
bool isSuccessStatus(const QNetworkReply *reply)
{
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    return status >= 200 && status <= 299;
}

} // namespace

TitratorFetcher::TitratorFetcher(const QString &ip, int timeout, quint16 port, QObject *parent)
    : QObject(parent)
    , m_timeout(timeout)
    , m_port(port)
    , m_manager(new QNetworkAccessManager(this))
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
    // Cleared before the next request goes out, never under a request in flight.
    m_clearConnections = true;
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

    if (!m_baseUrl.isValid()) {
        // Not a dotted-decimal IPv4 address: nothing is sent, and the request
        // fails from the event loop like any other.
        m_timer.start(0);
        return;
    }
    if (m_clearConnections) {
        m_manager->clearConnectionCache();
        m_clearConnections = false;
    }

    QUrl url(m_baseUrl);
    url.setPath(m_current.kind == Kind::Info ? InfoPath : DatabasePath);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);

    m_reply = m_current.kind == Kind::DatabaseTime ? m_manager->head(request)
                                                    : m_manager->get(request);
    connect(m_reply, &QNetworkReply::finished, this, &TitratorFetcher::handleFetch);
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
    // The database transfer is limited by pauses, not by its length.
    m_timer.start(m_timeout);
    if (!m_file && !openDatabaseFile())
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
    if (!m_file && !openDatabaseFile()) {
        fail();
        return;
    }
    const QByteArray chunk = m_reply->readAll();
    if (m_file->write(chunk) != chunk.size()) {
        fail();
        return;
    }
    m_written += chunk.size();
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
    m_file = std::make_unique<QSaveFile>(m_filePath);
    if (!m_file->open(QIODevice::WriteOnly)) {
        m_file.reset();
        return false;
    }
    return true;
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

    bool stored = m_file || openDatabaseFile();
    if (stored) {
        const QByteArray rest = reply->readAll();
        stored = m_file->write(rest) == rest.size();
        m_written += rest.size();
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    if (stored && length.isValid() && length.toLongLong() != m_written)
        stored = false;
    releaseReply(false);
    if (stored)
        stored = m_file->commit() && QFileInfo(m_filePath).size() == m_written;
    if (!stored) {
        complete(false);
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
    m_file.reset(); // an uncommitted file is discarded, an existing one stays as it was
    m_body.clear();
    Completion done = std::move(m_current.done);
    m_current = Request();
    if (done)
        done(successful);
    emit finished(successful);
    startNext();
}
