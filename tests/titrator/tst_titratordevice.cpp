// The titrator device without a network: address normalisation, reading
// information documents, the online flag, merging a newer report and the
// local path of a downloaded database.
#include "titratoraddress.h"
#include "titratordevice.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TitratorDeviceTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void normalisedAddresses_data();
    void normalisedAddresses();
    void informationDocuments_data();
    void informationDocuments();
    void onlineFlagSignals();
    void newerReportIsMerged();
    void databaseFileNames();

private:
    // Builds the compact info report of a complete K450; keys in changes replace or add values,
    // then keys in without are removed, so removal wins when both name a key.
    static QByteArray document(const QJsonObject &changes, const QStringList &without = {});
    TitratorLinkSettings m_settings;
    QTemporaryDir m_root;
};

// A device made from a document sends nothing, so these tests need no titrator.
static const QString SomeAddress = QStringLiteral("169.254.9.9");

void TitratorDeviceTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_root.isValid());
    // DBFolder is only named here, never created; informationDocuments and databaseFileNames check
    // that the device does not create it either.
    m_settings.dbFolder = m_root.filePath(QStringLiteral("DBFolder"));
}

QByteArray TitratorDeviceTest::document(const QJsonObject &changes, const QStringList &without)
{
    QJsonObject object{{"type", "Titrator"}, {"model", "Zelka Zoth K450"}, {"serial", "K450-7"},
                       {"name", "Bench 7"},   {"version", "2.4.1"},           {"dbVersion", "1.7"}};
    for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
        object.insert(it.key(), it.value());
    for (const QString &key : without)
        object.remove(key);
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

void TitratorDeviceTest::normalisedAddresses_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("address");
    QTest::newRow("plain") << "192.168.1.20" << "192.168.1.20";
    QTest::newRow("zeros") << "0.0.0.0" << "0.0.0.0";
    // Each part is read as decimal, not octal: 010 gives 10, 001 gives 1 and 099 gives 99.
    QTest::newRow("leading zeros are decimal") << "010.001.000.099" << "10.1.0.99";
    QTest::newRow("part above 255") << "192.168.1.256" << "";
    QTest::newRow("three parts") << "192.168.1" << "";
    QTest::newRow("trailing dot") << "192.168.1.20." << "";
    QTest::newRow("empty part") << "1..2.3" << "";
    QTest::newRow("leading space") << " 10.0.0.1" << "";
    // A part of four digits is refused even though its value, 10, is below 256.
    QTest::newRow("four digits") << "0010.0.0.1" << "";
    QTest::newRow("sign") << "+1.2.3.4" << "";
    QTest::newRow("host name") << "titrator.local" << "";
    // A digit outside ASCII is refused even though Unicode counts it as a digit.
    QTest::newRow("other digits") << QString::fromUtf8("١.2.3.4") << "";
}

void TitratorDeviceTest::normalisedAddresses()
{
    QFETCH(QString, text);
    QFETCH(QString, address);
    QCOMPARE(TitratorAddress::normalised(text), address);
}

void TitratorDeviceTest::informationDocuments_data()
{
    QTest::addColumn<QByteArray>("info");
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("error");
    // Counts titratorConnectionStatusChange emissions, which are expected only when the document
    // carries dbModTime.
    QTest::addColumn<int>("statusSignals");

    QTest::newRow("complete") << document({}) << "K450-7" << "" << 0;
    QTest::newRow("with database time")
        << document({{"dbModTime", "Sun Mar 7 09:05:08 2021"}}) << "K450-7" << "" << 1;
    // The model comparison is case-sensitive, and the error names the refused model after the
    // colon.
    QTest::newRow("model differing in letter case")
        << document({{"model", "zelka zoth K450"}}) << "" << "Incompatible device:zelka zoth K450" << 0;
    QTest::newRow("not JSON") << QByteArray("serial=K450-7") << "" << "Error parsing JSON reply." << 0;
    // A zero byte after valid JSON makes the whole reply unreadable instead of being cut off.
    QTest::newRow("JSON followed by a zero byte")
        << document({}) + QByteArray(1, '\0') << "" << "Error parsing JSON reply." << 0;
    // An array parses but names no model, so nothing follows the colon in the error.
    QTest::newRow("array") << QByteArray("[\"Zelka Zoth\"]") << "" << "Incompatible device:" << 0;
    // The repeated serial makes the reply unreadable even though its last value would be a valid
    // serial.
    QTest::newRow("a key named twice")
        << QByteArray(R"({"model":"Zelka Zoth K450","serial":{"s":"K450-1"},"serial":"K450-7"})") << ""
        << "Error parsing JSON reply." << 0;
    // A missing serial is no error: the device stays without a serial but still takes the new
    // name.
    QTest::newRow("without serial") << document({}, {"serial"}) << "" << "" << 0;
    // 64 characters is the longest serial accepted; the 65-character one below is refused.
    QTest::newRow("64-character serial")
        << document({{"serial", QString(64, QLatin1Char('S'))}}) << QString(64, QLatin1Char('S')) << "" << 0;

    // The serial becomes a folder name under DBFolder, so path parts, separators, spaces and
    // non-ASCII letters are all refused with the serial quoted in the error.
    const QStringList hostile{"../x", "a/b", ".", "..", QString(65, QLatin1Char('S')), "K 450",
                              QString::fromUtf8("K\u00e4450"), "a\\b"};
    for (const QString &serial : hostile) {
        QTest::addRow("hostile serial %s", qPrintable(serial))
            << document({{"serial", serial}}) << "" << "Incompatible serial number:" + serial << 0;
    }
}

void TitratorDeviceTest::informationDocuments()
{
    QFETCH(QByteArray, info);
    QFETCH(QString, serial);
    QFETCH(QString, error);
    QFETCH(int, statusSignals);

    // A device that knows its name and version but no serial yet.
    TitratorDevice device(SomeAddress, document({{"name", "Before"}}, {"serial"}), m_settings);
    QSignalSpy serialAdded(&device, &TitratorDevice::serialAdded);
    QSignalSpy accessError(&device, &TitratorDevice::titratorAccessError);
    QSignalSpy status(&device, &TitratorDevice::titratorConnectionStatusChange);

    device.parseInfo(info);

    QCOMPARE(device.serial(), serial);
    QCOMPARE(device.errorString(), error);
    QCOMPARE(accessError.count(), error.isEmpty() ? 0 : 1);
    QCOMPARE(serialAdded.count(), serial.isEmpty() ? 0 : 1);
    // A refused document changes nothing, so the name from construction stays; an accepted one
    // sets the name from the document.
    QCOMPARE(device.titratorName(), error.isEmpty() ? QStringLiteral("Bench 7") : QStringLiteral("Before"));
    QCOMPARE(status.count(), statusSignals);
    if (statusSignals) {
        // The signal reports the serial with true, yet online() stays false afterwards; the
        // database time is read from the ctime-style text as local time.
        QCOMPARE(status.at(0), QVariantList({serial, true}));
        QCOMPARE(device.dbModTime(), QDateTime(QDate(2021, 3, 7), QTime(9, 5, 8)));
        QVERIFY(!device.online());
    }
    QVERIFY(!QDir(m_settings.dbFolder).exists());
}

void TitratorDeviceTest::onlineFlagSignals()
{
    TitratorDevice device(SomeAddress, document({}), m_settings);
    QSignalSpy status(&device, &TitratorDevice::titratorConnectionStatusChange);
    device.setOnline(false);
    device.setOnline(true);
    device.setOnline(true);
    device.setOnline(false);
    device.setOnline(false);
    // Trace: false on a new device emits nothing, each true emits even when repeated, and the
    // first false after them emits once; so the three emissions are true, true, false.
    QCOMPARE(status.count(), 3);
    QCOMPARE(status.at(0), QVariantList({"K450-7", true}));
    QCOMPARE(status.at(1), QVariantList({"K450-7", true}));
    QCOMPARE(status.at(2), QVariantList({"K450-7", false}));
}

void TitratorDeviceTest::newerReportIsMerged()
{
    TitratorDevice known(SomeAddress, document({{"dbModTime", "Sun Mar 7 09:05:08 2021"}}), m_settings);
    TitratorDevice newer(QStringLiteral("169.254.9.10"),
                         document({{"serial", "K450-7"}, {"model", "Zelka Zoth K450 Plus"},
                                   {"name", "Bench 7b"}, {"version", "2.5.0"}, {"type", "Lab"},
                                   {"dbVersion", "1.8"}, {"dbModTime", "Mon Mar 8 10:00:00 2021"}}),
                         m_settings);
    TitratorDevice quiet(QStringLiteral("169.254.9.11"),
                         document({{"name", ""}, {"version", ""}, {"type", ""},
                                   {"dbModTime", "Sat Mar 6 10:00:00 2021"}}),
                         m_settings);
    QSignalSpy updated(&known, &TitratorDevice::titratorDbUpdated);

    // The newer report replaces address, name, version, type and database time.
    known.updateFrom(&newer);
    QCOMPARE(known.ip(), QStringLiteral("169.254.9.10"));
    QCOMPARE(known.titratorName(), QStringLiteral("Bench 7b"));
    QCOMPARE(known.softwareVersion(), QStringLiteral("2.5.0"));
    QCOMPARE(known.type(), QStringLiteral("Lab"));
    QCOMPARE(known.dbModTime(), QDateTime(QDate(2021, 3, 8), QTime(10, 0)));
    // Model and database version stay as first reported, even though the newer report differs in
    // both.
    QCOMPARE(known.model(), QStringLiteral("Zelka Zoth K450"));
    QCOMPARE(known.dBVersion(), QStringLiteral("1.7"));

    // Empty texts and an earlier time change nothing but the address.
    known.updateFrom(&quiet);
    QCOMPARE(known.ip(), QStringLiteral("169.254.9.11"));
    QCOMPARE(known.titratorName(), QStringLiteral("Bench 7b"));
    QCOMPARE(known.softwareVersion(), QStringLiteral("2.5.0"));
    QCOMPARE(known.type(), QStringLiteral("Lab"));
    QCOMPARE(known.dbModTime(), QDateTime(QDate(2021, 3, 8), QTime(10, 0)));
    // Neither merge emitted titratorDbUpdated, not even the first one that moved the database time
    // forward.
    QCOMPARE(updated.count(), 0);
}

void TitratorDeviceTest::databaseFileNames()
{
    TitratorDevice device(SomeAddress, document({}), m_settings);
    // Ten seconds after the epoch in UTC, so the file is named DB_10 after its seconds since the
    // epoch.
    const QDateTime tenSeconds(QDate(1970, 1, 1), QTime(0, 0, 10), Qt::UTC);
    const QString folder = m_settings.dbFolder + QStringLiteral("/K450-7");

    // An invalid time names no file.
    QCOMPARE(device.makeDbFileName(QDateTime()), QString());
    // Naming the file or asking whether it exists creates no folder: a serial
    // that is only reported leaves nothing behind.
    QCOMPARE(device.makeDbFileName(tenSeconds), folder + QStringLiteral("/DB_10"));
    QVERIFY(!device.dbFileExists(tenSeconds));
    QVERIFY(!QFileInfo::exists(folder));

    // An existing folder names the same file, and the file is found there.
    QVERIFY(QDir().mkpath(folder));
    QCOMPARE(device.makeDbFileName(tenSeconds), folder + QStringLiteral("/DB_10"));
    QFile file(folder + QStringLiteral("/DB_10"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(device.dbFileExists(tenSeconds));

    // A link in place of the serial's folder does not lead out of DBFolder.
    QTemporaryDir elsewhere;
    QVERIFY(QDir(folder).removeRecursively());
    QVERIFY(QFile::link(elsewhere.path(), folder));
    // The folder is now a symbolic link pointing outside DBFolder, so no name is given.
    QCOMPARE(device.makeDbFileName(tenSeconds), QString());
    QVERIFY(QFile::remove(folder));

    TitratorDevice withoutSerial(SomeAddress, document({}, {"serial"}), m_settings);
    // Without a serial there is no folder to name, so the name is empty.
    QCOMPARE(withoutSerial.makeDbFileName(tenSeconds), QString());
    QCOMPARE(QDir(m_settings.dbFolder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    // Leaves DBFolder absent again, the state the other tests check for.
    QVERIFY(QDir(m_settings.dbFolder).removeRecursively());
}

QTEST_GUILESS_MAIN(TitratorDeviceTest)
#include "tst_titratordevice.moc"
