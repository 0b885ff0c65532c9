// The discovery datagram and the receive path, on loopback inside a network
// namespace of this test's own.
#include "outcomewait.h"
#include "titratordevice.h"
#include "titratordiscovery.h"
#include "titratornet.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QUdpSocket>
#include <QtTest>

#include <memory>

class TitratorDiscoveryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void datagramText();
    void answers_data();
    void answers();
    // Last: the run it makes turns every address of this namespace into an own one.
    void ownDiscoveryDatagramIsIgnored();

private:
    void send(const QString &from, const QByteArray &payload);

    std::unique_ptr<TitratorDiscovery> m_discovery;
};

// An address of the PC when discovery ran, and two added afterwards: a
// link-local one (a titrator for this test's purpose) and one that lies in no
// subnet the discovery broadcast on (loopback's 127.0.0.0/8 and the /32s).
static const QString OwnAddress = QStringLiteral("169.254.77.1");
static const QString PeerAddress = QStringLiteral("169.254.77.2");
static const QString OutsideAddress = QStringLiteral("10.77.0.2");

void TitratorDiscoveryTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<TitratorDevice *>();
    QString error;
    QVERIFY2(TitratorNet::isolate(false, &error), qPrintable(error));
    QVERIFY2(TitratorNet::run("ip", {"addr", "add", OwnAddress + "/32", "dev", "lo"}, &error),
             qPrintable(error));
    m_discovery = std::make_unique<TitratorDiscovery>();
    m_discovery->discover();
    for (const QString &address : {PeerAddress, OutsideAddress}) {
        QVERIFY2(TitratorNet::run("ip", {"addr", "add", address + "/32", "dev", "lo"}, &error),
                 qPrintable(error));
    }
}

void TitratorDiscoveryTest::datagramText()
{
    QCOMPARE(TitratorDiscovery::discoveryDatagram(QHostAddress(QStringLiteral("169.254.6.1"))),
             QByteArray(R"({"IPAddress":"169.254.6.1","Type":"ZelkaZoth PC Host","datagramType":"discover"})"));
}

void TitratorDiscoveryTest::send(const QString &from, const QByteArray &payload)
{
    QUdpSocket socket;
    QVERIFY(socket.bind(QHostAddress(from), 0));
    QCOMPARE(socket.writeDatagram(payload, QHostAddress::LocalHost, 4646), qint64(payload.size()));
}

void TitratorDiscoveryTest::answers_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QString>("serial");

    const QByteArray info = QJsonDocument(QJsonObject{{"model", "Zelka Zoth K450"}, {"serial", "K450-9"}})
                                .toJson(QJsonDocument::Compact);
    QTest::newRow("own address") << OwnAddress << info << "nothing" << "";
    QTest::newRow("outside the broadcast subnets") << OutsideAddress << info << "nothing" << "";
    QTest::newRow("empty") << PeerAddress << QByteArray() << "address" << "";
    QTest::newRow("not JSON") << PeerAddress << QByteArray("K450 here") << "address" << "";
    QTest::newRow("zero byte first") << PeerAddress << QByteArray("\0{}", 3) << "address" << "";
    QTest::newRow("JSON object") << PeerAddress << info << "titrator" << "K450-9";
    // The test reads up to the zero byte, the device the whole datagram.
    QTest::newRow("JSON object and a zero byte") << PeerAddress << info + QByteArray(1, '\0') << "titrator" << "";
    QTest::newRow("JSON array") << PeerAddress << QByteArray("[1,2]") << "titrator" << "";
    QTest::newRow("a key named twice")
        << PeerAddress << QByteArray(R"({"model":"Zelka Zoth K450","serial":{"s":1},"serial":"K450-9"})")
        << "address" << "";
}

void TitratorDiscoveryTest::answers()
{
    QFETCH(QString, from);
    QFETCH(QByteArray, payload);
    QFETCH(QString, result);
    QFETCH(QString, serial);

    QSignalSpy ipFound(m_discovery.get(), &TitratorDiscovery::ipFound);
    QSignalSpy titratorFound(m_discovery.get(), &TitratorDiscovery::titratorFound);
    send(from, payload);
    // Datagrams are read in order, so once this one is seen the one before
    // it has been handled too.
    send(PeerAddress, QByteArrayLiteral("marker"));
    QTRY_VERIFY_WITH_TIMEOUT(!ipFound.isEmpty() && ipFound.last().at(0).toString() == PeerAddress
                && ipFound.count() + titratorFound.count() >= (result == "nothing" ? 1 : 2), outcomeWaitMs);

    if (result == QLatin1String("address")) {
        QCOMPARE(ipFound.count(), 2);
        QCOMPARE(titratorFound.count(), 0);
        QCOMPARE(ipFound.first().at(0).toString(), from);
    } else if (result == QLatin1String("titrator")) {
        QCOMPARE(ipFound.count(), 1);
        QCOMPARE(titratorFound.count(), 1);
        std::unique_ptr<TitratorDevice> device(titratorFound.first().at(0).value<TitratorDevice *>());
        QVERIFY(device);
        QCOMPARE(device->ip(), from);
        QCOMPARE(device->serial(), serial);
    } else {
        QCOMPARE(ipFound.count(), 1);
        QCOMPARE(titratorFound.count(), 0);
    }
}

void TitratorDiscoveryTest::ownDiscoveryDatagramIsIgnored()
{
    QSignalSpy ipFound(m_discovery.get(), &TitratorDiscovery::ipFound);
    QSignalSpy titratorFound(m_discovery.get(), &TitratorDiscovery::titratorFound);
    // Qt gives loopback and each /32 a broadcast address, so the run sends its
    // JSON datagram to this socket from the PC's own addresses.
    m_discovery->discover();
    const QString later = QStringLiteral("169.254.77.3");
    QString error;
    QVERIFY2(TitratorNet::run("ip", {"addr", "add", later + "/32", "dev", "lo"}, &error),
             qPrintable(error));
    send(later, QByteArrayLiteral("marker"));
    QTRY_COMPARE_WITH_TIMEOUT(ipFound.count(), 1, outcomeWaitMs);
    QCOMPARE(ipFound.at(0).at(0).toString(), later);
    QCOMPARE(titratorFound.count(), 0);
}

QTEST_GUILESS_MAIN(TitratorDiscoveryTest)
#include "tst_titratordiscovery.moc"
