// The titrator registry against the fake titrator on loopback addresses,
// inside a network namespace of this test's own: the fixed titrator, added
// addresses, duplicates, serials reported from other addresses and the
// status it forwards.
#include "faketitratorprocess.h"
#include "outcomewait.h"
#include "titratordevice.h"
#include "titratormanager.h"
#include "titratornet.h"

#include <QDir>
#include <QJsonDocument>
#include <QPointer>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

class TitratorManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void startsWithTheFixedTitrator();
    void addressesFromOutside_data();
    void addressesFromOutside();
    void knownSerialReportedFromAnAddress_data();
    void knownSerialReportedFromAnAddress();
    void serialLessDuplicatesAreNotListed();
    void statusWithoutSerialIsNotForwarded();
    void discoveredDevicesStayBounded();

private:
    // The fixed titrator has answered and is listed under its serial.
    static bool fixedTitratorReady(const TitratorManager &manager);
    static QByteArray document(const QString &serial, const QString &name);

    FakeTitratorProcess m_fake;
    QTemporaryDir m_root;
    TitratorLinkSettings m_settings;
};

// 127.0.0.1 plays the fixed titrator K450-1; 127.0.0.3 is the same titrator
// seen at another address; 127.0.0.2 and 127.0.0.4 are other titrators;
// 127.0.0.5 is a device of another make.
void TitratorManagerTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    QVERIFY2(TitratorNet::isolate(false, &error), qPrintable(error));
    QVERIFY(m_root.isValid());
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::Loopback, &error), qPrintable(error));

    const QString database = m_root.filePath(QStringLiteral("served.db"));
    QFile file(database);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("database");
    file.close();
    QJsonObject otherMake = FakeTitratorProcess::titrator("127.0.0.5", "K450-5", database);
    otherMake.insert("info", QJsonObject{{"model", "zelka zoth K450"}, {"serial", "K450-5"}});
    m_fake.setTitrators({FakeTitratorProcess::titrator("127.0.0.1", "K450-1", database),
                         FakeTitratorProcess::titrator("127.0.0.2", "K450-2", database),
                         FakeTitratorProcess::titrator("127.0.0.3", "K450-1", database),
                         FakeTitratorProcess::titrator("127.0.0.4", "K450-4", database), otherMake});

    m_settings.fixedAddress = QStringLiteral("127.0.0.1");
    m_settings.httpPort = m_fake.httpPort();
    m_settings.dbFolder = m_root.filePath(QStringLiteral("DBFolder"));
}

void TitratorManagerTest::init()
{
    m_fake.clearLog();
}

QByteArray TitratorManagerTest::document(const QString &serial, const QString &name)
{
    QJsonObject info = FakeTitratorProcess::info(serial);
    info.insert("name", name);
    return QJsonDocument(info).toJson(QJsonDocument::Compact);
}

bool TitratorManagerTest::fixedTitratorReady(const TitratorManager &manager)
{
    const TitratorDevice *fixed = manager.getTitrator(QStringLiteral("K450-1"));
    return fixed && fixed->online();
}

void TitratorManagerTest::startsWithTheFixedTitrator()
{
    auto manager = std::make_unique<TitratorManager>(m_settings);
    QSignalSpy status(manager.get(), &TitratorManager::titratorStatusUpdated);
    QCOMPARE(manager->devices().size(), 1);
    TitratorDevice *fixed = manager->devices().first();
    QCOMPARE(fixed->ip(), QStringLiteral("127.0.0.1"));
    QCOMPARE(fixed->serial(), QString());
    QVERIFY(manager->titrators().isEmpty());
    QCOMPARE(manager->getTitrator(QString()), nullptr);

    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), outcomeWaitMs);
    QCOMPARE(status.first(), QVariantList({"K450-1", true}));
    QCOMPARE(manager->getTitrator("K450-1"), fixed);
    QCOMPARE(manager->titrators(), QList<TitratorDevice *>{fixed});
    QCOMPARE(m_fake.requests("GET", "/info.json", "127.0.0.1").size(), 1);
    QCOMPARE(m_fake.requests("HEAD", "/LanthorDB", "127.0.0.1").size(), 1);
    // Checking for the database file of the reported time creates no folder;
    // only a download does.
    QVERIFY(!QFileInfo::exists(m_settings.dbFolder + "/K450-1"));
}

void TitratorManagerTest::addressesFromOutside_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("added");
    QTest::newRow("already listed") << "127.0.0.1" << "";
    QTest::newRow("listed, with leading zeros") << "127.000.000.001" << "";
    QTest::newRow("new, with leading zeros") << "127.000.000.002" << "127.0.0.2";
    QTest::newRow("with a path") << "127.0.0.2/LanthorDB" << "";
    QTest::newRow("with a port") << "127.0.0.2:80" << "";
    QTest::newRow("host name") << "localhost" << "";
    QTest::newRow("empty") << "" << "";
}

void TitratorManagerTest::addressesFromOutside()
{
    QFETCH(QString, text);
    QFETCH(QString, added);
    auto manager = std::make_unique<TitratorManager>(m_settings);
    QTRY_VERIFY_WITH_TIMEOUT(fixedTitratorReady(*manager), outcomeWaitMs);
    manager->addIP(text);
    const auto devices = manager->devices();
    QCOMPARE(devices.size(), added.isEmpty() ? 1 : 2);
    if (added.isEmpty())
        return;
    QCOMPARE(devices.last()->ip(), added);
    QTRY_VERIFY_WITH_TIMEOUT(manager->getTitrator("K450-2") == devices.last(), outcomeWaitMs);
    QCOMPARE(m_fake.requests("GET", "/info.json", added).size(), 1);
}

void TitratorManagerTest::knownSerialReportedFromAnAddress_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<QString>("finalAddress");
    QTest::addColumn<bool>("statusAtOnce");
    QTest::addColumn<bool>("merged");
    QTest::newRow("same address") << "127.0.0.1" << "127.0.0.1" << true << true;
    QTest::newRow("new address confirming the serial") << "127.0.0.3" << "127.0.0.3" << false << true;
    QTest::newRow("new address serving another titrator") << "127.0.0.4" << "127.0.0.1" << false << false;
    QTest::newRow("new address without a titrator") << "127.0.0.9" << "127.0.0.1" << false << false;
}

void TitratorManagerTest::knownSerialReportedFromAnAddress()
{
    QFETCH(QString, address);
    QFETCH(QString, finalAddress);
    QFETCH(bool, statusAtOnce);
    QFETCH(bool, merged);

    auto manager = std::make_unique<TitratorManager>(m_settings);
    QTRY_VERIFY_WITH_TIMEOUT(fixedTitratorReady(*manager), outcomeWaitMs);
    TitratorDevice *known = manager->getTitrator("K450-1");
    QSignalSpy status(manager.get(), &TitratorManager::titratorStatusUpdated);

    // A discovery answer claiming the known serial.
    QPointer<TitratorDevice> report = new TitratorDevice(address, document("K450-1", "Renamed"), m_settings);
    manager->addTitrator(report);
    QCOMPARE(status.count(), statusAtOnce ? 1 : 0);
    QCOMPARE(known->ip(), QStringLiteral("127.0.0.1"));

    // The report is discarded once it is dealt with.
    QTRY_VERIFY_WITH_TIMEOUT(report.isNull(), outcomeWaitMs);
    QCOMPARE(manager->devices(), QList<TitratorDevice *>{known});
    QCOMPARE(manager->getTitrator("K450-1"), known);
    QCOMPARE(known->ip(), finalAddress);
    QCOMPARE(known->titratorName(), merged ? QStringLiteral("Renamed") : QStringLiteral("Bench K450-1"));
    QCOMPARE(status.count(), merged ? 1 : 0);
    if (!status.isEmpty())
        QCOMPARE(status.first(), QVariantList({"K450-1", true}));
}

void TitratorManagerTest::serialLessDuplicatesAreNotListed()
{
    auto manager = std::make_unique<TitratorManager>(m_settings);
    QTRY_VERIFY_WITH_TIMEOUT(fixedTitratorReady(*manager), outcomeWaitMs);
    // Answers that name no usable serial, again and again from one address.
    const QList<QByteArray> answers{"{\"model\":\"Other\"}", "[]", document("../x", "Hostile"),
                                    document("", "No serial")};
    QList<QPointer<TitratorDevice>> reports;
    for (int round = 0; round < 3; ++round) {
        for (const QByteArray &answer : answers) {
            reports << new TitratorDevice(QStringLiteral("127.0.0.2"), answer, m_settings);
            manager->addTitrator(reports.last());
        }
    }
    QCOMPARE(manager->devices().size(), 2);
    QCOMPARE(manager->devices().last(), reports.first().data());
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(reports.cbegin() + 1, reports.cend(),
                            [](const QPointer<TitratorDevice> &report) { return report.isNull(); }), outcomeWaitMs);
    QVERIFY(!QFileInfo::exists(m_root.filePath("x")));
}

void TitratorManagerTest::statusWithoutSerialIsNotForwarded()
{
    auto manager = std::make_unique<TitratorManager>(m_settings);
    QTRY_VERIFY_WITH_TIMEOUT(fixedTitratorReady(*manager), outcomeWaitMs);
    QSignalSpy status(manager.get(), &TitratorManager::titratorStatusUpdated);
    manager->addIP(QStringLiteral("127.0.0.5"));
    TitratorDevice *otherMake = manager->devices().last();
    QSignalSpy deviceStatus(otherMake, &TitratorDevice::titratorConnectionStatusChange);
    // Its document is refused, yet its database time answers: it is online
    // without a serial, and there is nothing to report it under.
    QTRY_VERIFY_WITH_TIMEOUT(otherMake->online(), outcomeWaitMs);
    QCOMPARE(deviceStatus.count(), 1);
    QCOMPARE(deviceStatus.first(), QVariantList({"", true}));
    QCOMPARE(status.count(), 0);
    QCOMPARE(manager->getTitrator(QString()), nullptr);
}

namespace {

int fullRegistryLines = 0;
QtMessageHandler previousHandler = nullptr;

void countFullRegistryLines(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(QStringLiteral("Titrator registry full")))
        ++fullRegistryLines;
    else if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

// More discovered addresses than the registry holds: the rest are ignored with
// one debug line. Discovered devices that never answered go at the next
// refresh; the fixed address, manual addresses and every device that has
// answered stay, and room is made for new finds.
void TitratorManagerTest::discoveredDevicesStayBounded()
{
    auto manager = std::make_unique<TitratorManager>(m_settings);
    QTRY_VERIFY_WITH_TIMEOUT(fixedTitratorReady(*manager), outcomeWaitMs);
    TitratorDevice *fixed = manager->getTitrator("K450-1");
    manager->addIP(QStringLiteral("127.0.0.9")); // a manual address nobody answers at
    const auto discover = [&](const QString &ip) {
        QVERIFY(QMetaObject::invokeMethod(manager.get(), "addDiscoveredIP", Q_ARG(QString, ip)));
    };
    discover(QStringLiteral("127.0.0.2")); // a titrator that answers
    QTRY_VERIFY_WITH_TIMEOUT(manager->getTitrator("K450-2") && manager->getTitrator("K450-2")->online(), outcomeWaitMs);
    TitratorDevice *answered = manager->getTitrator("K450-2");

    fullRegistryLines = 0;
    previousHandler = qInstallMessageHandler(countFullRegistryLines);
    const int flood = TitratorManager::DeviceLimit + 100;
    for (int i = 0; i < flood; ++i)
        discover(QStringLiteral("127.1.%1.%2").arg(i / 250).arg(1 + i % 250));
    qInstallMessageHandler(previousHandler);
    QCOMPARE(manager->devices().size(), TitratorManager::DeviceLimit);
    QCOMPARE(fullRegistryLines, 1);

    // Nobody answers at the flood's addresses: once they have all failed, a
    // refresh lets them go.
    QTRY_VERIFY_WITH_TIMEOUT(std::none_of(manager->devices().cbegin(), manager->devices().cend(),
                                          [](const TitratorDevice *device) { return device->isUpdating(); }), outcomeWaitMs);
    manager->refresh();
    QCOMPARE(manager->devices(), (QList<TitratorDevice *>{fixed, manager->devices().at(1), answered}));
    QCOMPARE(manager->devices().at(1)->ip(), QStringLiteral("127.0.0.9"));
    QCOMPARE(manager->getTitrator("K450-2"), answered);

    // And a new find has room again.
    discover(QStringLiteral("127.0.0.4"));
    QTRY_VERIFY_WITH_TIMEOUT(manager->getTitrator("K450-4"), outcomeWaitMs);
}

QTEST_GUILESS_MAIN(TitratorManagerTest)
#include "tst_titratormanager.moc"
