// A stand-in for one or more titrators behind one network namespace: answers
// the discovery datagram and serves "info.json" and "LanthorDB" over HTTP as
// its configuration file says, and logs everything it receives.
//
// The configuration (JSON, read again for every datagram and request):
// {"titrators": [{
//     "address": "169.254.6.6",          the local address this titrator owns
//                                        ("*": any; an address nobody owns
//                                        answers 404)
//     "info": {...},                     served as compact JSON
//     "infoBody": "text",                served instead of "info" when present
//     "infoStatus": 200, "infoDelayMs": 0,
//     "headStatus": 200,
//     "lastModified": "Sun, 07 Mar 2021 09:05:08 GMT",   omitted when empty
//     "database": "/path/of/served/file",   a plain GET body is read from it
//                                        as the peer takes it (as a titrator
//                                        streams it), the others read whole
//     "databaseStatus": 200, "databaseDelayMs": 0,
//     "databaseContentType": "application/octet-stream",
//     "databaseContentEncoding": "gzip", sent as Content-Encoding of the GET
//                                        (the served file is sent as it is)
//     "databaseChunkBytes": 0, "databaseChunkIntervalMs": 0,   a slow body
//                                        (1 byte every 500 ms: a drip)
//     "databaseCutAfterBytes": -1,       close the connection after that many
//                                        body bytes (the length stays announced)
//     "databaseEndless": false,          a GET body that never ends: no length
//                                        announced, bytes sent as fast as the
//                                        peer reads until it closes the
//                                        connection ("endless" log entry)
//     "location": "http://...",          sent with a 3xx status
//     "discoveryAnswer": "none" | "info" | any other text sent as it stands
// }]}
//
// The log has one JSON object per line: "datagram" (from, fromPort, to,
// toPort, data in base64), "answer" (from, to, toPort, data), "request"
// (method, path, local, and acceptEncoding: the Accept-Encoding sent, if
// any), "answered" (method, path, local, status, bytes) and "endless" (path,
// local, bytes sent before the peer closed).
#pragma once

#include <QHostAddress>
#include <QJsonObject>
#include <QObject>
#include <QString>

class QFile;
class QTcpServer;
class QTcpSocket;
class QUdpSocket;

class FakeTitrator : public QObject
{
    Q_OBJECT

public:
    FakeTitrator(const QString &configPath, const QString &logPath, QObject *parent = nullptr);

    // Listens for HTTP on httpPort and for discovery on udpPort (0 picks a
    // free port for HTTP; 0 leaves UDP closed).
    bool listen(const QHostAddress &address, quint16 httpPort, quint16 udpPort);
    quint16 httpPort() const;
    quint16 udpPort() const;

private slots:
    void acceptConnection();
    void readDatagrams();

private:
    struct Response
    {
        int status = 200;
        QByteArray contentType;
        QByteArray contentEncoding;
        QByteArray body;
        QString bodyFile; // a plain GET body: sent from this file as the peer reads
        qint64 contentLength = -1; // for HEAD: the length the GET would have
        QString lastModified;
        QString location;
        int delayMs = 0;
        int chunkBytes = 0;
        int chunkIntervalMs = 0;
        int cutAfterBytes = -1;
        bool endless = false;
    };

    void readRequest(QTcpSocket *socket);
    Response respond(const QJsonObject &titrator, const QByteArray &method, const QString &path) const;
    void send(QTcpSocket *socket, const QByteArray &method, const QString &path,
              const Response &response);
    void sendChunks(QTcpSocket *socket, const QByteArray &body, int offset, int chunkBytes,
                    int intervalMs, const QJsonObject &done);
    void sendFile(QTcpSocket *socket, const QString &path, const QJsonObject &done);
    void sendEndless(QTcpSocket *socket, const QString &path);
    QJsonObject titratorFor(const QHostAddress &local) const;
    QJsonObject config() const;
    void log(const QJsonObject &entry);

    QString m_configPath;
    QFile *m_log;
    QTcpServer *m_http;
    QUdpSocket *m_udp = nullptr;
    quint16 m_udpPort = 0;
};
