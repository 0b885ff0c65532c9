// The local tables of titrators, manual addresses and history files: their
// layout, and inserts, updates and status writes that reach the local
// database and nothing else.
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "ipaddressmodel.h"
#include "localdatabase.h"
#include "localrows.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "titratormodel.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QtTest>

// A QObject whose private slots QtTest runs in order, calling init() before each slot and each
// data row.
class TitratorTablesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void recordsCreateTheirTables_data();
    void recordsCreateTheirTables();
    void setupValuesInsertsOrMarksConnected_data();
    void setupValuesInsertsOrMarksConnected();
    void saveUpdatesDescriptiveColumnsOnly();
    void connectionStatusWritesTextForSerial_data();
    void connectionStatusWritesTextForSerial();
    void addressesStoredAsTyped();
    void defaultConnectionLeftAlone();

private:
    static void storeTitrator(const QString &serial, const QString &status);
};

// Test mode keeps the local database out of the program's normal locations; the database is opened
// once for all tests.
void TitratorTablesTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

// Only the titrator and address tables are dropped before each row; recordsCreateTheirTables drops
// historyFileTable itself.
void TitratorTablesTest::init()
{
    QSqlQuery query(LocalDatabase::database());
    QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS titratorTable")));
    QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS ipAddressTable")));
}

void TitratorTablesTest::recordsCreateTheirTables_data()
{
    QTest::addColumn<QString>("table");
    for (const char *table : {"titratorTable", "ipAddressTable", "historyFileTable"})
        QTest::newRow(table) << QString::fromLatin1(table);
}

// Existing local databases hold these tables: a record must create exactly
// the table of the schema file, constraints and declared types included.
void TitratorTablesTest::recordsCreateTheirTables()
{
    QFETCH(QString, table);

    // Drops the row's table, so the record built next has to create it from nothing.
    QSqlQuery drop(LocalDatabase::database());
    QVERIFY(drop.exec(QStringLiteral("DROP TABLE IF EXISTS %1").arg(table)));
    if (table == QLatin1String("titratorTable")) {
        TitratorModel record;
    } else if (table == QLatin1String("ipAddressTable")) {
        IPAddressModel record;
    } else {
        HistoryFileModel record;
    }

    // SQLite keeps the statement text; the schema file's statement run on a
    // database of its own gives the text to expect.
    const QString connection = QStringLiteral("local-schema");
    QString expected;
    {
        // A named in-memory connection of its own, so neither the local connection nor the default
        // connection is touched.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        const QString statement = SchemaFile::createStatement(QStringLiteral("local_schema.sql"), table);
        QVERIFY(!statement.isEmpty());
        QSqlQuery create(db);
        QVERIFY(create.exec(statement));
        expected = SchemaFile::storedCreateText(db, table);
        // db is closed here and its handle ends with the block; removeDatabase is called only
        // after that, as Qt requires.
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);

    // An empty expected text would make the comparison prove nothing.
    QVERIFY(!expected.isEmpty());
    QCOMPARE(SchemaFile::storedCreateText(LocalDatabase::database(), table), expected);
}

// Fills every descriptive column and a creation time of 2023-05-06 07:08:09, so later tests can
// tell which values were kept.
void TitratorTablesTest::storeTitrator(const QString &serial, const QString &status)
{
    TitratorModel row;
    row.setSerial(serial);
    row.setType(QStringLiteral("Potentiometric"));
    row.setName(QStringLiteral("Bench 1"));
    row.setModel(QStringLiteral("Zelka Zoth K450"));
    row.setIpAddress(QStringLiteral("10.0.0.5"));
    row.setSoftwareVersion(QStringLiteral("2.0"));
    row.setDBVersion(QStringLiteral("1.7"));
    row.setConnectionStatus(status);
    row.setMcreatedAt(QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)));
    row.setTitratorSetupValues(QStringLiteral("REFRESH"));
}

void TitratorTablesTest::setupValuesInsertsOrMarksConnected_data()
{
    QTest::addColumn<bool>("storedBefore");
    QTest::addColumn<QString>("objectStatus");
    QTest::addColumn<QString>("expectedStatus");
    QTest::addColumn<QString>("expectedName");

    // A new serial is inserted with the object's values, a name longer than
    // the declared 30 characters included; a stored serial only becomes
    // 'Connected', whatever the object says.
    QTest::newRow("new serial") << false << QStringLiteral("Not Connected") << QStringLiteral("Not Connected")
                                << QStringLiteral("A titrator name well over thirty characters");
    QTest::newRow("stored serial") << true << QStringLiteral("Not Connected") << QStringLiteral("Connected")
                                   << QStringLiteral("Bench 1");
}

void TitratorTablesTest::setupValuesInsertsOrMarksConnected()
{
    QFETCH(bool, storedBefore);
    QFETCH(QString, objectStatus);
    QFETCH(QString, expectedStatus);
    QFETCH(QString, expectedName);

    // The stored row starts 'Not Connected', so a 'Connected' result can only come from the second
    // setup call.
    if (storedBefore)
        storeTitrator(QStringLiteral("K450-0001"), QStringLiteral("Not Connected"));

    const QDateTime created(QDate(2024, 3, 4), QTime(10, 11, 12));
    TitratorModel row;
    row.setSerial(QStringLiteral("K450-0001"));
    row.setName(QStringLiteral("A titrator name well over thirty characters"));
    row.setType(QStringLiteral("Other type"));
    row.setConnectionStatus(objectStatus);
    row.setMcreatedAt(created);
    row.setTitratorSetupValues(QStringLiteral("REFRESH"));

    // Exactly one row either way: a stored serial is never inserted twice.
    QCOMPARE(SchemaFile::rowCount(LocalDatabase::database(), QStringLiteral("titratorTable")), 1);
    const QSqlRecord stored = storedTitrator(QStringLiteral("K450-0001"));
    QCOMPARE(stored.value(QStringLiteral("connectionStatus")).toString(), expectedStatus);
    QCOMPARE(stored.value(QStringLiteral("name")).toString(), expectedName);
    QVERIFY(stored.value(QStringLiteral("mupdatedAt")).isNull());
    // For a stored serial, type and creation time stay those of the first insert, not the
    // object's.
    if (storedBefore) {
        QCOMPARE(stored.value(QStringLiteral("type")).toString(), QStringLiteral("Potentiometric"));
        QCOMPARE(stored.value(QStringLiteral("mcreatedAt")).toDateTime(), QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)));
    } else {
        QCOMPARE(stored.value(QStringLiteral("mcreatedAt")).toDateTime(), created);
    }
}

// save() writes the descriptive columns for an existing serial, but leaves connectionStatus and
// mcreatedAt as stored.
void TitratorTablesTest::saveUpdatesDescriptiveColumnsOnly()
{
    storeTitrator(QStringLiteral("K450-0002"), QStringLiteral("Connected"));

    TitratorModel row;
    row.setSerial(QStringLiteral("K450-0002"));
    row.setType(QStringLiteral("New type"));
    row.setName(QStringLiteral("Renamed"));
    row.setModel(QStringLiteral("Zelka Zoth K450 II"));
    row.setIpAddress(QStringLiteral("10.0.0.9"));
    row.setSoftwareVersion(QStringLiteral("2.1"));
    row.setDBVersion(QStringLiteral("1.8"));
    row.setConnectionStatus(QStringLiteral("Not Connected"));
    row.setMcreatedAt(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    row.save();

    const QSqlRecord stored = storedTitrator(QStringLiteral("K450-0002"));
    QCOMPARE(stored.value(QStringLiteral("type")).toString(), QStringLiteral("New type"));
    QCOMPARE(stored.value(QStringLiteral("name")).toString(), QStringLiteral("Renamed"));
    QCOMPARE(stored.value(QStringLiteral("model")).toString(), QStringLiteral("Zelka Zoth K450 II"));
    QCOMPARE(stored.value(QStringLiteral("ipAddress")).toString(), QStringLiteral("10.0.0.9"));
    QCOMPARE(stored.value(QStringLiteral("softwareVersion")).toString(), QStringLiteral("2.1"));
    QCOMPARE(stored.value(QStringLiteral("dBVersion")).toString(), QStringLiteral("1.8"));
    QCOMPARE(stored.value(QStringLiteral("connectionStatus")).toString(), QStringLiteral("Connected"));
    QCOMPARE(stored.value(QStringLiteral("mcreatedAt")).toDateTime(), QDateTime(QDate(2023, 5, 6), QTime(7, 8, 9)));

    // A serial without a row is never inserted by save().
    TitratorModel unknown;
    unknown.setSerial(QStringLiteral("K450-9999"));
    unknown.save();
    // Still the one row from storeTitrator.
    QCOMPARE(SchemaFile::rowCount(LocalDatabase::database(), QStringLiteral("titratorTable")), 1);
}

// Any text is written for a stored serial. An unknown serial writes nothing, so K450-0003 keeps
// 'Connected' and no row is added.
void TitratorTablesTest::connectionStatusWritesTextForSerial_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expectedStored");

    QTest::newRow("not connected") << QStringLiteral("K450-0003") << QStringLiteral("Not Connected") << QStringLiteral("Not Connected");
    QTest::newRow("any text") << QStringLiteral("K450-0003") << QStringLiteral("whatever") << QStringLiteral("whatever");
    QTest::newRow("unknown serial") << QStringLiteral("K450-0404") << QStringLiteral("Not Connected") << QStringLiteral("Connected");
}

void TitratorTablesTest::connectionStatusWritesTextForSerial()
{
    QFETCH(QString, serial);
    QFETCH(QString, text);
    QFETCH(QString, expectedStored);

    storeTitrator(QStringLiteral("K450-0003"), QStringLiteral("Connected"));

    // The object's own serial and status are set first, to show that the two-argument call changes
    // only the table, not the object's properties.
    TitratorModel published;
    published.setSerial(QStringLiteral("own"));
    published.setConnectionStatus(QStringLiteral("own status"));
    published.setConnectionStatus(serial, text);

    QCOMPARE(SchemaFile::rowCount(LocalDatabase::database(), QStringLiteral("titratorTable")), 1);
    QCOMPARE(storedTitrator(QStringLiteral("K450-0003")).value(QStringLiteral("connectionStatus")).toString(), expectedStored);
    QCOMPARE(published.serial(), QStringLiteral("own"));
    QCOMPARE(published.connectionStatus(), QStringLiteral("own status"));
}

// The same text sent twice gives two rows, neither changed from the typed form. The model's
// ipAddress holds what was last sent.
void TitratorTablesTest::addressesStoredAsTyped()
{
    IPAddressModel model;
    model.sendIpAddressValues(QStringLiteral("192.168.001.010"));
    model.sendIpAddressValues(QStringLiteral("192.168.001.010"));
    QCOMPARE(model.ipAddress(), QStringLiteral("192.168.001.010"));

    QSqlQuery query(LocalDatabase::database());
    QVERIFY(query.exec(QStringLiteral("SELECT ipAddress FROM ipAddressTable ORDER BY id")));
    QStringList stored;
    while (query.next())
        stored << query.value(0).toString();
    QCOMPARE(stored, QStringList({QStringLiteral("192.168.001.010"), QStringLiteral("192.168.001.010")}));
}

void TitratorTablesTest::defaultConnectionLeftAlone()
{
    // The default connection shows some other file, as when a set is open.
    ScopedDefaultDatabase shown;
    // A marker table makes the shown file's schema something that a change would show up in.
    QVERIFY(shown.exec(QStringLiteral("CREATE TABLE marker(id integer)")));
    const QString name = QSqlDatabase::database().databaseName();
    const QStringList schema = HistoryFileFixture::schemaOf(shown.fileName());

    storeTitrator(QStringLiteral("K450-0005"), QStringLiteral("Connected"));
    TitratorModel row;
    row.setSerial(QStringLiteral("K450-0005"));
    row.save();
    row.setConnectionStatus(QStringLiteral("K450-0005"), QStringLiteral("Not Connected"));
    IPAddressModel address;
    address.sendIpAddressValues(QStringLiteral("10.1.1.1"));

    // The default connection must still name the same file, be open and keep its schema. The
    // writes must land in the local tables, with one row each: save() and the status write insert
    // nothing.
    QCOMPARE(QSqlDatabase::database().databaseName(), name);
    QVERIFY(QSqlDatabase::database().isOpen());
    QCOMPARE(HistoryFileFixture::schemaOf(shown.fileName()), schema);
    QCOMPARE(SchemaFile::rowCount(LocalDatabase::database(), QStringLiteral("titratorTable")), 1);
    QCOMPARE(SchemaFile::rowCount(LocalDatabase::database(), QStringLiteral("ipAddressTable")), 1);
}

// Runs with a QCoreApplication; unlike the list test, this one needs no isolation step before Qt
// starts.
QTEST_GUILESS_MAIN(TitratorTablesTest)
#include "tst_titratortables.moc"
