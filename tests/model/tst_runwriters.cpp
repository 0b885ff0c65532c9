// Saving of runs and their parts as the instrument does it: a titration run
// with its cycles or MKA records and the method's last-run text, the cycle
// and MKA inserts, the include-in-average flags, calibration runs with their
// points and slopes, the measurement settings row and direct measurements.
#include "calibrationcyclemodel.h"
#include "calibrationmodel.h"
#include "directmeasuremodel.h"
#include "fakeclock.h"
#include "measurementmodel.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"
#include "writerfixture.h"

#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

// Time the fake clock reports; writers that stamp mcreatedAt or mupdatedAt from their clock store
// this, and it differs from runTime so each check shows which of the two a writer used.
const QDateTime clockTime(QDate(2024, 3, 1), QTime(10, 15, 30));
// clockTime as the database stores it, ISO form with milliseconds; the expected text of every
// clock-stamped column.
const QString clockText = QStringLiteral("2024-03-01T10:15:30.000");
// Time of the run, passed to the cycle writers or reported by the run's clock; it is stored as
// 2019-07-12T15:45:10.000 and displayed as 07/12/2019 | 03:45 PM on cycles.
const QDateTime runTime(QDate(2019, 7, 12), QTime(15, 45, 10));

QVariant stored(const QSqlDatabase &db, const QString &table, int id, const QString &column)
{
    return SchemaFile::columnValue(db, table, id, column);
}

// Storage type of one column in one row, compared with names such as blob and null, so a test can
// tell a NULL from a zero or empty value.
QString storage(const QSqlDatabase &db, const QString &table, int id, const QString &column)
{
    return SchemaFile::columnType(db, table, id, column);
}

} // namespace

// Qt Test cases for the writers; each test function opens its own database through
// ScopedDefaultDatabase, and each data-driven test pairs a _data function listing rows with a test
// that fetches them.
class TestRunWriters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runSave_data();
    void runSave();
    void cycleRow();
    void cycleLastRunTime_data();
    void cycleLastRunTime();
    void cycleInsertFailure();
    void mkaRows();
    void includeInAverage_data();
    void includeInAverage();
    void calibrationRun_data();
    void calibrationRun();
    void slopeUpdates();
    void measurementSettingsWrite();
    void directMeasureInsert();
};

// Runs once before all tests; test mode points the QStandardPaths locations at test-only folders,
// so nothing the tests place there mixes with the user's own files.
void TestRunWriters::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
}

// One row per kind of run: the expected row counts for the cycle, MKA cycle and addition tables,
// and which of the method's two last-run columns receives the stamp.
void TestRunWriters::runSave_data()
{
    QTest::addColumn<QString>("electrodeType");
    QTest::addColumn<QString>("titrationType");
    QTest::addColumn<bool>("insertFails");
    QTest::addColumn<int>("cycleRows");
    QTest::addColumn<int>("mkaCycleRows");
    QTest::addColumn<int>("additionRows");
    QTest::addColumn<QString>("lastTitration");
    QTest::addColumn<QString>("lastStandardization");

    // runTime with the time first, on a 12-hour clock; the method row keeps this order, while
    // cycle rows put the date first.
    const QString stamp = QStringLiteral("03:45 PM | 07/12/2019");
    // Empty text, the expected value of a method column the save leaves unwritten.
    const QString none;
    QTest::newRow("titration") << "pH" << "Titration" << false << 2 << 0 << 0 << stamp << none;
    QTest::newRow("standardisation") << "Redox" << "Standardization" << false << 2 << 0 << 0 << none << stamp;
    // The lower-case type is not taken as a titration: its stamp lands in lastStandardization, as
    // for Standardization, so the type match is case sensitive.
    QTest::newRow("type in lower case") << "pH" << "titration" << false << 2 << 0 << 0 << none << stamp;
    // The ISE-MKA electrode sends the records to the MKA tables instead: two MKA cycles, all three
    // additions and no plain cycle rows.
    QTest::newRow("MKA") << "ISE-MKA" << "Titration" << false << 0 << 2 << 3 << stamp << none;
    // A run that was not stored keeps its cycles and the method row out of the database.
    QTest::newRow("failed titration insert") << "pH" << "Titration" << true << 0 << 0 << 0 << none << none;
    // The MKA path also writes nothing once the run insert fails.
    QTest::newRow("failed MKA insert") << "ISE-MKA" << "Titration" << true << 0 << 0 << 0 << none << none;
}

// Builds a run with both plain and MKA records attached, saves it once, then checks which tables
// received rows, with which run id, and how method 5 changed.
void TestRunWriters::runSave()
{
    QFETCH(QString, electrodeType);
    QFETCH(QString, titrationType);
    QFETCH(bool, insertFails);
    QFETCH(int, cycleRows);
    QFETCH(int, mkaCycleRows);
    QFETCH(int, additionRows);
    QFETCH(QString, lastTitration);
    QFETCH(QString, lastStandardization);

    ScopedDefaultDatabase db;
    const QSqlDatabase handle = db.database();
    QVERIFY(WriterFixture::createAllTables(handle));
    // Method 5 starts with a 2020 mupdatedAt and isChangeFromHome 0, so the checks at the end can
    // see whether the save touched it.
    QVERIFY(SchemaFile::insertRow(handle, QStringLiteral("methodSetupTable"),
                                  { { "id", 5 }, { "mupdatedAt", QDateTime(QDate(2020, 1, 1), QTime(0, 0)) },
                                    { "isChangeFromHome", 0 } }));
    // Makes the run's own insert fail, so the remaining checks show what the save does after that
    // failure.
    if (insertFails)
        QVERIFY(WriterFixture::refuseInserts(handle, QStringLiteral("titrationTable")));

    // The run takes its creation time from this clock; with runTime here, the same instant feeds
    // mcreatedAt, the method's stamp and its mupdatedAt.
    FakeClock clock(runTime);
    TitrationModel run;
    run.setClock(&clock);
    run.setElectrodeType(electrodeType);
    run.setTitrationType(titrationType);
    run.setMethodId(5);
    run.setMethodName(QStringLiteral("Acidity"));
    run.setTitrantPercentage(99.5f);
    run.setCycleno(2);

    TitrationCycleModel first;
    TitrationCycleModel second;
    first.setCycleNo(1);
    second.setCycleNo(2);
    // Plain and MKA records are attached on every row; only the electrode type differs between the
    // rows that save each set.
    run.setTitrationCycles({ &first, &second });
    MKATitrationCycleModel mkaFirst;
    MKATitrationCycleModel mkaSecond;
    run.setMkaTitrationCycles({ &mkaFirst, &mkaSecond });
    // The additions are owned here and live until the test ends; the run only receives raw
    // pointers to them.
    std::vector<std::unique_ptr<MKAadditionModel>> additions;
    QList<MKAadditionModel *> additionList;
    for (int i = 0; i < 3; ++i) {
        additions.push_back(std::make_unique<MKAadditionModel>());
        additionList << additions.back().get();
    }
    run.setMkaAdditionCycles(additionList);

    // The save: it inserts the run and, only when that insert succeeds, its records and the method
    // row's changes.
    run.setTitrationValues(true);

    // A fresh table gives the first row id 1; a failed insert leaves the run's id at 0.
    const int runId = insertFails ? 0 : 1;
    QCOMPARE(run.id(), runId);
    // mcreatedAt comes from the clock even when the insert fails.
    QCOMPARE(run.mcreatedAt(), runTime);
    if (!insertFails) {
        QCOMPARE(stored(handle, QStringLiteral("titrationTable"), 1, QStringLiteral("methodName")).toString(),
                 QStringLiteral("Acidity"));
        QCOMPARE(stored(handle, QStringLiteral("titrationTable"), 1, QStringLiteral("methodId")), QVariant(5));
        QCOMPARE(stored(handle, QStringLiteral("titrationTable"), 1, QStringLiteral("mcreatedAt")).toString(),
                 QStringLiteral("2019-07-12T15:45:10.000"));
    }

    // QVector(n, value) holds n copies of value, so every cycle row must carry the run's id: {1,
    // 1} for a titration and an empty list when the run failed.
    QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT titrationId FROM titrationCycleTable ORDER BY id")),
             QVector<int>(cycleRows, runId).toList());
    QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT cycleNo FROM titrationCycleTable ORDER BY id")),
             cycleRows ? (QList<int> { 1, 2 }) : QList<int>());
    // The MKA tables spell the link column titrationID.
    QCOMPARE(WriterFixture::intColumn(handle,
                                      QStringLiteral("SELECT titrationID FROM mkaTitrationCycleTable ORDER BY id")),
             QVector<int>(mkaCycleRows, runId).toList());
    QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT titrationID FROM mkaAdditionTable ORDER BY id")),
             QVector<int>(additionRows, runId).toList());

    const QString methods = QStringLiteral("methodSetupTable");
    QCOMPARE(stored(handle, methods, 5, QStringLiteral("lastTitration")).toString(), lastTitration);
    QCOMPARE(stored(handle, methods, 5, QStringLiteral("lastStandardization")).toString(), lastStandardization);
    // The method row changes only when a stamp was written; then isChangeFromHome turns 1 and
    // mupdatedAt takes the clock's runTime, otherwise both keep their seeded values.
    const bool methodUpdated = !lastTitration.isEmpty() || !lastStandardization.isEmpty();
    QCOMPARE(stored(handle, methods, 5, QStringLiteral("isChangeFromHome")).toInt(), methodUpdated ? 1 : 0);
    QCOMPARE(stored(handle, methods, 5, QStringLiteral("mupdatedAt")).toString(),
             methodUpdated ? QStringLiteral("2019-07-12T15:45:10.000") : QStringLiteral("2020-01-01T00:00:00.000"));
}

// Saves one fully set cycle and reads each column back, separating values that come from the
// arguments, from the model and from the clock.
void TestRunWriters::cycleRow()
{
    ScopedDefaultDatabase db;
    const QSqlDatabase handle = db.database();
    QVERIFY(WriterFixture::createAllTables(handle));
    FakeClock clock(clockTime);
    TitrationCycleModel cycle;
    cycle.setClock(&clock);
    cycle.setCycleNo(2);
    cycle.setSampleId(QStringLiteral("S-1"));
    cycle.setCalCon(0.5f);
    cycle.setVeqp3(12.25f);
    cycle.setInclInAvg(0);
    // The model's own titration id; the save stores its argument 42 instead and leaves this at 77.
    cycle.setTitrationId(77);
    cycle.setGraphPoints(QStringLiteral("(0.000|7.0),(0.150|7.2)"));
    cycle.setRunningDuration(QTime(0, 3, 12));
    cycle.setCycleImage(QByteArray("\x89PNG", 4));
    cycle.setIsSelected(true);
    cycle.setDisplayUnit(QStringLiteral("pH"));

    // 42 becomes the row's titrationId and runTime its lastRunTime text, while mcreatedAt comes
    // from the clock.
    cycle.setTitrationCycleValues(42, runTime);

    QCOMPARE(cycle.id(), 1);
    QCOMPARE(cycle.titrationId(), 77);
    QCOMPARE(cycle.mcreatedAt(), clockTime);
    // Cycles put the date first: month/day/year, a bar, then hours and minutes on a 12-hour clock
    // with AM or PM.
    QCOMPARE(cycle.lastRunTime(), QStringLiteral("07/12/2019 | 03:45 PM"));

    const QString table = QStringLiteral("titrationCycleTable");
    QCOMPARE(stored(handle, table, 1, QStringLiteral("titrationId")), QVariant(42));
    QCOMPARE(stored(handle, table, 1, QStringLiteral("cycleNo")), QVariant(2));
    QCOMPARE(stored(handle, table, 1, QStringLiteral("sampleId")).toString(), QStringLiteral("S-1"));
    QCOMPARE(stored(handle, table, 1, QStringLiteral("calcon")).toDouble(), 0.5);
    QCOMPARE(stored(handle, table, 1, QStringLiteral("veqp3")).toDouble(), 12.25);
    QCOMPARE(stored(handle, table, 1, QStringLiteral("inclInAvg")), QVariant(0));
    QCOMPARE(stored(handle, table, 1, QStringLiteral("lastRunTime")).toString(), QStringLiteral("07/12/2019 | 03:45 PM"));
    QCOMPARE(stored(handle, table, 1, QStringLiteral("mcreatedAt")).toString(), clockText);
    QCOMPARE(stored(handle, table, 1, QStringLiteral("runningDuration")).toString(), QStringLiteral("00:03:12.000"));
    // The image bytes are stored as a blob rather than text and come back unchanged.
    QCOMPARE(storage(handle, table, 1, QStringLiteral("cycleImage")), QStringLiteral("blob"));
    QCOMPARE(stored(handle, table, 1, QStringLiteral("cycleImage")).toByteArray(), QByteArray("\x89PNG", 4));
    QCOMPARE(stored(handle, table, 1, QStringLiteral("isSelected")), QVariant(1));
    QCOMPARE(stored(handle, table, 1, QStringLiteral("graphPoints")).toString(),
             QStringLiteral("(0.000|7.0),(0.150|7.2)"));
    // A field never set is written as NULL, not as zero.
    QCOMPARE(storage(handle, table, 1, QStringLiteral("initialpH")), QStringLiteral("null"));
}

// Rows around the 12-hour clock: 00:05 reads 12:05 AM, 12:00 reads 12:00 PM, and 9:07 keeps a
// leading zero as 09:07 AM.
void TestRunWriters::cycleLastRunTime_data()
{
    QTest::addColumn<QDateTime>("createdAt");
    QTest::addColumn<QString>("expected");

    QTest::newRow("afternoon") << runTime << "07/12/2019 | 03:45 PM";
    QTest::newRow("after midnight") << QDateTime(QDate(2020, 1, 2), QTime(0, 5)) << "01/02/2020 | 12:05 AM";
    QTest::newRow("noon") << QDateTime(QDate(2020, 11, 30), QTime(12, 0)) << "11/30/2020 | 12:00 PM";
    QTest::newRow("morning") << QDateTime(QDate(2020, 11, 30), QTime(9, 7)) << "11/30/2020 | 09:07 AM";
}

// The titration and MKA cycles write the run's time in the same form.
void TestRunWriters::cycleLastRunTime()
{
    QFETCH(QDateTime, createdAt);
    QFETCH(QString, expected);

    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    TitrationCycleModel cycle;
    // No clock is set here; the expected text follows only the time passed in.
    cycle.setTitrationCycleValues(1, createdAt);
    MKATitrationCycleModel mkaCycle;
    mkaCycle.setMKATitrationCycleValues(1, createdAt);

    // The MKA table spells this column lastRuntime, with a lower-case t.
    QCOMPARE(stored(db.database(), QStringLiteral("titrationCycleTable"), cycle.id(), QStringLiteral("lastRunTime"))
                 .toString(),
             expected);
    QCOMPARE(stored(db.database(), QStringLiteral("mkaTitrationCycleTable"), mkaCycle.id(),
                    QStringLiteral("lastRuntime"))
                 .toString(),
             expected);
}

// A rejected cycle insert resets the id to 0 instead of keeping the 5 set before, and leaves the
// table empty.
void TestRunWriters::cycleInsertFailure()
{
    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    TitrationCycleModel cycle;
    cycle.setId(5);
    cycle.setInclInAvg(2); // outside the column's check
    cycle.setTitrationCycleValues(1, runTime);
    QCOMPARE(cycle.id(), 0);
    QCOMPARE(SchemaFile::rowCount(db.database(), QStringLiteral("titrationCycleTable")), 0);
}

// MKA cycles and additions store the titration id passed to the save, not the model's, and a
// refused insert sets the id back to 0.
void TestRunWriters::mkaRows()
{
    ScopedDefaultDatabase db;
    const QSqlDatabase handle = db.database();
    QVERIFY(WriterFixture::createAllTables(handle));

    MKATitrationCycleModel cycle;
    cycle.setCycleno(3);
    cycle.setTitrationID(66);
    cycle.setAvgCalconc(1.25f);
    cycle.setSlope(-58.5f);
    cycle.setInclAvg(1);
    cycle.setLogIndex(4);
    cycle.setRunningDuration(QTime(0, 1, 30));
    // 12 is stored as titrationID while the model keeps 66; runTime does not become the cycle's
    // mcreatedAt.
    cycle.setMKATitrationCycleValues(12, runTime);

    const QString cycles = QStringLiteral("mkaTitrationCycleTable");
    QCOMPARE(cycle.id(), 1);
    QCOMPARE(cycle.titrationID(), 66);
    QCOMPARE(stored(handle, cycles, 1, QStringLiteral("titrationID")), QVariant(12));
    QCOMPARE(stored(handle, cycles, 1, QStringLiteral("cycleNo")), QVariant(3));
    QCOMPARE(stored(handle, cycles, 1, QStringLiteral("avgCalconc")).toDouble(), 1.25);
    QCOMPARE(stored(handle, cycles, 1, QStringLiteral("slope")).toDouble(), -58.5);
    QCOMPARE(stored(handle, cycles, 1, QStringLiteral("logIndex")), QVariant(4));
    QCOMPARE(stored(handle, cycles, 1, QStringLiteral("runningDuration")).toString(), QStringLiteral("00:01:30.000"));
    // The cycle's own times are written as it holds them: never set, they stay NULL.
    QCOMPARE(storage(handle, cycles, 1, QStringLiteral("mcreatedAt")), QStringLiteral("null"));
    QVERIFY(cycle.mcreatedAt().isNull());

    MKAadditionModel addition;
    addition.setAdditionNo(2);
    addition.setCycleno(3);
    addition.setTitrationID(66);
    addition.setVolume(0.5f);
    addition.setE0(201.25f);
    // Unlike the MKA cycle, the addition stores the mcreatedAt it holds.
    addition.setMcreatedAt(runTime);
    addition.setMKAadditionValues(12);

    const QString additions = QStringLiteral("mkaAdditionTable");
    QCOMPARE(addition.id(), 1);
    QCOMPARE(addition.titrationID(), 66);
    QCOMPARE(stored(handle, additions, 1, QStringLiteral("titrationID")), QVariant(12));
    QCOMPARE(stored(handle, additions, 1, QStringLiteral("additionNo")), QVariant(2));
    QCOMPARE(stored(handle, additions, 1, QStringLiteral("cycleNo")), QVariant(3));
    QCOMPARE(stored(handle, additions, 1, QStringLiteral("E0")).toDouble(), 201.25);
    QCOMPARE(stored(handle, additions, 1, QStringLiteral("mcreatedAt")).toString(),
             QStringLiteral("2019-07-12T15:45:10.000"));

    // Both tables now reject inserts, so saving the same objects again fails and takes each id
    // from 1 back to 0.
    QVERIFY(WriterFixture::refuseInserts(handle, cycles));
    QVERIFY(WriterFixture::refuseInserts(handle, additions));
    cycle.setMKATitrationCycleValues(12, runTime);
    addition.setMKAadditionValues(12);
    QCOMPARE(cycle.id(), 0);
    QCOMPARE(addition.id(), 0);
}

// The MKA table names the flag inclAvg, the titration table inclInAvg.
void TestRunWriters::includeInAverage_data()
{
    QTest::addColumn<QString>("table");
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("check");

    QTest::newRow("titration cycle, off") << "titrationCycleTable" << "inclInAvg" << false;
    QTest::newRow("titration cycle, on") << "titrationCycleTable" << "inclInAvg" << true;
    QTest::newRow("MKA cycle, off") << "mkaTitrationCycleTable" << "inclAvg" << false;
    QTest::newRow("MKA cycle, on") << "mkaTitrationCycleTable" << "inclAvg" << true;
}

void TestRunWriters::includeInAverage()
{
    QFETCH(QString, table);
    QFETCH(QString, column);
    QFETCH(bool, check);

    ScopedDefaultDatabase db;
    QVERIFY(WriterFixture::createAllTables(db.database()));
    // Rows 1 to 3 hold the opposite flag; only row 2 is written.
    for (int id = 1; id <= 3; ++id)
        QVERIFY(SchemaFile::insertRow(db.database(), table, { { "id", id }, { column, check ? 0 : 1 } }));

    // The run holds no data of its own; the update works only from the row id and flag passed in.
    TitrationModel run;
    if (table == QLatin1String("titrationCycleTable"))
        run.updateInculeInAvgCondition(2, check);
    else
        run.updateInculeInAvgConditioninMKA(2, check);

    // Only row 2 takes the new flag: with check true the column reads {0, 1, 0}.
    QCOMPARE(WriterFixture::intColumn(db.database(), QStringLiteral("SELECT %1 FROM %2 ORDER BY id").arg(column, table)),
             (QList<int> { check ? 0 : 1, check ? 1 : 0, check ? 0 : 1 }));
}

void TestRunWriters::calibrationRun_data()
{
    QTest::addColumn<int>("points");
    QTest::addColumn<bool>("insertFails");

    QTest::newRow("two points") << 2 << false;
    QTest::newRow("no points") << 0 << false;
    QTest::newRow("failed run insert") << 2 << true;
}

void TestRunWriters::calibrationRun()
{
    QFETCH(int, points);
    QFETCH(bool, insertFails);

    ScopedDefaultDatabase db;
    const QSqlDatabase handle = db.database();
    QVERIFY(WriterFixture::createAllTables(handle));
    if (insertFails)
        QVERIFY(WriterFixture::refuseInserts(handle, QStringLiteral("calibrationTable")));

    FakeClock clock(clockTime);
    CalibrationModel run;
    run.setClock(&clock);
    // A preset id: after a failed run insert it stays 4, unlike the cycle writers, which reset
    // theirs to 0.
    run.setId(4);
    run.setElectrodeSetupId(3);
    run.setMethodId(12);
    run.setCalNo(2);
    run.setStirSpeed(5);
    run.setResolution(0.01f);
    run.setAvgSlope(-57.25);

    std::vector<std::unique_ptr<CalibrationCycleModel>> cycles;
    QList<CalibrationCycleModel *> list;
    for (int i = 0; i < points; ++i) {
        cycles.push_back(std::make_unique<CalibrationCycleModel>());
        CalibrationCycleModel *point = cycles.back().get();
        point->setClock(&clock);
        point->setCycleNo(i + 1);
        // 123.456789 is read back below as 123.457, so the voltage is stored to six significant
        // digits.
        point->setVoltage(i == 0 ? 123.456789f : -40.0f);
        point->setCalValue(i == 0 ? 7.0f : 4.01f);
        list << point;
    }

    run.setCalibrationValues(list);

    QCOMPARE(run.mcreatedAt(), clockTime);
    if (insertFails) {
        // On failure no point row is written, and each point reports the id 10001.
        QCOMPARE(run.id(), 4);
        QCOMPARE(SchemaFile::rowCount(handle, QStringLiteral("calibrationCycleTable")), 0);
        for (const auto &point : cycles)
            QCOMPARE(point->id(), 10001);
        return;
    }

    QCOMPARE(run.id(), 1);
    const QString runs = QStringLiteral("calibrationTable");
    // These columns are compared as text: 3, 0.01, 2 and 5.
    QCOMPARE(stored(handle, runs, 1, QStringLiteral("electrodeSetupId")).toString(), QStringLiteral("3"));
    QCOMPARE(stored(handle, runs, 1, QStringLiteral("resolution")).toString(), QStringLiteral("0.01"));
    QCOMPARE(stored(handle, runs, 1, QStringLiteral("calNo")).toString(), QStringLiteral("2"));
    QCOMPARE(stored(handle, runs, 1, QStringLiteral("stirSpeed")).toString(), QStringLiteral("5"));
    QCOMPARE(stored(handle, runs, 1, QStringLiteral("avgSlope")).toDouble(), -57.25);
    QCOMPARE(stored(handle, runs, 1, QStringLiteral("mcreatedAt")).toString(), clockText);

    QSqlQuery rows(handle);
    QVERIFY(rows.exec(QStringLiteral("SELECT id, calibrationID, voltage, calValue, cycleNo, mcreatedAt "
                                     "FROM calibrationCycleTable ORDER BY id")));
    QStringList written;
    while (rows.next()) {
        QStringList fields;
        for (int i = 0; i < 6; ++i)
            fields << rows.value(i).toString();
        written << fields.join(QLatin1Char(' '));
    }
    // Each row holds id, the run's id 1, voltage, calValue, cycleNo and the clock's stamp; mid(0,
    // points) keeps the first points rows, none in the zero-point case.
    const QStringList expected { "1 1 123.457 7 1 " + clockText, "2 1 -40 4.01 2 " + clockText };
    QCOMPARE(written, expected.mid(0, points));
    // Each point takes the id of its new row, 1 and 2.
    for (int i = 0; i < points; ++i)
        QCOMPARE(cycles[i]->id(), i + 1);
}

// The slope updates change the record whether or not its row exists, and only that row.
void TestRunWriters::slopeUpdates()
{
    ScopedDefaultDatabase db;
    const QSqlDatabase handle = db.database();
    QVERIFY(WriterFixture::createAllTables(handle));
    // Two rows in each table, both at 50, so an update of one shows the other untouched.
    QVERIFY(SchemaFile::insertRow(handle, QStringLiteral("calibrationCycleTable"), { { "id", 1 }, { "slope", "50" } }));
    QVERIFY(SchemaFile::insertRow(handle, QStringLiteral("calibrationCycleTable"), { { "id", 2 }, { "slope", "50" } }));
    QVERIFY(SchemaFile::insertRow(handle, QStringLiteral("calibrationTable"), { { "id", 1 }, { "avgSlope", 50.0 } }));
    QVERIFY(SchemaFile::insertRow(handle, QStringLiteral("calibrationTable"), { { "id", 2 }, { "avgSlope", 50.0 } }));

    CalibrationCycleModel point;
    // No id is set yet: only the model's slope changes, and row 1 still reads 50 in the check
    // below.
    point.updateSlopeValue(52.5f);
    QCOMPARE(point.slope(), 52.5f);
    point.setId(2);
    point.updateSlopeValue(53.5f);
    // Multiplying by 10 and casting to integer compares to one decimal without float equality:
    // 53.5 reads 535.
    QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT CAST(slope * 10 AS INTEGER) FROM "
                                                             "calibrationCycleTable ORDER BY id")),
             (QList<int> { 500, 535 }));

    CalibrationModel run;
    // No row has id 99; the model still takes the new average slope.
    run.setId(99);
    run.updateAvgSlopeValue(-58.5f);
    QCOMPARE(run.avgSlope(), -58.5);
    run.setId(1);
    run.updateAvgSlopeValue(-59.5f);
    // Row 1 takes -59.5 as -595, and row 2 keeps 500.
    QCOMPARE(WriterFixture::intColumn(handle, QStringLiteral("SELECT CAST(avgSlope * 10 AS INTEGER) FROM "
                                                             "calibrationTable ORDER BY id")),
             (QList<int> { -595, 500 }));
}

void TestRunWriters::measurementSettingsWrite()
{
    ScopedDefaultDatabase db;
    const QSqlDatabase handle = db.database();
    QVERIFY(WriterFixture::createAllTables(handle));
    FakeClock clock(clockTime);
    // settings writes the row; reading only supplies the values copied into it.
    MeasurementModel settings;
    settings.setClock(&clock);

    MeasurementModel reading;
    reading.setReadMode(QStringLiteral("ISE"));
    reading.setIseType(QStringLiteral("Fluoride (F-)"));
    reading.setStirSpeed(QStringLiteral("Fast"));
    reading.setSignificantDigits(3);
    reading.setScaledValue(2.5f);
    reading.setIsATC(true);
    reading.setCalLogId(17);

    // An empty table has no row to overwrite.
    settings.setMeasurementValues(&reading);
    QCOMPARE(SchemaFile::rowCount(handle, QStringLiteral("MeasurementTable")), 0);

    // Creates the settings row, stamps mcreatedAt from the clock and sets the id the later checks
    // read.
    settings.createMeasurementTableAndLoadModel();
    QCOMPARE(settings.mcreatedAt(), clockTime);
    const int id = settings.id();
    // Overwrites that row with the values held by reading and stamps mupdatedAt from the clock.
    settings.setMeasurementValues(&reading);

    const QString table = QStringLiteral("MeasurementTable");
    QCOMPARE(SchemaFile::rowCount(handle, table), 1);
    QCOMPARE(settings.mupdatedAt(), clockTime);
    QCOMPARE(stored(handle, table, id, QStringLiteral("readMode")).toString(), QStringLiteral("ISE"));
    QCOMPARE(stored(handle, table, id, QStringLiteral("iseType")).toString(), QStringLiteral("Fluoride (F-)"));
    QCOMPARE(stored(handle, table, id, QStringLiteral("stirSpeed")).toString(), QStringLiteral("Fast"));
    // The column is significantDigit, singular.
    QCOMPARE(stored(handle, table, id, QStringLiteral("significantDigit")), QVariant(3));
    QCOMPARE(stored(handle, table, id, QStringLiteral("scaledValue")).toDouble(), 2.5);
    QCOMPARE(stored(handle, table, id, QStringLiteral("isAtc")), QVariant(1));
    QCOMPARE(stored(handle, table, id, QStringLiteral("calLogId")), QVariant(17));
    QCOMPARE(stored(handle, table, id, QStringLiteral("mupdatedAt")).toString(), clockText);

    // A null source changes nothing: the row still reads ISE.
    settings.setMeasurementValues(nullptr);
    QCOMPARE(stored(handle, table, id, QStringLiteral("readMode")).toString(), QStringLiteral("ISE"));
}

// The record's first row is written under its own id, so a second insert of
// the same record fails until it is given another id.
void TestRunWriters::directMeasureInsert()
{
    ScopedDefaultDatabase db;
    const QSqlDatabase handle = db.database();
    FakeClock clock(clockTime);
    DirectMeasureModel point;
    point.setClock(&clock);
    const QString table = QStringLiteral("directMeasureTable");
    // Without any createAllTables call, the table already holds one row before the first save.
    QCOMPARE(SchemaFile::rowCount(handle, table), 1);

    // This insert uses the same id as the existing row, so it fails and the count stays at 1.
    point.setDirectMeasureValue();
    QCOMPARE(SchemaFile::rowCount(handle, table), 1);

    // A new id lets the same record insert a second row, stamped by the clock.
    point.setId(point.id() + 1);
    point.setVoltage(-101.5f);
    point.setDirectMeasureValue();
    QCOMPARE(SchemaFile::rowCount(handle, table), 2);
    QCOMPARE(point.mcreatedAt(), clockTime);
    QCOMPARE(stored(handle, table, point.id(), QStringLiteral("voltage")).toDouble(), -101.5);
    QCOMPARE(stored(handle, table, point.id(), QStringLiteral("mcreatedAt")).toString(), clockText);
}

// Runs the tests under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestRunWriters)
#include "tst_runwriters.moc"
