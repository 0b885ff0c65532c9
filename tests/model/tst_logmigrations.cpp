// Schema migration of the log, run and cycle tables between database
// versions: which versions drop a table, keep it or fail, with the table
// present or absent, and the calibration columns and purge of the
// measurement settings table.
#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "directmeasuremodel.h"
#include "measurementlogmodel.h"
#include "measurementmodel.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "standardisationlogmodel.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"

#include <QStandardPaths>
#include <QtTest>

#include <functional>
#include <map>

namespace {

using Migration = std::function<bool(const QString &)>;

// One row per class under test: the name only titles the data rows, the table is the one the test
// creates and inspects, and the two outcome strings are indexed by the position of the version in
// the list built in migrate_data.
struct MigratingClass
{
    const char *name;
    const char *table;
    // Holds each class's static migrate function, which takes only the version string.
    Migration migrate;
    // Outcome per version "1.1" to "1.7", with the table present and absent:
    // d = true, table dropped; k = true, table kept; t = true, no table before or after; x = false, nothing changed.
    const char *present;
    // Read when the test leaves the table out; like present it needs one character for each of the
    // seven versions, because migrate_data indexes it up to position 6.
    const char *absent;
};

// The list is a function-local static built on the first call; classIndex in the test data is a
// position in it, so reordering rows changes which class each data row runs.
const QList<MigratingClass> &migratingClasses()
{
    // Worked example: TitrationModel with "dddkkkx" drops titrationTable at "1.1" to "1.3", keeps
    // it at "1.4" to "1.6" and returns false at "1.7"; with the table absent, "xxxtttx" expects
    // false, true, true or false at the same versions and no table afterwards.
    static const QList<MigratingClass> classes {
        { "TitrationLogModel", "titrationLogTable", &TitrationLogModel::migrate, "dddddkx", "xxxxxtx" },
        { "StandardisationLogModel", "standardisationLogTable", &StandardisationLogModel::migrate, "dddddkx",
          "xxxxxtx" },
        { "MeasurementLogModel", "measurementLogTable", &MeasurementLogModel::migrate, "ddddkkx", "xxxxttx" },
        { "TitrationModel", "titrationTable", &TitrationModel::migrate, "dddkkkx", "xxxtttx" },
        { "TitrationCycleModel", "titrationCycleTable", &TitrationCycleModel::migrate, "dddkkkx", "ttttttt" },
        { "CalibrationModel", "calibrationTable", &CalibrationModel::migrate, "dddkkkx", "xxxtttx" },
        { "CalibrationCycleModel", "calibrationCycleTable", &CalibrationCycleModel::migrate, "dddkkkx", "ttttttt" },
        // The table of the current schema already has the calibration columns that "1.1" adds.
        { "MeasurementModel", "MeasurementTable", &MeasurementModel::migrate, "xkkkkkk", "xtttttt" },
        { "DirectMeasureModel", "directMeasureTable", &DirectMeasureModel::migrate, "kkkkkkx", "ttttttx" },
    };
    return classes;
}

// With %1 empty this creates the 19 columns of the oldest schema; filled with the three
// calibration columns from measurementSettings it gives the 22 columns of the current one.
const QString currentMeasurementTable = QStringLiteral(
    "CREATE TABLE MeasurementTable(id integer primary key,readMode varchar(30),iseType varchar(30),"
    "bufferGroup varchar(30),resolution float,stirSpeed varchar(30),sampleId varchar(30),sampleIdValue varchar(30),"
    "significantDigit int,directMeasurementUnit varchar(30),scaledValue float,mv float,sensorName varchar(30),"
    "temperature varchar(30),calibrationTime varchar(30),isAtc int,methodId int,mcreatedAt DATETIME,"
    "mupdatedAt DATETIME%1)");

// The test's only check of whether a table survived the migration.
bool tableExists(const QSqlDatabase &db, const QString &table)
{
    return SchemaFile::tableNames(db).contains(table);
}

} // namespace

class TestLogMigrations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void migrate_data();
    void migrate();
    void measurementSettings_data();
    void measurementSettings();
};

void TestLogMigrations::initTestCase()
{
    // Puts any standard locations the code under test looks up into test-mode directories.
    QStandardPaths::setTestModeEnabled(true);
}

void TestLogMigrations::migrate_data()
{
    QTest::addColumn<int>("classIndex");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("present");
    QTest::addColumn<bool>("result");
    QTest::addColumn<bool>("presentAfter");

    // Position v in this list selects character v of the outcome strings, so the order must stay
    // "1.1" to "1.7".
    const QStringList versions { "1.1", "1.2", "1.3", "1.4", "1.5", "1.6", "1.7" };
    for (int c = 0; c < migratingClasses().size(); ++c) {
        const MigratingClass &entry = migratingClasses().at(c);
        for (int v = 0; v < versions.size(); ++v) {
            for (bool present : { true, false }) {
                const char outcome = (present ? entry.present : entry.absent)[v];
                // The result is expected true unless the character is x; the table should exist
                // afterwards only if it was created and the character is not d. Example:
                // MeasurementLogModel at "1.5" with the table present reads k, giving result true
                // and the table still there.
                QTest::addRow("%s %s, table %s", entry.name, qPrintable(versions.at(v)), present ? "present" : "absent")
                    << c << versions.at(v) << present << (outcome != 'x') << (present && outcome != 'd');
            }
        }
    }
}

void TestLogMigrations::migrate()
{
    QFETCH(int, classIndex);
    QFETCH(QString, version);
    QFETCH(bool, present);
    QFETCH(bool, result);
    QFETCH(bool, presentAfter);

    const MigratingClass &entry = migratingClasses().at(classIndex);
    const QString table = QLatin1String(entry.table);
    // entry.migrate receives only the version, so the table it acts on is the one created through
    // db below.
    ScopedDefaultDatabase db;
    if (present) {
        // Creates the table from log_schema.sql and inserts the row with id 7, so a kept table
        // must still hold one row.
        QVERIFY(db.exec(SchemaFile::createStatement(QStringLiteral("log_schema.sql"), table)));
        QVariantMap row { { QStringLiteral("id"), 7 } };
        if (table == QLatin1String("titrationCycleTable"))
            row.insert(QStringLiteral("inclInAvg"), 1);
        QVERIFY(SchemaFile::insertRow(db.database(), table, row));
    }
    // With the table absent this count is never used, because presentAfter is then false and the
    // row comparison below is skipped.
    const int rowsBefore = SchemaFile::rowCount(db.database(), table);

    QCOMPARE(entry.migrate(version), result);

    // A kept table must also keep every row it had.
    QCOMPARE(tableExists(db.database(), table), presentAfter);
    if (presentAfter)
        QCOMPARE(SchemaFile::rowCount(db.database(), table), rowsBefore);
}

void TestLogMigrations::measurementSettings_data()
{
    QTest::addColumn<bool>("oldestSchema");
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<int>("columnsAfter");

    // Taken together the rows show that "1.1" and "1.2" keep a single row but purge two or three,
    // that "1.1" returns false on the current schema without touching it, and that "1.3" and "1.7"
    // change neither rows nor columns.
    QTest::newRow("1.1 adds the columns, keeps one row") << true << 1 << "1.1" << true << 1 << 22;
    QTest::newRow("1.1 adds the columns, then purges") << true << 3 << "1.1" << true << 0 << 22;
    QTest::newRow("1.1 on the current schema") << false << 3 << "1.1" << false << 3 << 22;
    QTest::newRow("1.2 purges several rows") << false << 3 << "1.2" << true << 0 << 22;
    QTest::newRow("1.2 keeps a single row") << false << 1 << "1.2" << true << 1 << 22;
    QTest::newRow("1.2 on the oldest schema") << true << 2 << "1.2" << true << 0 << 19;
    QTest::newRow("1.3 changes nothing") << false << 3 << "1.3" << true << 3 << 22;
    QTest::newRow("1.7 changes nothing") << true << 3 << "1.7" << true << 3 << 19;
}

void TestLogMigrations::measurementSettings()
{
    QFETCH(bool, oldestSchema);
    QFETCH(int, rows);
    QFETCH(QString, version);
    QFETCH(bool, result);
    QFETCH(int, rowsAfter);
    QFETCH(int, columnsAfter);

    ScopedDefaultDatabase db;
    // The oldest schema omits the three calibration columns, leaving 19 columns.
    QVERIFY(db.exec(currentMeasurementTable.arg(
        oldestSchema ? QString() : QStringLiteral(",calLogId integer,calAvg float,calDateTime DATETIME"))));
    // Rows get ids 10001 upward and only a readMode value; rows counts how many.
    for (int id = 1; id <= rows; ++id)
        QVERIFY(db.exec(QStringLiteral("INSERT INTO MeasurementTable(id, readMode) VALUES(%1, 'pH')").arg(10000 + id)));

    QCOMPARE(MeasurementModel::migrate(version), result);

    const QString table = QStringLiteral("MeasurementTable");
    QCOMPARE(SchemaFile::rowCount(db.database(), table), rowsAfter);
    QCOMPARE(SchemaFile::tableInfo(db.database(), table).size(), columnsAfter);
    // Only when "1.1" added the columns to the oldest schema: the added columns, from index 19 on,
    // must match the layout log_schema.sql gives.
    if (columnsAfter == 22 && oldestSchema) {
        QCOMPARE(SchemaFile::tableInfo(db.database(), table).mid(19),
                 SchemaFile::expectedTableInfo(QStringLiteral("log_schema.sql"), table).mid(19));
    }
}

QTEST_GUILESS_MAIN(TestLogMigrations)
#include "tst_logmigrations.moc"
