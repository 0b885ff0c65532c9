// Instrument settings record: defaults, setupTable creation and load, whole-row save and single-column updates.
#include <QtTest>

#include <QSqlQuery>
#include <QSqlRecord>

#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "setupmodel.h"

namespace {

// The reference schema. The table the model creates must match its setupTable statement column for
// column, and the tests that need a stored row before the model runs create the table from the
// same statement.
const QString schemaFile = QStringLiteral("method_schema.sql");

// Reads the first row of setupTable as a map from column name to value. The map is empty when the
// query fails, as when no table exists, or when the table has no rows, so a check on a missing row
// fails on its values. Where a second row would matter, the row count is checked separately.
QVariantMap storedRow(const QSqlDatabase &db)
{
    QSqlQuery query(db);
    QVariantMap row;
    if (!query.exec(QStringLiteral("SELECT * FROM setupTable")) || !query.next())
        return row;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        row.insert(record.fieldName(i), record.value(i));
    return row;
}

} // namespace

// Each test opens its own ScopedDefaultDatabase before the SetupModel, and the rows the model
// writes are read back through that database's handle.
class TestSetupRecord : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void newRecord();
    void createOnEmptyDatabase();
    void loadExistingRow_data();
    void loadExistingRow();
    void saveInsertsOrUpdates();
    void notificationSetters_data();
    void notificationSetters();
    void singleColumnUpdates_data();
    void singleColumnUpdates();
    void signalsOfPlainSetters();
    void resetDropsTable();
};

void TestSetupRecord::initTestCase()
{
    // Points the standard locations at test folders, so no test reads or writes the user's own.
    QStandardPaths::setTestModeEnabled(true);
}

void TestSetupRecord::newRecord()
{
    // A model that has not run createSetupTable holds these defaults, and the last check shows
    // that constructing it creates no table.
    ScopedDefaultDatabase database;
    SetupModel setup;
    QCOMPARE(setup.id(), 101);
    QCOMPARE(setup.buretteSize(), 20);
    QCOMPARE(setup.displayBrightness(), 3);
    QCOMPARE(setup.tempDisplayBrightness(), 3);
    QCOMPARE(setup.temperatureInput(), 25.0f);
    QCOMPARE(setup.temperatureInputAtc(), 0.0f);
    QCOMPARE(setup.getTemperatureOffset(), 0.0f);
    QCOMPARE(setup.currentMethodId(), 99999);
    QVERIFY(setup.titrationCycleCompleteNotification());
    QVERIFY(setup.maxTitrantVolumeNotification());
    QVERIFY(!setup.isDatalogFullNotifOn() && !setup.isMaintainanceDueNotifOn() && !setup.isPhCalibrationNotifOn()
            && !setup.isRedoxCalibrationNotifOn() && !setup.isIseCalibrationNotifOn());
    QCOMPARE(setup.phCalibrationDue(), 24);
    QCOMPARE(setup.redoxCalibrationDue(), 24);
    QCOMPARE(setup.iseCalibrationDue(), 24);
    QCOMPARE(setup.maintainanceDue(), 0);
    QCOMPARE(setup.pHLastCalibrationAvg(), 0.0f);
    QCOMPARE(setup.redoxLastCalibrationAvg(), 0.0f);
    QCOMPARE(setup.iseLastCalibrationAvg(), 0.0f);
    QVERIFY(!setup.isSetupLoaded());
    QVERIFY(setup.installationDate().isEmpty());
    QCOMPARE(SchemaFile::tableNames(database.database()), QStringList());
}

void TestSetupRecord::createOnEmptyDatabase()
{
    ScopedDefaultDatabase database;
    SetupModel setup;
    // The 5 set before creating stays in the model but does not go into the new row. The row is
    // written with 99999, and the model does not count as loaded, since it loaded nothing.
    setup.setCurrentMethodId(5);
    setup.createSetupTable();

    QCOMPARE(SchemaFile::tableInfo(database.database(), "setupTable"), SchemaFile::expectedTableInfo(schemaFile, "setupTable"));
    // The stored CREATE text must equal the schema statement without "IF NOT EXISTS ", so the
    // model's columns, types and constraints match the schema file's in order and spelling.
    QCOMPARE(SchemaFile::storedCreateText(database.database(), QStringLiteral("setupTable")),
             SchemaFile::createStatement(schemaFile, "setupTable").replace(QStringLiteral("IF NOT EXISTS "), QString()));
    QCOMPARE(SchemaFile::rowCount(database.database(), "setupTable"), 1);
    const QVariantMap row = storedRow(database.database());
    QCOMPARE(row.value("id").toInt(), 101);
    QCOMPARE(row.value("currentMethodId").toInt(), 99999);
    QCOMPARE(row.value("buretteSize").toString(), QStringLiteral("20"));
    QCOMPARE(row.value("isTitrationCycleCompleteNotifOn").toInt(), 1);
    QCOMPARE(row.value("isDatalogFullNotifOn").toInt(), 0);
    QVERIFY(row.value("mcreatedAt").toDateTime().isValid());
    QVERIFY(row.value("mupdatedAt").toDateTime().isValid());
    QVERIFY(!setup.isSetupLoaded());
    QCOMPARE(setup.currentMethodId(), 5);

    // On a table that already holds the row, a second model adds no row and takes its values from
    // the stored one: it counts as loaded and reads the stored 99999.
    SetupModel again;
    again.createSetupTable();
    QCOMPARE(SchemaFile::rowCount(database.database(), "setupTable"), 1);
    QVERIFY(again.isSetupLoaded());
    QCOMPARE(again.currentMethodId(), 99999);
}

void TestSetupRecord::loadExistingRow_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("loaded");

    // A switch column loads as on only when it holds 1. A stored 2 loads as off, while
    // isDataUpdated loads a 2 as true.
    QTest::newRow("switch 1") << "isPhCalibrationNotifOn" << QVariant(1) << "isPhCalibrationNotifOn" << QVariant(true);
    QTest::newRow("switch 2") << "isRedoxCalibrationNotifOn" << QVariant(2) << "isRedoxCalibrationNotifOn" << QVariant(false);
    QTest::newRow("switch 0") << "isTitrationCycleCompleteNotifOn" << QVariant(0) << "titrationCycleCompleteNotification"
                              << QVariant(false);
    QTest::newRow("data updated 2") << "isDataUpdated" << QVariant(2) << "isDataUpdated" << QVariant(true);
    // Given as the text "5" in the column spelled displaybrightness, the value loads as the number
    // 5 into both the brightness and its temporary copy.
    QTest::newRow("brightness text") << "displaybrightness" << QVariant("5") << "displayBrightness" << QVariant(5);
    QTest::newRow("brightness copy") << "displaybrightness" << QVariant("5") << "tempDisplayBrightness" << QVariant(5);
    QTest::newRow("format index text") << "temperatureFormat_Index" << QVariant("2") << "temperatureFormat_Index" << QVariant(2);
    QTest::newRow("temperature") << "temperatureInput" << QVariant(21.5) << "temperatureInput" << QVariant(21.5f);
    QTest::newRow("installation date") << "installationDate" << QVariant("1600000000000") << "installationDate"
                                       << QVariant("1600000000000");
    QTest::newRow("current method") << "currentMethodId" << QVariant(12) << "currentMethodId" << QVariant(12);
    QTest::newRow("interval") << "iseCalibrationDue" << QVariant(48) << "iseCalibrationDue" << QVariant(48);
    // The id and the ATC temperature in the row are not taken over: the model keeps its own 101
    // and 0 whatever the row holds.
    QTest::newRow("id not read") << "id" << QVariant(7) << "id" << QVariant(101);
    QTest::newRow("atc not read") << "temperatureInputAtc" << QVariant(30.0) << "temperatureInputAtc" << QVariant(0.0f);
}

void TestSetupRecord::loadExistingRow()
{
    QFETCH(QString, column);
    QFETCH(QVariant, stored);
    QFETCH(QString, property);
    QFETCH(QVariant, loaded);

    ScopedDefaultDatabase database;
    // The table is made from the schema file before the model exists, so createSetupTable meets an
    // existing table with one row and must load that row rather than insert one.
    QVERIFY(database.exec(SchemaFile::createStatement(schemaFile, "setupTable")));
    QVariantMap row { { "id", 101 }, { "instrumentName", "Lab K450" } };
    row.insert(column, stored);
    QVERIFY(SchemaFile::insertRow(database.database(), "setupTable", row));

    SetupModel setup;
    // Loading sets the fields without announcing them, so createSetupTable must emit no
    // valueChanged here.
    QSignalSpy spy(&setup, SIGNAL(valueChanged()));
    setup.createSetupTable();
    QCOMPARE(setup.property(property.toLatin1().constData()), loaded);
    QCOMPARE(setup.instrumentName(), QStringLiteral("Lab K450"));
    QVERIFY(setup.isSetupLoaded());
    QCOMPARE(spy.count(), 0);
    QCOMPARE(SchemaFile::rowCount(database.database(), "setupTable"), 1);
}

void TestSetupRecord::saveInsertsOrUpdates()
{
    ScopedDefaultDatabase database;
    QVERIFY(database.exec(SchemaFile::createStatement(schemaFile, "setupTable")));
    SetupModel setup;
    // These fields are changed while the table exists but holds no row.
    setup.setCurrentMethodId(5);
    setup.setTimeFormat_Index(1);
    setup.setLanguage(QStringLiteral("German"));
    QSignalSpy spy(&setup, SIGNAL(valueChanged()));

    // The first save inserts the row. The time format and language go in as set, but the method id
    // goes in as 99999, not the 5 set above. The save emits valueChanged once and marks the model
    // loaded.
    setup.setSetupValues();
    QCOMPARE(spy.count(), 1);
    QVERIFY(setup.isSetupLoaded());
    QVariantMap row = storedRow(database.database());
    QCOMPARE(row.value("currentMethodId").toInt(), 99999);
    QCOMPARE(row.value("timeFormat_Index").toString(), QStringLiteral("1"));
    QCOMPARE(row.value("language").toString(), QStringLiteral("German"));
    // The time format index is stored with the type text, although it was set as the number 1.
    QCOMPARE(SchemaFile::columnType(database.database(), "setupTable", 101, "timeFormat_Index"), QStringLiteral("text"));

    // A creation time well in the past, so the update time the save stamps must come out later
    // than it.
    const QDateTime created = QDateTime(QDate(2019, 1, 2), QTime(3, 4, 5));
    setup.setMcreatedAt(created);
    // With the row in place, the save updates it: there is still one row, now carrying the method
    // id 5 and the creation time set on the model.
    setup.setSetupValues();
    row = storedRow(database.database());
    QCOMPARE(SchemaFile::rowCount(database.database(), "setupTable"), 1);
    QCOMPARE(row.value("currentMethodId").toInt(), 5);
    QCOMPARE(row.value("mcreatedAt").toDateTime(), created);
    QVERIFY(row.value("mupdatedAt").toDateTime() > created);
}

// wholeRow tells how the setter stores its switch. Either it saves the whole row, which also
// writes the unsaved instrument name and emits valueChanged once, or it writes only its own
// column, which leaves the name as created (empty) and emits nothing.
void TestSetupRecord::notificationSetters_data()
{
    QTest::addColumn<QString>("property");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("wholeRow");

    QTest::newRow("titration cycle complete") << "titrationCycleCompleteNotification" << "isTitrationCycleCompleteNotifOn" << true;
    QTest::newRow("max titrant volume") << "maxTitrantVolumeNotification" << "isMaxTitrantVolNotifOn" << true;
    QTest::newRow("data log full") << "isDatalogFullNotifOn" << "isDatalogFullNotifOn" << false;
}

// Written through the property system, as the interface would write them.
void TestSetupRecord::notificationSetters()
{
    QFETCH(QString, property);
    QFETCH(QString, column);
    QFETCH(bool, wholeRow);

    ScopedDefaultDatabase database;
    SetupModel setup;
    setup.createSetupTable();
    setup.setInstrumentName(QStringLiteral("renamed"));
    // The opposite of the current value, so each setter has a change to store.
    const bool value = !setup.property(property.toLatin1().constData()).toBool();
    QSignalSpy spy(&setup, SIGNAL(valueChanged()));

    // setProperty returns true only for a declared property, so a renamed property fails here
    // instead of quietly becoming a dynamic one.
    QVERIFY(setup.setProperty(property.toLatin1().constData(), value));
    const QVariantMap row = storedRow(database.database());
    QCOMPARE(row.value(column).toInt(), value ? 1 : 0);
    QCOMPARE(row.value("instrumentName").toString(), wholeRow ? QStringLiteral("renamed") : QString());
    QCOMPARE(spy.count(), wholeRow ? 1 : 0);
    QCOMPARE(setup.property(property.toLatin1().constData()).toBool(), value);
}

// fieldAfter is the model's own field after the slot runs. The due slots write the column but
// leave the field at 24, while the switch slots change both.
void TestSetupRecord::singleColumnUpdates_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QVariant>("argument");
    QTest::addColumn<QString>("column");
    QTest::addColumn<int>("stored");
    QTest::addColumn<QString>("property");
    QTest::addColumn<QVariant>("fieldAfter");

    QTest::newRow("pH due") << "updatePhCalibrationDue" << QVariant(12) << "phCalibrationDue" << 12 << "phCalibrationDue" << QVariant(24);
    QTest::newRow("redox due") << "updateredoxCalibrationDue" << QVariant(6) << "redoxCalibrationDue" << 6 << "redoxCalibrationDue"
                               << QVariant(24);
    QTest::newRow("ISE due") << "updateiseCalibrationDue" << QVariant(8) << "iseCalibrationDue" << 8 << "iseCalibrationDue"
                             << QVariant(24);
    QTest::newRow("pH switch") << "updatePhCalibrationNotifOn" << QVariant(true) << "isPhCalibrationNotifOn" << 1
                               << "isPhCalibrationNotifOn" << QVariant(true);
    QTest::newRow("redox switch") << "updateRedoxCalibrationNotifOn" << QVariant(true) << "isRedoxCalibrationNotifOn" << 1
                                  << "isRedoxCalibrationNotifOn" << QVariant(true);
    QTest::newRow("ISE switch") << "updateIseCalibrationNotifOn" << QVariant(true) << "isIseCalibrationNotifOn" << 1
                                << "isIseCalibrationNotifOn" << QVariant(true);
    QTest::newRow("data log switch") << "updateDatalogFullNotifOn" << QVariant(true) << "isDatalogFullNotifOn" << 1
                                     << "isDatalogFullNotifOn" << QVariant(true);
    QTest::newRow("maintenance switch") << "updateMaintainanceNotifOn" << QVariant(true) << "isMaintainanceDueNotifOn" << 1
                                        << "isMaintainanceDueNotifOn" << QVariant(true);
}

void TestSetupRecord::singleColumnUpdates()
{
    QFETCH(QString, slot);
    QFETCH(QVariant, argument);
    QFETCH(QString, column);
    QFETCH(int, stored);
    QFETCH(QString, property);
    QFETCH(QVariant, fieldAfter);

    ScopedDefaultDatabase database;
    SetupModel setup;
    setup.createSetupTable();
    setup.setInstrumentName(QStringLiteral("not saved"));
    const QVariantMap before = storedRow(database.database());

    // invokeMethod finds a slot by its name and argument types together, so a bool slot must be
    // called with a bool argument and an int slot with an int.
    const bool invoked = argument.type() == QVariant::Bool
                             ? QMetaObject::invokeMethod(&setup, slot.toLatin1().constData(), Q_ARG(bool, argument.toBool()))
                             : QMetaObject::invokeMethod(&setup, slot.toLatin1().constData(), Q_ARG(int, argument.toInt()));
    QVERIFY(invoked);

    // Once the written column is put back to its earlier value, the row must equal the earlier
    // one. This shows the slot wrote only that column, left mupdatedAt unchanged and did not store
    // the instrument name set above.
    QVariantMap after = storedRow(database.database());
    QCOMPARE(after.value(column).toInt(), stored);
    after.insert(column, before.value(column));
    QCOMPARE(after, before);
    QCOMPARE(setup.property(property.toLatin1().constData()), fieldAfter);
}

// Only the two temperature input setters emit valueChanged, one each. The installation date,
// method id and offset setters emit nothing, the serial number has its own signal, and no setter
// creates the table.
void TestSetupRecord::signalsOfPlainSetters()
{
    ScopedDefaultDatabase database;
    SetupModel setup;
    QSignalSpy values(&setup, SIGNAL(valueChanged()));
    QSignalSpy serials(&setup, SIGNAL(mfgSerialNoChanged()));

    setup.setInstallationDate(QStringLiteral("1600000000000"));
    setup.setCurrentMethodId(3);
    setup.setTemperatureOffset(1.5f);
    QCOMPARE(values.count(), 0);
    setup.setTemperatureInput(22.0f);
    setup.setTemperatureInputAtc(23.0f);
    QCOMPARE(values.count(), 2);
    setup.setMfgSerialNo(QStringLiteral("K450-0001"));
    QCOMPARE(serials.count(), 1);
    QCOMPARE(values.count(), 2);
    QCOMPARE(setup.getTemperatureOffset(), 1.5f);
    QCOMPARE(SchemaFile::tableNames(database.database()), QStringList());
}

void TestSetupRecord::resetDropsTable()
{
    ScopedDefaultDatabase database;
    SetupModel setup;
    setup.createSetupTable();
    setup.setLanguage(QStringLiteral("French"));
    // The reset drops the whole table, not only its row, and leaves the model's fields as they
    // were set.
    setup.resetSetupValues();
    QCOMPARE(SchemaFile::tableNames(database.database()), QStringList());
    QCOMPARE(setup.language(), QStringLiteral("French"));

    // Without a table the save writes nothing, and creating the table again brings the row back.
    setup.setSetupValues();
    QCOMPARE(SchemaFile::tableNames(database.database()), QStringList());
    setup.createSetupTable();
    QCOMPARE(storedRow(database.database()).value("language").toString(), QStringLiteral("French"));
}

// Runs under a core application, since none of these tests needs a window.
QTEST_GUILESS_MAIN(TestSetupRecord)
#include "tst_setuprecord.moc"
