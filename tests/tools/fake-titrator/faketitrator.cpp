// The fake titrator's HTTP server, discovery answers and request log.
#include "faketitrator.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QNetworkDatagram>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUdpSocket>

#include <memory>

namespace {

QString plainAddress(const QHostAddress &address)
{
    bool isIPv4 = false;
    const quint32 ipv4 = address.toIPv4Address(&isIPv4);
    return isIPv4 ? QHostAddress(ipv4).toString() : address.toString();
}

QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 301: return "Moved Permanently";
    case 302: return "Found";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

FakeTitrator::FakeTitrator(const QString &configPath, const QString &logPath, QObject *parent)
    : QObject(parent)
    , m_configPath(configPath)
    , m_log(new QFile(logPath, this))
    , m_http(new QTcpServer(this))
{
    m_log->open(QIODevice::WriteOnly | QIODevice::Append);
    connect(m_http, &QTcpServer::newConnection, this, &FakeTitrator::acceptConnection);
}

bool FakeTitrator::listen(const QHostAddress &address, quint16 httpPort, quint16 udpPort)
{
    if (!m_http->listen(address, httpPort))
        return false;
    if (udpPort == 0)
        return true;
    m_udp = new QUdpSocket(this);
    if (!m_udp->bind(address, udpPort, QAbstractSocket::ShareAddress))
        return false;
    m_udpPort = udpPort;
    connect(m_udp, &QUdpSocket::readyRead, this, &FakeTitrator::readDatagrams);
    return true;
}

quint16 FakeTitrator::httpPort() const
{
    return m_http->serverPort();
}

quint16 FakeTitrator::udpPort() const
{
    return m_udpPort;
}

QJsonObject FakeTitrator::config() const
{
    QFile file(m_configPath);
    if (!file.open(QIODevice::ReadOnly))
        return QJsonObject();
    return QJsonDocument::fromJson(file.readAll()).object();
}

QJsonObject FakeTitrator::titratorFor(const QHostAddress &local) const
{
    const QJsonArray titrators = config().value(QStringLiteral("titrators")).toArray();
    const QString address = plainAddress(local);
    for (const QJsonValue &value : titrators) {
        const QString owned = value.toObject().value(QStringLiteral("address")).toString();
        if (owned == address || owned == QLatin1String("*"))
            return value.toObject();
    }
    return QJsonObject();
}

void FakeTitrator::log(const QJsonObject &entry)
{
    m_log->write(QJsonDocument(entry).toJson(QJsonDocument::Compact) + '\n');
    m_log->flush();
}

void FakeTitrator::readDatagrams()
{
    while (m_udp->hasPendingDatagrams()) {
        const QNetworkDatagram datagram = m_udp->receiveDatagram();
        log({{"event", "datagram"},
             {"from", plainAddress(datagram.senderAddress())},
             {"fromPort", datagram.senderPort()},
             {"to", plainAddress(datagram.destinationAddress())},
             {"toPort", datagram.destinationPort()},
             {"data", QString::fromLatin1(datagram.data().toBase64())}});

        const QJsonArray titrators = config().value(QStringLiteral("titrators")).toArray();
        for (const QJsonValue &value : titrators) {
            const QJsonObject titrator = value.toObject();
            const QString answer = titrator.value(QStringLiteral("discoveryAnswer")).toString();
            if (answer.isEmpty() || answer == QLatin1String("none"))
                continue;
            const QByteArray payload = answer == QLatin1String("info")
                ? QJsonDocument(titrator.value(QStringLiteral("info")).toObject())
                      .toJson(QJsonDocument::Compact)
                : answer.toUtf8();
            const QHostAddress from(titrator.value(QStringLiteral("address")).toString());
            // Titrators answer to the discovery port of the sender, from their own address.
            QUdpSocket socket;
            socket.bind(from, 0);
            socket.writeDatagram(payload, datagram.senderAddress(), m_udpPort);
            log({{"event", "answer"},
                 {"from", from.toString()},
                 {"to", plainAddress(datagram.senderAddress())},
                 {"toPort", m_udpPort},
                 {"data", QString::fromLatin1(payload.toBase64())}});
        }
    }
}

void FakeTitrator::acceptConnection()
{
    while (QTcpSocket *socket = m_http->nextPendingConnection()) {
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readRequest(socket); });
    }
}

void FakeTitrator::readRequest(QTcpSocket *socket)
{
    if (socket->property("answering").toBool()) {
        socket->readAll();
        return;
    }
    QByteArray buffer = socket->property("buffer").toByteArray() + socket->readAll();
    const int end = buffer.indexOf("\r\n\r\n");
    if (end < 0) {
        socket->setProperty("buffer", buffer);
        return;
    }
    socket->setProperty("answering", true);
    const QList<QByteArray> requestLine = buffer.left(buffer.indexOf("\r\n")).split(' ');
    const QByteArray method = requestLine.value(0);
    const QString path = QString::fromLatin1(requestLine.value(1));
    const QString local = plainAddress(socket->localAddress());
    QJsonObject request{{"event", "request"},
                        {"method", QString::fromLatin1(method)},
                        {"path", path},
                        {"local", local}};
    for (const QByteArray &line : buffer.left(end).split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed().toLower() == "accept-encoding")
            request.insert("acceptEncoding", QString::fromLatin1(line.mid(colon + 1).trimmed()));
    }
    log(request);

    const Response response = respond(titratorFor(socket->localAddress()), method, path);
    if (response.delayMs <= 0) {
        send(socket, method, path, response);
        return;
    }
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(response.delayMs, this, [this, guarded, method, path, response] {
        if (guarded && guarded->state() == QAbstractSocket::ConnectedState)
            send(guarded, method, path, response);
    });
}

FakeTitrator::Response FakeTitrator::respond(const QJsonObject &titrator, const QByteArray &method,
                                             const QString &path) const
{
    Response response;
    response.location = titrator.value(QStringLiteral("location")).toString();
    if (titrator.isEmpty()) {
        // No titrator owns this address.
    } else if (path == QLatin1String("/info.json") && method == "GET") {
        response.status = titrator.value(QStringLiteral("infoStatus")).toInt(200);
        response.delayMs = titrator.value(QStringLiteral("infoDelayMs")).toInt();
        response.contentType = "application/json";
        response.body = titrator.contains(QStringLiteral("infoBody"))
            ? titrator.value(QStringLiteral("infoBody")).toString().toUtf8()
            : QJsonDocument(titrator.value(QStringLiteral("info")).toObject())
                  .toJson(QJsonDocument::Compact);
        return response;
    } else if (path == QLatin1String("/LanthorDB") && (method == "GET" || method == "HEAD")) {
        const QString database = titrator.value(QStringLiteral("database")).toString();
        response.lastModified = titrator.value(QStringLiteral("lastModified")).toString();
        response.contentType = titrator.value(QStringLiteral("databaseContentType"))
                                   .toString(QStringLiteral("application/octet-stream"))
                                   .toLatin1();
        // A file that cannot be read is served as an empty body.
        QFile file(database);
        const qint64 size = file.open(QIODevice::ReadOnly) ? file.size() : 0;
        if (method == "HEAD") {
            response.status = titrator.value(QStringLiteral("headStatus")).toInt(200);
            response.contentLength = size;
            return response;
        }
        response.status = titrator.value(QStringLiteral("databaseStatus")).toInt(200);
        response.delayMs = titrator.value(QStringLiteral("databaseDelayMs")).toInt();
        response.chunkBytes = titrator.value(QStringLiteral("databaseChunkBytes")).toInt();
        response.chunkIntervalMs = titrator.value(QStringLiteral("databaseChunkIntervalMs")).toInt();
        response.cutAfterBytes = titrator.value(QStringLiteral("databaseCutAfterBytes")).toInt(-1);
        response.endless = titrator.value(QStringLiteral("databaseEndless")).toBool();
        response.contentEncoding = titrator.value(QStringLiteral("databaseContentEncoding")).toString().toLatin1();
        if (response.chunkBytes > 0 || response.cutAfterBytes >= 0 || response.endless) {
            response.body = size > 0 ? file.readAll() : QByteArray();
        } else if (size > 0) {
            // A plain body is sent from the file as the peer reads, as a titrator streams it:
            // the first bytes leave at once, however large the file.
            response.bodyFile = database;
            response.contentLength = size;
        }
        return response;
    }
    response.status = 404;
    response.contentType = "text/html";
    response.body = "<html><body>Not Found</body></html>";
    return response;
}

void FakeTitrator::send(QTcpSocket *socket, const QByteArray &method, const QString &path,
                        const Response &response)
{
    const bool endless = response.endless && method == "GET";
    const qint64 length = response.contentLength >= 0 ? response.contentLength : response.body.size();
    QByteArray head = "HTTP/1.1 " + QByteArray::number(response.status) + ' '
        + reasonPhrase(response.status) + "\r\n";
    head += "Content-Type: " + response.contentType + "\r\n";
    if (!response.contentEncoding.isEmpty())
        head += "Content-Encoding: " + response.contentEncoding + "\r\n";
    if (!endless)
        head += "Content-Length: " + QByteArray::number(length) + "\r\n";
    if (!response.lastModified.isEmpty())
        head += "Last-Modified: " + response.lastModified.toLatin1() + "\r\n";
    if (response.status >= 300 && response.status < 400 && !response.location.isEmpty())
        head += "Location: " + response.location.toLatin1() + "\r\n";
    head += "Connection: close\r\n\r\n";
    socket->write(head);
    if (endless) {
        sendEndless(socket, path);
        return;
    }

    if (method == "GET" && !response.bodyFile.isEmpty()) {
        sendFile(socket, response.bodyFile, {{"event", "answered"},
                                             {"method", QString::fromLatin1(method)},
                                             {"path", path},
                                             {"local", plainAddress(socket->localAddress())},
                                             {"status", response.status},
                                             {"bytes", double(length)}});
        return;
    }
    QByteArray body = method == "HEAD" ? QByteArray() : response.body;
    if (response.cutAfterBytes >= 0)
        body.truncate(response.cutAfterBytes);
    const QJsonObject done{{"event", "answered"},
                           {"method", QString::fromLatin1(method)},
                           {"path", path},
                           {"local", plainAddress(socket->localAddress())},
                           {"status", response.status},
                           {"bytes", body.size()}};
    if (response.chunkBytes > 0 && !body.isEmpty()) {
        sendChunks(socket, body, 0, response.chunkBytes, response.chunkIntervalMs, done);
        return;
    }
    socket->write(body);
    log(done);
    socket->disconnectFromHost();
}

void FakeTitrator::sendChunks(QTcpSocket *socket, const QByteArray &body, int offset, int chunkBytes,
                              int intervalMs, const QJsonObject &done)
{
    socket->write(body.mid(offset, chunkBytes));
    const int next = offset + chunkBytes;
    if (next >= body.size()) {
        log(done);
        socket->disconnectFromHost();
        return;
    }
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(intervalMs, this, [=] {
        if (guarded && guarded->state() == QAbstractSocket::ConnectedState)
            sendChunks(guarded, body, next, chunkBytes, intervalMs, done);
    });
}

// Keeps about a megabyte of the file queued on the socket, refilled as the peer reads, until the
// whole file is queued; then the connection closes once it has been sent.
void FakeTitrator::sendFile(QTcpSocket *socket, const QString &path, const QJsonObject &done)
{
    constexpr qint64 piece = 256 * 1024;
    constexpr qint64 queued = 1024 * 1024;
    auto file = std::make_shared<QFile>(path);
    if (!file->open(QIODevice::ReadOnly)) {
        socket->abort();
        return;
    }
    auto ended = std::make_shared<bool>(false);
    auto fill = [this, socket, file, ended, done] {
        while (!*ended && socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < queued) {
            const QByteArray bytes = file->read(piece);
            if (!bytes.isEmpty())
                socket->write(bytes);
            if (bytes.size() < piece) {
                *ended = true;
                file->close();
                log(done);
                socket->disconnectFromHost();
            }
        }
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, fill);
    fill();
}

// Keeps about a megabyte queued on the socket, refilled as the peer reads, until the peer
// closes the connection.
void FakeTitrator::sendEndless(QTcpSocket *socket, const QString &path)
{
    static const QByteArray piece(64 * 1024, 'Z');
    constexpr qint64 queued = 1024 * 1024;
    auto sent = std::make_shared<qint64>(0);
    auto fill = [socket, sent] {
        while (socket->state() == QAbstractSocket::ConnectedState && socket->bytesToWrite() < queued) {
            socket->write(piece);
            *sent += piece.size();
        }
    };
    const QString local = plainAddress(socket->localAddress());
    auto ended = std::make_shared<bool>(false);
    auto end = [this, socket, sent, ended, path, local] {
        if (*ended)
            return;
        *ended = true;
        log({{"event", "endless"}, {"path", path}, {"local", local}, {"bytes", double(*sent)}});
        socket->abort();
    };
    connect(socket, &QTcpSocket::bytesWritten, socket, fill);
    // The peer's close shows as an error of the next write, or as the end of the connection.
    connect(socket, &QTcpSocket::errorOccurred, this, end);
    connect(socket, &QTcpSocket::disconnected, this, end);
    fill();
}
