// The measurement record's settings row (written once on an empty table,
// loaded afterwards) and its resolution-to-decimals rule.
#include "measurementmodel.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"

#include <QMetaMethod>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <vector>

// Tests how MeasurementModel::createMeasurementTableAndLoadModel loads its single settings row,
// and how convertFloatResToInt maps a resolution to a count of decimals. Each database test opens
// a ScopedDefaultDatabase and may seed MeasurementTable itself. It then calls the loader once and
// checks the model's fields and the table's row count. Seeding a row first makes the loader read
// that row instead of writing defaults. initTestCase switches on QStandardPaths test mode before
// any test opens a database.
class TestMeasurementRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void firstCallWritesDefaultRow();
    void loadAdjustsSampleIdAndIseType_data();
    void loadAdjustsSampleIdAndIseType();
    void loadOfOldestSchema();
    void convertFloatResToInt_data();
    void convertFloatResToInt();
};

void TestMeasurementRecords::initTestCase()
{
    // Qt then resolves standard locations to test-specific directories, so the tests never open
    // the user's real database.
    QStandardPaths::setTestModeEnabled(true);
}

void TestMeasurementRecords::firstCallWritesDefaultRow()
{
    ScopedDefaultDatabase db;
    const QString table = QStringLiteral("MeasurementTable");

    MeasurementModel first;
    first.createMeasurementTableAndLoadModel();
    // The generated id is only checked to lie in the inclusive range 10000 to 15000, so its exact
    // value is not fixed.
    QVERIFY(first.id() >= 10000 && first.id() <= 15000);
    QVERIFY(first.mcreatedAt().isValid());
    // Exactly one row after the first call shows the default row was written once, into the empty
    // table.
    QCOMPARE(SchemaFile::rowCount(db.database(), table), 1);

    QSqlQuery row(db.database());
    QVERIFY(row.exec(QStringLiteral("SELECT id, stirSpeed, sampleId, significantDigit, bufferGroup, resolution, "
                                    "isAtc FROM MeasurementTable")));
    QVERIFY(row.next());
    QCOMPARE(row.value(0).toInt(), first.id());
    QCOMPARE(row.value(1).toString(), QStringLiteral("Medium"));
    QCOMPARE(row.value(2).toString(), QStringLiteral("None"));
    QCOMPARE(row.value(3).toInt(), 4);
    QCOMPARE(row.value(4).toString(), QStringLiteral("USA"));
    QCOMPARE(row.value(5).toFloat(), 0.001f);
    QCOMPARE(row.value(6).toInt(), 0);

    // The stir speed is set to "Fast" before loading, so reading "Medium" afterwards proves the
    // stored row overwrote the in-memory value.
    MeasurementModel second;
    second.setStirSpeed(QStringLiteral("Fast"));
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    QStringList names;
    const QMetaObject *meta = second.metaObject();
    // Starting the index at QObject's method count skips QObject's own signals such as destroyed,
    // so only signals declared below QObject are spied.
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i) {
        if (meta->method(i).methodType() != QMetaMethod::Signal)
            continue;
        // Spies and names are appended together, so index i refers to the same signal in both
        // vectors.
        spies.push_back(std::make_unique<QSignalSpy>(&second, meta->method(i)));
        names << QString::fromLatin1(meta->method(i).name());
    }

    second.createMeasurementTableAndLoadModel();
    QCOMPARE(second.id(), first.id());
    QCOMPARE(second.stirSpeed(), QStringLiteral("Medium"));
    QCOMPARE(SchemaFile::rowCount(db.database(), table), 1);
    for (size_t i = 0; i < spies.size(); ++i) {
        // Loading must emit every spied signal exactly once, except measureMessageChanged, which
        // must stay silent.
        const int expected = names.at(int(i)) == QLatin1String("measureMessageChanged") ? 0 : 1;
        QVERIFY2(spies[i]->count() == expected, qPrintable(names.at(int(i))));
    }
}

void TestMeasurementRecords::loadAdjustsSampleIdAndIseType_data()
{
    QTest::addColumn<QString>("readMode");
    QTest::addColumn<QString>("iseType");
    QTest::addColumn<QString>("sampleId");
    QTest::addColumn<QString>("loadedIseType");
    QTest::addColumn<QString>("autoInc");
    QTest::addColumn<QString>("manual");

    // Only the ISE read mode keeps the stored ISE type, while pH and Redox load it as empty. Under
    // "None" both preset sample ids end up empty.
    QTest::newRow("pH drops ISE type") << "pH" << "Calcium (Ca2+)" << "None" << "" << "" << "";
    QTest::newRow("Redox drops ISE type") << "Redox" << "Calcium (Ca2+)" << "None" << "" << "" << "";
    QTest::newRow("ISE keeps ISE type") << "ISE" << "Calcium (Ca2+)" << "None" << "Calcium (Ca2+)" << "" << "";
    // "Auto-Incremental" takes the stored sampleIdValue 'S-17' and clears the manual id. "Manual"
    // keeps the preset "typed" and clears the auto id.
    QTest::newRow("auto-incremental id") << "pH" << "" << "Auto-Incremental" << "" << "S-17" << "";
    QTest::newRow("manual keeps typed id") << "pH" << "" << "Manual" << "" << "" << "typed";
}

void TestMeasurementRecords::loadAdjustsSampleIdAndIseType()
{
    QFETCH(QString, readMode);
    QFETCH(QString, iseType);
    QFETCH(QString, sampleId);
    QFETCH(QString, loadedIseType);
    QFETCH(QString, autoInc);
    QFETCH(QString, manual);

    ScopedDefaultDatabase db;
    // Creating the table and inserting a row before loading makes the loader read this row rather
    // than write its defaults.
    QVERIFY(db.exec(SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("MeasurementTable"))));
    QSqlQuery insert(db.database());
    // scaledValue and temperature are stored as text, yet they must load as the floats 2.5e-05 and
    // 25.5. The ISO date text must load as a QDateTime.
    insert.prepare(QStringLiteral("INSERT INTO MeasurementTable(id, readMode, iseType, sampleId, sampleIdValue, "
                                  "resolution, scaledValue, temperature, isAtc, mcreatedAt) "
                                  "VALUES(12345, :readMode, :iseType, :sampleId, 'S-17', 0.01, '2.5e-05', '25.5', 1, "
                                  "'2019-07-12T15:45:00')"));
    insert.bindValue(QStringLiteral(":readMode"), readMode);
    insert.bindValue(QStringLiteral(":iseType"), iseType);
    insert.bindValue(QStringLiteral(":sampleId"), sampleId);
    QVERIFY(insert.exec());

    MeasurementModel measurement;
    // Both sample ids are preset, so the data rows can show which of them loading overwrites and
    // which it keeps.
    measurement.setSampleIDManual(QStringLiteral("typed"));
    measurement.setSampleIDAutoInc(QStringLiteral("old"));
    measurement.createMeasurementTableAndLoadModel();

    QCOMPARE(measurement.id(), 12345);
    QCOMPARE(measurement.readMode(), readMode);
    QCOMPARE(measurement.iseType(), loadedIseType);
    QCOMPARE(measurement.sampleIDAutoInc(), autoInc);
    QCOMPARE(measurement.sampleIDManual(), manual);
    QCOMPARE(measurement.resolution(), 0.01f);
    QCOMPARE(measurement.scaledValue(), 2.5e-05f);
    QCOMPARE(measurement.temp(), 25.5f);
    QVERIFY(measurement.isATC());
    QCOMPARE(measurement.mcreatedAt(), QDateTime(QDate(2019, 7, 12), QTime(15, 45)));
    // The row count stays at one, so reading an existing row appends nothing.
    QCOMPARE(SchemaFile::rowCount(db.database(), QStringLiteral("MeasurementTable")), 1);
}

// A settings table of the oldest schema lacks the calibration columns; they read as unset.
void TestMeasurementRecords::loadOfOldestSchema()
{
    ScopedDefaultDatabase db;
    QVERIFY(db.exec(QStringLiteral(
        "CREATE TABLE MeasurementTable(id integer primary key,readMode varchar(30),iseType varchar(30),"
        "bufferGroup varchar(30),resolution float,stirSpeed varchar(30),sampleId varchar(30),"
        "sampleIdValue varchar(30),significantDigit int,directMeasurementUnit varchar(30),scaledValue float,mv float,"
        "sensorName varchar(30),temperature varchar(30),calibrationTime varchar(30),isAtc int,methodId int,"
        "mcreatedAt DATETIME,mupdatedAt DATETIME)")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO MeasurementTable(id, readMode, significantDigit) VALUES(11111, 'pH', 3)")));

    MeasurementModel measurement;
    // The preset 9 must come back as 0, so a column missing from the table does not leave the old
    // in-memory value behind.
    measurement.setCalLogId(9);
    measurement.createMeasurementTableAndLoadModel();
    QCOMPARE(measurement.id(), 11111);
    QCOMPARE(measurement.significantDigits(), 3);
    QCOMPARE(measurement.calLogId(), 0);
    QVERIFY(measurement.calDateTime().isNull());
    // The table still has its 19 original columns, so loading reads an old schema without adding
    // the missing columns.
    QCOMPARE(SchemaFile::tableInfo(db.database(), QStringLiteral("MeasurementTable")).size(), 19);
}

void TestMeasurementRecords::convertFloatResToInt_data()
{
    QTest::addColumn<float>("resolution");
    QTest::addColumn<int>("decimals");

    // Only values close to 0.1, 0.01 or 0.001 give 1, 2 or 3 decimals. Anything else, including
    // 0.12, 1 and 0, falls back to 3.
    QTest::newRow("0.1") << 0.1f << 1;
    QTest::newRow("0.01") << 0.01f << 2;
    QTest::newRow("0.001") << 0.001f << 3;
    QTest::newRow("0.12") << 0.12f << 3;
    QTest::newRow("1") << 1.0f << 3;
    QTest::newRow("0") << 0.0f << 3;
    // Widened to double, these floats fall inside the open bounds.
    QTest::newRow("float 0.11") << 0.11f << 1;
    // 0.09f and 0.11f both map to 1, and 0.011f maps to 2, while 0.009f already falls back to 3.
    QTest::newRow("float 0.09") << 0.09f << 1;
    QTest::newRow("float 0.011") << 0.011f << 2;
    QTest::newRow("float 0.009") << 0.009f << 3;
}

void TestMeasurementRecords::convertFloatResToInt()
{
    QFETCH(float, resolution);
    QFETCH(int, decimals);

    MeasurementModel measurement;
    // The conversion runs on a fresh model that never loads a table, so this test needs no
    // database.
    QCOMPARE(measurement.convertFloatResToInt(resolution), decimals);
}

// The macro runs the private slots in declaration order under a QCoreApplication, so initTestCase
// runs first.
QTEST_GUILESS_MAIN(TestMeasurementRecords)
#include "tst_measurementrecords.moc"
