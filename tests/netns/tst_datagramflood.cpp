// A peer on the titrators' link floods the program with discovery datagrams:
// 3,000 of them, half discovery answers with serials nobody has seen, half no
// JSON at all, each from an address of its own. The program runs under a
// limit of 1024 open files, as is common. Its descriptors and threads stay
// under a fixed bound, the registry under its limit, and afterwards it still
// refreshes, lists every stored titrator and imports from the real one.
#include "datamanager.h"
#include "faketitratorprocess.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "localdatabase.h"
#include "loginfo.h"
#include "outcomewait.h"
#include "titratordevice.h"
#include "titratormanager.h"
#include "titratormodel.h"
#include "titratornet.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <sys/resource.h>

namespace {

const QString fixedSerial = QStringLiteral("K450-FIXED");
const QString discoveredSerial = QStringLiteral("K450-FOUND");
const int Datagrams = 3000;

// What the program may hold however long the flood: every device of a full
// registry with a connection attempt open, and a margin for the program's own
// files (local database, sockets, event loop); and a handful of threads.
// Devices released when their requests time out make room for new ones at
// once, while the network thread closes their aborted connections when it
// next runs: on a loaded machine two full registries' connections can be open
// for a moment. The bound still stays far below the flood's 3,000 addresses.
const int DescriptorBound = 2 * TitratorManager::DeviceLimit + 64;
const int ThreadBound = 16;

int openDescriptors()
{
    return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System).size();
}

int threads()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("Threads:"))
            return line.mid(8).trimmed().toInt();
    }
    return -1;
}

QStringList fullRegistryLines;
QtMessageHandler previousHandler = nullptr;

void recordFullRegistry(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("Titrator registry full"))) {
        fullRegistryLines << message;
        return;
    }
    // Nothing else from the flood: the junk devices say nothing on their own.
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

class DatagramFloodTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void floodLeavesTheProgramWorking();

private:
    QJsonObject titrator(const QString &address, const QString &serial, const QString &lastModified,
                         const QString &answer) const;
    TitratorModel *listed(const QString &serial);
    bool connected(const QString &serial);

    QTemporaryDir m_root;
    FakeTitratorProcess m_fake;
    QString m_served;
    DataManager *m_dm = nullptr;
};

void DatagramFloodTest::initTestCase()
{
    // The common limit of open files; before anything is opened.
    rlimit limit{};
    QCOMPARE(getrlimit(RLIMIT_NOFILE, &limit), 0);
    limit.rlim_cur = std::min<rlim_t>(1024, limit.rlim_max);
    QCOMPARE(setrlimit(RLIMIT_NOFILE, &limit), 0);

    QStandardPaths::setTestModeEnabled(true);
    QString error;
    QVERIFY2(TitratorNet::isolate(true, &error), qPrintable(error));
    QVERIFY(m_root.isValid());
    m_served = m_root.filePath(QStringLiteral("LanthorDB"));
    QVERIFY(HistoryDatabase::write(m_served, HistoryFileFixture::servedContents(QStringLiteral("Flood bench"))));

    // One titrator at the fixed address, one found by discovery.
    const QString time = QStringLiteral("Sun, 07 Mar 2021 09:05:08 GMT");
    m_fake.setTitrators({titrator(TitratorNet::fixedAddress(), fixedSerial, time, QStringLiteral("none")),
                         titrator(TitratorNet::discoveredAddress(), discoveredSerial, time, QStringLiteral("info"))});
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::ChildNamespace, &error), qPrintable(error));

    QVERIFY(LocalDatabase::open());
    new TitratorModel;
    new HistoryFileModel;
    new LogInfo;
    m_dm = new DataManager;
    previousHandler = qInstallMessageHandler(recordFullRegistry);
}

void DatagramFloodTest::cleanupTestCase()
{
    qInstallMessageHandler(previousHandler);
    m_fake.stop();
}

QJsonObject DatagramFloodTest::titrator(const QString &address, const QString &serial, const QString &lastModified,
                                        const QString &answer) const
{
    QJsonObject entry = FakeTitratorProcess::titrator(address, serial, m_served);
    entry.insert(QStringLiteral("lastModified"), lastModified);
    entry.insert(QStringLiteral("discoveryAnswer"), answer);
    return entry;
}

TitratorModel *DatagramFloodTest::listed(const QString &serial)
{
    QQmlListProperty<TitratorModel> list = m_dm->titratorlist();
    for (int i = 0; i < list.count(&list); ++i) {
        if (list.at(&list, i)->serial() == serial)
            return list.at(&list, i);
    }
    return nullptr;
}

bool DatagramFloodTest::connected(const QString &serial)
{
    TitratorModel *row = listed(serial);
    return row && row->connectionStatus() == QLatin1String("Connected");
}

void DatagramFloodTest::floodLeavesTheProgramWorking()
{
    TitratorManager *registry = TitratorManager::tmPtr();
    // Both titrators answer and are stored.
    m_dm->getTitratorListFromDB();
    m_dm->displayStatusNotConnected();
    registry->refresh();
    QTRY_VERIFY_WITH_TIMEOUT(connected(fixedSerial) && connected(discoveredSerial), outcomeWaitMs);
    QTest::qWait(1500);
    const int descriptorsBefore = openDescriptors();
    const int threadsBefore = threads();

    // Sampled all through the flood, its aftermath and the next refresh.
    int mostDescriptors = 0;
    int mostThreads = 0;
    int mostDevices = 0;
    QTimer sampler;
    sampler.setInterval(10);
    connect(&sampler, &QTimer::timeout, this, [&] {
        mostDescriptors = std::max(mostDescriptors, openDescriptors());
        mostThreads = std::max(mostThreads, threads());
        mostDevices = std::max(mostDevices, registry->devices().size());
    });
    sampler.start();

    QProcess flood;
    QString error;
    QElapsedTimer clock;
    clock.start();
    QVERIFY2(m_fake.startInNamespace(flood,
                                     {QStringLiteral("--flood"), QString::number(Datagrams), QStringLiteral("--flood-to"),
                                      TitratorNet::programAddress(), QStringLiteral("--udp-port"), QStringLiteral("4646")},
                                     &error),
             qPrintable(error));
    QTRY_VERIFY_WITH_TIMEOUT(flood.state() == QProcess::NotRunning, 60000);
    QVERIFY2(flood.exitCode() == 0, flood.readAllStandardError().constData());
    QCOMPARE(flood.readAllStandardOutput().trimmed(), QByteArray("SENT ") + QByteArray::number(Datagrams));
    const qint64 floodMs = clock.elapsed();
    // The requests to the flood's addresses time out.
    QTest::qWait(1500);

    // A refresh after the flood finds both titrators again.
    QSignalSpy complete(registry, &TitratorManager::refreshComplete);
    m_dm->displayStatusNotConnected();
    registry->refresh();
    QVERIFY(complete.wait(outcomeWaitMs));
    QTRY_VERIFY_WITH_TIMEOUT(connected(fixedSerial) && connected(discoveredSerial), outcomeWaitMs);
    sampler.stop();

    qInfo("flood of %d datagrams took %lld ms; descriptors %d before, at most %d (bound %d); "
          "threads %d before, at most %d (bound %d); at most %d devices (limit %d); %d registry-full lines",
          Datagrams, floodMs, descriptorsBefore, mostDescriptors, DescriptorBound, threadsBefore, mostThreads,
          ThreadBound, mostDevices, TitratorManager::DeviceLimit, int(fullRegistryLines.size()));
    QVERIFY2(mostDescriptors < DescriptorBound, qPrintable(QString::number(mostDescriptors)));
    QVERIFY2(mostThreads < ThreadBound, qPrintable(QString::number(mostThreads)));
    QVERIFY(mostDevices <= TitratorManager::DeviceLimit);
    // The flood filled the registry, and that was said once per time, not
    // once per datagram.
    QVERIFY(!fullRegistryLines.isEmpty());
    QVERIFY2(fullRegistryLines.size() <= Datagrams / TitratorManager::DeviceLimit + 1,
             qPrintable(QString::number(fullRegistryLines.size())));

    // The stored titrators are all listed, and the registry still has them.
    m_dm->getTitratorListFromDB();
    QVERIFY(listed(fixedSerial));
    QVERIFY(listed(discoveredSerial));
    QVERIFY(registry->getTitrator(fixedSerial));
    QVERIFY(registry->getTitrator(discoveredSerial));

    // And an import from the real titrator still works.
    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    registry->downloadDatabase(fixedSerial, QStringLiteral("1.7"));
    QVERIFY(added.wait(outcomeWaitMs));
    QVERIFY(QFile::exists(registry->getTitrator(fixedSerial)->latestDbFileName()));
}

QTEST_GUILESS_MAIN(DatagramFloodTest)
#include "tst_datagramflood.moc"
