// Starts and drives the fake titrator program for a test: on loopback, or in a
// child network namespace behind lab1 with the fixed and a discovered
// titrator's addresses. Writes its configuration and reads its request log.
#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class FakeTitratorProcess
{
public:
    enum class Placement {
        // Any loopback address, a free HTTP port, no discovery socket.
        Loopback,
        // A namespace of its own holding lab1 with 169.254.6.6 and 169.254.6.7,
        // HTTP on port 80 and discovery on UDP 4646.
        ChildNamespace,
    };

    FakeTitratorProcess();
    ~FakeTitratorProcess();

    bool start(Placement placement, QString *error);
    // Stops the fake; in a child namespace lab1 comes back first (or the
    // pair is made again), so the next test finds the link as it was.
    void stop();

    quint16 httpPort() const { return m_httpPort; }

    // Starts the fake titrator program once more, inside this fake's network
    // namespace (ChildNamespace only), with these arguments; the caller waits
    // for it, keeping its own event loop running.
    bool startInNamespace(QProcess &process, const QStringList &arguments, QString *error) const;
    QString directory() const { return m_dir.path(); }

    // The configuration the fake reads for every datagram and request.
    void setTitrators(const QList<QJsonObject> &titrators);

    // A titrator entry that answers normally: its information document, a
    // database file with a Last-Modified time, no discovery answer.
    static QJsonObject titrator(const QString &address, const QString &serial,
                                const QString &databasePath);
    static QJsonObject info(const QString &serial);

    // The log entries so far, and those of one kind.
    QList<QJsonObject> log() const;
    QList<QJsonObject> requests(const QString &method, const QString &path,
                                const QString &local = QString()) const;
    QList<QJsonObject> datagrams() const;
    void clearLog();

private:
    QTemporaryDir m_dir;
    QProcess m_process;
    Placement m_placement = Placement::Loopback;
    quint16 m_httpPort = 0;
    qint64 m_pid = 0;
};
