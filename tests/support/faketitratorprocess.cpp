// The fake titrator program under a test's control.
#include "faketitratorprocess.h"

#include "titratornet.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QSaveFile>

#ifndef ZZ_FAKE_TITRATOR
// The default path is under ZZ_BINARY_DIR; defining ZZ_FAKE_TITRATOR at build time replaces it.
#define ZZ_FAKE_TITRATOR ZZ_BINARY_DIR "/tests/tools/fake-titrator/fake-titrator"
#endif

FakeTitratorProcess::FakeTitratorProcess()
{
    // The child's standard error goes straight to the test's, which leaves standard output free
    // for the READY line read in start().
    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
}

FakeTitratorProcess::~FakeTitratorProcess()
{
    // Stopping here keeps a child process, and in ChildNamespace the lab1 link, from outliving the
    // object.
    stop();
}

QJsonObject FakeTitratorProcess::info(const QString &serial)
{
    // The "1.7" dbVersion is the one version FakeTitratorManager::downloadDatabase accepts.
    return {{"type", "Titrator"},
            {"model", "Zelka Zoth K450"},
            {"serial", serial},
            {"name", "Bench " + serial},
            {"version", "2.4.1"},
            {"dbVersion", "1.7"}};
}

QJsonObject FakeTitratorProcess::titrator(const QString &address, const QString &serial,
                                          const QString &databasePath)
{
    return {{"address", address},
            {"info", info(serial)},
            {"lastModified", "Sun, 07 Mar 2021 09:05:08 GMT"},
            {"database", databasePath},
            {"discoveryAnswer", "none"}};
}

void FakeTitratorProcess::setTitrators(const QList<QJsonObject> &titrators)
{
    QJsonArray array;
    for (const QJsonObject &titrator : titrators)
        array.append(titrator);
    // QSaveFile writes to a temporary file and replaces config.json only on commit(). The fake
    // reads this file for every request, so it never sees a half-written configuration.
    QSaveFile file(m_dir.filePath(QStringLiteral("config.json")));
    file.open(QIODevice::WriteOnly);
    file.write(QJsonDocument(QJsonObject{{"titrators", array}}).toJson());
    file.commit();
}

bool FakeTitratorProcess::start(Placement placement, QString *error)
{
    // The placement is stored before any check, so stop() and startInNamespace() act on the last
    // attempted placement even when start fails.
    m_placement = placement;
    if (!m_dir.isValid()) {
        *error = QStringLiteral("no temporary folder");
        return false;
    }
    // A configuration set before start is kept. Otherwise an empty titrator list is written, so
    // --config always names an existing file.
    if (!QFile::exists(m_dir.filePath(QStringLiteral("config.json"))))
        setTitrators({});
    QStringList arguments{QStringLiteral("--config"), m_dir.filePath(QStringLiteral("config.json")),
                          QStringLiteral("--log"), m_dir.filePath(QStringLiteral("log.jsonl"))};
    if (placement == Placement::Loopback) {
        // Both ports are given as 0. The HTTP port actually in use comes back on the READY line.
        arguments << QStringLiteral("--http-port") << QStringLiteral("0") << QStringLiteral("--udp-port")
                  << QStringLiteral("0");
        m_process.start(QStringLiteral(ZZ_FAKE_TITRATOR), arguments);
    } else {
        // The link must exist before the child starts, because lab1 is moved into the child's
        // namespace once it is listening.
        if (!TitratorNet::ensureLink(error))
            return false;
        // unshare replaces itself with the fake, so the process id is the fake's.
        m_process.start(QStringLiteral("unshare"),
                        QStringList{QStringLiteral("--net"), QStringLiteral(ZZ_FAKE_TITRATOR)} + arguments);
    }
    if (!m_process.waitForStarted(10000)) {
        *error = QStringLiteral("fake titrator: ") + m_process.errorString();
        return false;
    }
    // Each wait allows 10 seconds for more output, and the loop goes on until a whole line is
    // buffered. A silent child is stopped rather than left running.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead(10000)) {
            *error = QStringLiteral("fake titrator did not start listening");
            stop();
            return false;
        }
    }
    // The first line must read "READY <port>"; "READY 43127" gives m_httpPort 43127. value()
    // yields an empty field when one is missing, so a bare "READY" gives port 0.
    const QList<QByteArray> ready = m_process.readLine().trimmed().split(' ');
    if (ready.value(0) != "READY") {
        *error = QStringLiteral("fake titrator: unexpected output");
        stop();
        return false;
    }
    m_httpPort = ready.value(1).toUShort();
    m_pid = m_process.processId();
    if (placement == Placement::Loopback)
        return true;

    // The child's namespace is reached through /proc/<pid>/ns/net. lab1 is moved in first, because
    // the batch commands run inside that namespace can only configure a link that is already
    // there. Both addresses are /16 with a broadcast address.
    const QString pid = QString::number(m_pid);
    const QString netns = QStringLiteral("--net=/proc/") + pid + QStringLiteral("/ns/net");
    const QByteArray commands = "link set lo up\n"
                                "addr add " + TitratorNet::fixedAddress().toLatin1() + "/16 brd + dev lab1\n"
                                "addr add " + TitratorNet::discoveredAddress().toLatin1() + "/16 brd + dev lab1\n"
                                "link set lab1 up\n";
    // If either command fails, stop() ends the child and tries to hand lab1 back and restore the
    // link.
    if (!TitratorNet::run(QStringLiteral("ip"), {QStringLiteral("link"), QStringLiteral("set"),
                                                 QStringLiteral("lab1"), QStringLiteral("netns"), pid},
                          error)
        || !TitratorNet::run(QStringLiteral("nsenter"),
                             {netns, QStringLiteral("ip"), QStringLiteral("-batch"), QStringLiteral("-")},
                             error, commands)) {
        stop();
        return false;
    }
    return true;
}

bool FakeTitratorProcess::startInNamespace(QProcess &process, const QStringList &arguments, QString *error) const
{
    // m_pid is 0 before a successful start and after stop(), so a stopped or loopback fake is
    // refused.
    if (m_placement != Placement::ChildNamespace || m_pid <= 0) {
        *error = QStringLiteral("the fake titrator has no namespace of its own");
        return false;
    }
    // The second program joins the first one's network namespace, so it sees lab1 and both
    // addresses. No READY line is awaited here.
    process.start(QStringLiteral("nsenter"), QStringList{QStringLiteral("--net=/proc/%1/ns/net").arg(m_pid),
                                                         QStringLiteral(ZZ_FAKE_TITRATOR)}
                                                 + arguments);
    if (!process.waitForStarted(10000)) {
        *error = QStringLiteral("fake titrator: ") + process.errorString();
        return false;
    }
    return true;
}

void FakeTitratorProcess::stop()
{
    if (m_process.state() == QProcess::NotRunning)
        return;
    QString ignored;
    // This must happen while the child lives, because its namespace, and the lab1 end inside it,
    // go away when it exits. The link is moved to the test process's own namespace.
    if (m_placement == Placement::ChildNamespace && m_pid > 0) {
        // Hand lab1 back before the namespace goes, so the pair survives.
        TitratorNet::run(QStringLiteral("nsenter"),
                         {QStringLiteral("--net=/proc/%1/ns/net").arg(m_pid), QStringLiteral("ip"),
                          QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lab1"),
                          QStringLiteral("netns"), QString::number(QCoreApplication::applicationPid())},
                         &ignored);
    }
    // Terminate gets 5 seconds before kill is used, and kill gets another 5.
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) {
        m_process.kill();
        m_process.waitForFinished(5000);
    }
    // If lab1 did not come back, ensureLink makes the pair again, so the next test finds the link
    // as before.
    if (m_placement == Placement::ChildNamespace)
        TitratorNet::ensureLink(&ignored);
    // Clearing the pid makes startInNamespace refuse until the next successful start.
    m_pid = 0;
}

QList<QJsonObject> FakeTitratorProcess::log() const
{
    QList<QJsonObject> entries;
    QFile file(m_dir.filePath(QStringLiteral("log.jsonl")));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    // The log holds one JSON object per line, and blank lines are skipped. A line that does not
    // parse as an object still adds an empty QJsonObject.
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (!line.trimmed().isEmpty())
            entries << QJsonDocument::fromJson(line).object();
    }
    return entries;
}

QList<QJsonObject> FakeTitratorProcess::requests(const QString &method, const QString &path,
                                                 const QString &local) const
{
    QList<QJsonObject> found;
    // The whole log is read again on each call. An empty `local` matches requests on any local
    // address.
    for (const QJsonObject &entry : log()) {
        if (entry.value("event").toString() == QLatin1String("request")
            && entry.value("method").toString() == method && entry.value("path").toString() == path
            && (local.isEmpty() || entry.value("local").toString() == local))
            found << entry;
    }
    return found;
}

QList<QJsonObject> FakeTitratorProcess::datagrams() const
{
    QList<QJsonObject> found;
    for (const QJsonObject &entry : log()) {
        if (entry.value("event").toString() == QLatin1String("datagram"))
            found << entry;
    }
    return found;
}

void FakeTitratorProcess::clearLog()
{
    // The file is truncated to zero bytes rather than removed.
    QFile::resize(m_dir.filePath(QStringLiteral("log.jsonl")), 0);
}
