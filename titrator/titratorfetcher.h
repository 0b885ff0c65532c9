// HTTP requests to one titrator: its information document, the time of its
// database file and the download of that file, one request at a time.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QObject>
#include <QQueue>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;
class QSaveFile;

class TitratorFetcher : public QObject
{
    Q_OBJECT

public:
    // Called once when a request ends, before finished().
    using Completion = std::function<void(bool successful)>;

    // Largest information document accepted.
    static constexpr qint64 InfoSizeLimit = 64 * 1024;

    TitratorFetcher(const QString &ip, int timeout, quint16 port = 80, QObject *parent = nullptr);
    ~TitratorFetcher() override;

    // Requests made after this go to the new address; a request already sent
    // finishes against the old one.
    void setIp(const QString &ip);

    // GET of "info.json"; its body is data() when the request succeeds.
    void fetchInfo(Completion done = Completion());
    // HEAD of "LanthorDB"; its Last-Modified time is lastModified().
    void fetchDatabaseTime(Completion done = Completion());
    // GET of "LanthorDB" into dir + "/DB_" + Last-Modified seconds; the file
    // is databaseFile() when the request succeeds.
    void fetchDatabase(const QDir &dir, Completion done = Completion());

    QByteArray data() const { return m_data; }
    QDateTime lastModified() const { return m_lastModified; }
    QString databaseFile() const { return m_databaseFile; }

    // No request in flight or waiting.
    bool isIdle() const { return !m_active && m_queue.isEmpty(); }

signals:
    // Ends every request, exactly once.
    void finished(bool successful);

private slots:
    void handleFetch();
    void handleTimeout();
    void handleMetaData();
    void handleReadyRead();

private:
    enum class Kind { Info, DatabaseTime, Database };
    struct Request
    {
        Kind kind = Kind::Info;
        QDir dir;
        Completion done;
    };

    void enqueue(Request request);
    void startNext();
    void fail();
    void complete(bool successful);
    void releaseReply(bool abort);
    bool openDatabaseFile();

    QTimer m_timer;
    int m_timeout;
    quint16 m_port;
    QNetworkAccessManager *m_manager;
    QNetworkReply *m_reply = nullptr;
    QUrl m_baseUrl;
    bool m_clearConnections = false;

    QQueue<Request> m_queue;
    Request m_current;
    bool m_active = false;

    QByteArray m_body;
    std::unique_ptr<QSaveFile> m_file;
    QString m_filePath;
    qint64 m_written = 0;

    QByteArray m_data;
    QDateTime m_lastModified;
    QString m_databaseFile;
};
