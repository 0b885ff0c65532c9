// A test started in a network namespace that the test run did not make sends nothing into it,
// whatever its links are called. The namespace here has a veth link named lab0, as the
// titrator tests' own link is, to a fake titrator in a child namespace that records every
// datagram on UDP 4646 and every HTTP request on port 80. The test that starts the program
// (tst_startup, which broadcasts and probes 169.254.6.6 as the program does) is run in it
// by a plain ctest, by tests/run-one.sh, and on its own: the first two leave for a namespace
// of their own, the last refuses to run, and nothing reaches the fake.
#include <QtTest>

#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QUdpSocket>

#include "faketitratorprocess.h"
#include "outcomewait.h"
#include "titratornet.h"

namespace {

const QByteArray marker = "zz-end-of-run";

// The fake's log entries of the markers this test sends after each run.
bool isMarkerDatagram(const QJsonObject &entry)
{
    return QByteArray::fromBase64(entry.value(QStringLiteral("data")).toString().toLatin1()) == marker;
}

bool isMarkerRequest(const QJsonObject &entry)
{
    return entry.value(QStringLiteral("path")).toString() == QLatin1Char('/') + marker;
}

QString broadcaster()
{
    return QStringLiteral(ZZ_BINARY_DIR "/tests/tst_startup");
}

// The environment of a shell in that namespace: none of this test run's own variables.
QProcessEnvironment foreignEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString &name : environment.keys()) {
        if (name.startsWith(QLatin1String("ZZ_")))
            environment.remove(name);
    }
    return environment;
}

} // namespace

class ForeignNetworkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void nothingReachesTheLink_data();
    void nothingReachesTheLink();

private:
    // Sends a datagram and an HTTP request of its own after the run; once both are in the
    // fake's log, everything the run sent is there before them.
    void sendMarkers();
    bool markersArrived() const;
    // The log entries but the markers, one line each.
    QStringList recorded() const;

    FakeTitratorProcess m_fake;
    QTemporaryDir m_ctestDir;
};

void ForeignNetworkTest::initTestCase()
{
    QVERIFY2(QFileInfo(broadcaster()).isExecutable(), "tst_startup is not built");
    QVERIFY(m_ctestDir.isValid());

    // A ctest folder that holds the build's own registration of tst_startup, so that this run
    // of ctest reads and writes nothing of the build's.
    QFile registrations(QStringLiteral(ZZ_BINARY_DIR "/tests/CTestTestfile.cmake"));
    QVERIFY(registrations.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpression line(QStringLiteral("^add_test\\((\\[=\\[)?tst_startup(\\]=\\])? .*$"),
                                  QRegularExpression::MultilineOption);
    const QRegularExpressionMatch found = line.match(QString::fromUtf8(registrations.readAll()));
    QVERIFY2(found.hasMatch(), "tst_startup is not registered with ctest");
    QFile testfile(m_ctestDir.filePath(QStringLiteral("CTestTestfile.cmake")));
    QVERIFY(testfile.open(QIODevice::WriteOnly | QIODevice::Text));
    testfile.write(found.captured(0).toUtf8() + '\n');
    testfile.close();

    QString error;
    QVERIFY2(TitratorNet::isolate(true, &error), qPrintable(error));
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::ChildNamespace, &error), qPrintable(error));
}

void ForeignNetworkTest::cleanupTestCase()
{
    m_fake.stop();
}

void ForeignNetworkTest::nothingReachesTheLink_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("runs");

    QTest::newRow("plain ctest") << QStringLiteral("ctest")
                                 << QStringList{QStringLiteral("--test-dir"), m_ctestDir.path(),
                                                QStringLiteral("--output-on-failure")}
                                 << true;
    QTest::newRow("run-one.sh") << QStringLiteral(ZZ_SOURCE_DIR "/tests/run-one.sh") << QStringList{broadcaster()}
                                << true;
    QTest::newRow("the test alone") << broadcaster() << QStringList() << false;
}

void ForeignNetworkTest::nothingReachesTheLink()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, runs);

    m_fake.clearLog();
    QProcess run;
    run.setProcessEnvironment(foreignEnvironment());
    run.setProcessChannelMode(QProcess::MergedChannels);
    run.start(program, arguments);
    QVERIFY2(run.waitForStarted(10000), qPrintable(run.errorString()));
    QVERIFY2(run.waitForFinished(300000), "the run did not end");
    const QString output = QString::fromLocal8Bit(run.readAll());
    if (runs) {
        QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0, qPrintable(output));
    } else {
        QVERIFY2(run.exitCode() != 0, qPrintable(output));
        QVERIFY2(output.contains(QLatin1String("runs only in a private network namespace")), qPrintable(output));
    }

    sendMarkers();
    QTRY_VERIFY_WITH_TIMEOUT(markersArrived(), outcomeWaitMs);
    QVERIFY2(recorded().isEmpty(), qPrintable(recorded().join(QLatin1Char('\n'))));
}

void ForeignNetworkTest::sendMarkers()
{
    QUdpSocket udp;
    QCOMPARE(udp.writeDatagram(marker, QHostAddress(TitratorNet::fixedAddress()), 4646), qint64(marker.size()));
    QTcpSocket http;
    http.connectToHost(TitratorNet::fixedAddress(), 80);
    QVERIFY2(http.waitForConnected(5000), qPrintable(http.errorString()));
    http.write("GET /" + marker + " HTTP/1.0\r\n\r\n");
    QVERIFY(http.waitForBytesWritten(5000));
    // The fake logs the request once it has read it; its answer ends the connection.
    http.waitForDisconnected(5000);
}

bool ForeignNetworkTest::markersArrived() const
{
    bool datagram = false;
    bool request = false;
    for (const QJsonObject &entry : m_fake.log()) {
        datagram = datagram || isMarkerDatagram(entry);
        request = request || isMarkerRequest(entry);
    }
    return datagram && request;
}

QStringList ForeignNetworkTest::recorded() const
{
    QStringList lines;
    for (const QJsonObject &entry : m_fake.log()) {
        if (!isMarkerDatagram(entry) && !isMarkerRequest(entry))
            lines << QString::fromUtf8(QJsonDocument(entry).toJson(QJsonDocument::Compact));
    }
    return lines;
}

QTEST_GUILESS_MAIN(ForeignNetworkTest)
#include "tst_foreignnetwork.moc"
