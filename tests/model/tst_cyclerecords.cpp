// Run, cycle, calibration and direct-measure records: curve points text,
// cycle completion with an injected clock, the MKA input texts, the run's
// cycle list and the rows their constructors read or write.
#include "calibrationmodel.h"
#include "directmeasuremodel.h"
#include "fakeclock.h"
#include "mkaadditionmodel.h"
#include "mkatitrationcyclemodel.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "titrationcyclemodel.h"
#include "titrationmodel.h"

#include <QBuffer>
#include <QImage>
#include <QPointer>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <limits>

// Qt Test runs each private slot below as a test in declaration order, and a slot ending in _data
// supplies the named rows that the slot of the same name reads back with QFETCH.
class TestCycleRecords : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void addPoint_data();
    void addPoint();
    void addPointAppends();
    void completion_data();
    void completion();
    void completionOfThreeEndPoints();
    void mkaCycleInputPieces_data();
    void mkaCycleInputPieces();
    void mkaCycleInputValues();
    void mkaCycleInputReleasesReplaced();
    void newMkaCycleHasNoDuration();
    void currentTitrationCycle();
    void cycleListUpkeep();
    void runPreloadsFirstRow();
    void lastBlankInput();
    void calibrationTakesNewestRun();
    void directMeasureFirstRow();
};

void TestCycleRecords::initTestCase()
{
    // Test mode points QStandardPaths at separate test locations, so any file the models write
    // lands there and not in the user's real folders.
    QStandardPaths::setTestModeEnabled(true);
}

void TestCycleRecords::addPoint_data()
{
    // Rows show the y text follows the resolution only when the unit is exactly "pH": 0.1 gives
    // one decimal, 0.01 two (7.046 becomes 7.05), 0.001 and 1.0 three, and 0.05 one. Any other
    // unit, including "mV", empty and "ph", keeps one decimal, while x always shows three.
    QTest::addColumn<float>("x");
    QTest::addColumn<float>("y");
    QTest::addColumn<float>("resolution");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("expected");

    QTest::newRow("pH 0.1") << 0.0f << 7.04f << 0.1f << "pH" << "(0.000|7.0)";
    QTest::newRow("pH 0.01") << 1.5f << 7.046f << 0.01f << "pH" << "(1.500|7.05)";
    QTest::newRow("pH 0.001") << 2.5f << 7.0456f << 0.001f << "pH" << "(2.500|7.046)";
    QTest::newRow("pH 1: 3 decimals") << 2.5f << 7.0456f << 1.0f << "pH" << "(2.500|7.046)";
    QTest::newRow("pH 0.05 reads as 0.1") << 2.5f << 7.0456f << 0.05f << "pH" << "(2.500|7.0)";
    QTest::newRow("mV") << 0.15f << -123.456f << 0.001f << "mV" << "(0.150|-123.5)";
    QTest::newRow("no unit") << 12.0f << 7.0456f << 0.01f << "" << "(12.000|7.0)";
    QTest::newRow("lower-case ph") << 12.0f << 7.0456f << 0.01f << "ph" << "(12.000|7.0)";
}

void TestCycleRecords::addPoint()
{
    QFETCH(float, x);
    QFETCH(float, y);
    QFETCH(float, resolution);
    QFETCH(QString, unit);
    QFETCH(QString, expected);

    TitrationCycleModel cycle;
    // Adding a point must not emit valueChanged, so the spy count stays at 0.
    QSignalSpy changed(&cycle, &TitrationCycleModel::valueChanged);
    cycle.addPoint(x, y, resolution, unit);
    QCOMPARE(cycle.graphPoints(), expected);
    QCOMPARE(changed.count(), 0);
}

void TestCycleRecords::addPointAppends()
{
    TitrationCycleModel cycle;
    cycle.addPoint(0.0f, 7.0f, 0.1f, QStringLiteral("pH"));
    cycle.addPoint(0.15f, 7.2f, 0.1f, QStringLiteral("pH"));
    // Points are joined by commas in the order they were added, each in the form (x|y).
    QCOMPARE(cycle.graphPoints(), QStringLiteral("(0.000|7.0),(0.150|7.2)"));
}

void TestCycleRecords::completion_data()
{
    // The expected duration is the whole seconds from the start time to the clock's now. A null
    // start gives 00:00:00, a start just before midnight wraps into the next day (30 s plus 15 s
    // gives 45 s), and the 64.7 s from 10:00:00.400 to 10:01:05.100 is cut to 1:04.
    QTest::addColumn<QTime>("started");
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QTime>("duration");

    const QDate day(2019, 7, 12);
    QTest::newRow("never started") << QTime() << QDateTime(day, QTime(9, 0)) << QTime(0, 0, 0);
    QTest::newRow("same hour") << QTime(8, 0, 0) << QDateTime(day, QTime(9, 30, 15)) << QTime(1, 30, 15);
    QTest::newRow("across midnight") << QTime(23, 59, 30) << QDateTime(day.addDays(1), QTime(0, 0, 15))
                                     << QTime(0, 0, 45);
    QTest::newRow("whole seconds only") << QTime(10, 0, 0, 400) << QDateTime(day, QTime(10, 1, 5, 100))
                                        << QTime(0, 1, 4);
}

void TestCycleRecords::completion()
{
    QFETCH(QTime, started);
    QFETCH(QDateTime, now);
    QFETCH(QTime, duration);

    // The injected clock supplies "now" to the cycle, so the elapsed time does not depend on when
    // the test runs.
    FakeClock clock(now);
    TitrationCycleModel cycle;
    cycle.setClock(&clock);
    // Before completion, runningDuration holds the start time, and addTitrationCompletion replaces
    // it with the elapsed time.
    cycle.setRunningDuration(started);

    QStringList order;
    // The signal order is part of the contract: veqpChanged must fire before calConChanged.
    connect(&cycle, &TitrationCycleModel::veqpChanged, this, [&order] { order << QStringLiteral("veqp"); });
    connect(&cycle, &TitrationCycleModel::calConChanged, this, [&order] { order << QStringLiteral("calCon"); });

    cycle.addTitrationCompletion(0.105f, 12.5f);

    QCOMPARE(cycle.runningDuration(), duration);
    QCOMPARE(cycle.calCon(), 0.105f);
    QCOMPARE(cycle.veqp(), 12.5f);
    QCOMPARE(order, (QStringList { "veqp", "calCon" }));
}

void TestCycleRecords::completionOfThreeEndPoints()
{
    // The run passes its three concentrations and three volumes to its current cycle and also
    // copies its sample amount into it. Starting at 11:58:30 with the clock at 12:00:00 gives
    // 1:30, and the count stays 1, so no second cycle is made.
    ScopedDefaultDatabase db;
    FakeClock clock(QDateTime(QDate(2019, 7, 12), QTime(12, 0, 0)));
    TitrationModel run;
    run.setCycleno(1);
    run.setSampleAmountValue(2.5f);
    TitrationCycleModel *cycle = run.currentTitrationCycle();
    cycle->setClock(&clock);
    cycle->setRunningDuration(QTime(11, 58, 30));

    run.updateTitrationCompletion({ 0.1, 0.2, 0.3 }, { 1.5, 2.5, 3.5 });

    QCOMPARE(run.titrationCyclesCount(), 1);
    QCOMPARE(cycle->runningDuration(), QTime(0, 1, 30));
    QCOMPARE(cycle->calCon(), 0.1f);
    QCOMPARE(cycle->calCon2(), 0.2f);
    QCOMPARE(cycle->calCon3(), 0.3f);
    QCOMPARE(cycle->veqp(), 1.5f);
    QCOMPARE(cycle->veqp2(), 2.5f);
    QCOMPARE(cycle->veqp3(), 3.5f);
    QCOMPARE(cycle->sampleAmountValue(), 2.5f);
    // The test frees the cycle that the run created for it.
    delete cycle;
}

void TestCycleRecords::mkaCycleInputPieces_data()
{
    // Cycle text is cut at each bare "|" and addition text at each " | ". Only pieces that are
    // followed by a separator are read, so the text after the last separator is dropped. For
    // example, {1}|{2} yields only cycle 1.
    QTest::addColumn<QString>("cyclesText");
    QTest::addColumn<QString>("additionsText");
    QTest::addColumn<QList<int>>("cyclenos");
    QTest::addColumn<QList<int>>("additionCyclenos");

    QTest::newRow("cycles each followed by a bar")
        << R"({"cycleno":1}|{"cycleno":2}|)" << "" << QList<int> { 1, 2 } << QList<int> {};
    QTest::newRow("last piece dropped") << R"({"cycleno":1}|{"cycleno":2})" << "" << QList<int> { 1 } << QList<int> {};
    QTest::newRow("empty texts") << "" << "" << QList<int> {} << QList<int> {};
    // A bar inside a JSON string still splits the text, giving two pieces that are not valid
    // objects. Each still makes a record, with cycleno 0.
    QTest::newRow("bar inside a value")
        << R"({"cycleno":1,"lastRunTime":"a|b"}|)" << "" << QList<int> { 0, 0 } << QList<int> {};
    // Pieces that are valid JSON but not objects, such as an array or a bare number, also make one
    // record each with cycleno 0.
    QTest::newRow("piece not an object") << "[1,2]|7|" << "" << QList<int> { 0, 0 } << QList<int> {};
    QTest::newRow("additions each followed by spaced bar")
        << "" << R"({"additionNo":1,"cycleno":2} | {"additionNo":2,"cycleno":3} | )" << QList<int> {}
        << QList<int> { 2, 3 };
    // Additions need the spaced separator. With bare bars the whole text is one unseparated piece,
    // so it is dropped and no additions result.
    QTest::newRow("additions with bare bars form one dropped piece")
        << "" << R"({"additionNo":1,"cycleno":2}|{"additionNo":2,"cycleno":2}|)" << QList<int> {} << QList<int> {};
    // cycleno must be a whole JSON number, so 2.5 reads as 0 and does not round to 2.
    QTest::newRow("cycleno with a fraction") << R"({"cycleno":2.5}|)" << R"({"cycleno":2.5} | )" << QList<int> { 0 }
                                             << QList<int> { 0 };
    // Whole numbers outside the integer range read as 0; the range is checked
    // before any conversion (the sanitizer build of the fuzz target proves that).
    QTest::newRow("cycleno beyond the range") << R"({"cycleno":1e19}|)" << R"({"cycleno":-1e19} | )" << QList<int> { 0 }
                                              << QList<int> { 0 };
    // 2147483648 is one above the largest int and -2147483649 one below the smallest, so both read
    // as 0.
    QTest::newRow("cycleno just beyond the range")
        << R"({"cycleno":2147483648}|)" << R"({"cycleno":-2147483649} | )" << QList<int> { 0 } << QList<int> { 0 };
    // The exact ends of the int range are kept unchanged.
    QTest::newRow("cycleno at the range's ends")
        << R"({"cycleno":2147483647}|)" << R"({"cycleno":-2147483648} | )" << QList<int> { 2147483647 }
        << QList<int> { std::numeric_limits<int>::min() };
    // A number given as a JSON string is not converted and reads as 0.
    QTest::newRow("cycleno as text") << R"({"cycleno":"2"}|)" << R"({"cycleno":"2"} | )" << QList<int> { 0 }
                                     << QList<int> { 0 };
}

void TestCycleRecords::mkaCycleInputPieces()
{
    QFETCH(QString, cyclesText);
    QFETCH(QString, additionsText);
    QFETCH(QList<int>, cyclenos);
    QFETCH(QList<int>, additionCyclenos);

    ScopedDefaultDatabase db;
    TitrationModel run;
    QSignalSpy changed(&run, &TitrationModel::valueChanged);
    run.mkaCycleInput(cyclesText, additionsText);
    // Each call to mkaCycleInput emits valueChanged exactly once, even when the texts are empty.
    QCOMPARE(changed.count(), 1);

    // Both lists are read through their count and at functions, which take the list object itself
    // as their first argument.
    auto cycles = run.mkaTitrationCycles();
    QList<int> readCyclenos;
    for (int i = 0; i < cycles.count(&cycles); ++i)
        readCyclenos << cycles.at(&cycles, i)->cycleno();
    QCOMPARE(readCyclenos, cyclenos);

    auto shown = run.mkaaddcycles();
    QList<int> readAdditionCyclenos;
    for (int i = 0; i < shown.count(&shown); ++i) {
        // The shown addition list must hold the very same objects, in the same order, as
        // mkaAdditionCycles.
        QCOMPARE(shown.at(&shown, i), run.mkaAdditionCycles().at(i));
        readAdditionCyclenos << shown.at(&shown, i)->cycleno();
    }
    QCOMPARE(readAdditionCyclenos, additionCyclenos);
    QCOMPARE(run.mkaAdditionCycles().size(), additionCyclenos.size());
}

// Each input replaces the records of the one before; those are released once
// the interface has had the new lists (deferred), while records placed in the
// lists from elsewhere are not the run's to free.
void TestCycleRecords::mkaCycleInputReleasesReplaced()
{
    ScopedDefaultDatabase db;
    TitrationModel run;
    run.mkaCycleInput(QStringLiteral(R"({"cycleno":1}|)"), QStringLiteral(R"({"cycleno":1} | )"));
    auto cycles = run.mkaTitrationCycles();
    QPointer<MKATitrationCycleModel> oldCycle = cycles.at(&cycles, 0);
    QPointer<MKAadditionModel> oldAddition = run.mkaAdditionCycles().at(0);

    // A lone "|" is one empty piece, so it yields a single cycle with cycleno 0, which is the one
    // counted later.
    run.mkaCycleInput(QStringLiteral("|"), QStringLiteral(R"({"cycleno":2} | )"));
    // Still there while the interface may be handling valueChanged.
    QVERIFY(!oldCycle.isNull());
    QVERIFY(!oldAddition.isNull());
    // Processing the posted deferred deletions runs the deleteLater calls, and only then do the
    // replaced records vanish.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(oldCycle.isNull());
    QVERIFY(oldAddition.isNull());

    cycles = run.mkaTitrationCycles();
    QCOMPARE(cycles.count(&cycles), 1);
    QPointer<MKATitrationCycleModel> current = cycles.at(&cycles, 0);
    QPointer<MKAadditionModel> currentAddition = run.mkaAdditionCycles().at(0);
    QCOMPARE(currentAddition->cycleno(), 2);

    // This addition lives on the stack and is put in the list from outside. The next input must
    // free only the records the run made itself and leave this one alone.
    MKAadditionModel foreign;
    run.setMkaAdditionCycles({&foreign});
    run.mkaCycleInput(QString(), QString());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(current.isNull());
    QVERIFY(currentAddition.isNull());
    QCOMPARE(foreign.cycleno(), 0); // still alive
}

void TestCycleRecords::mkaCycleInputValues()
{
    ScopedDefaultDatabase db;
    TitrationModel run;
    const QString cycle = QStringLiteral(
        R"({"avgCalconc":0.25,"avgPrecision":1.5,"avgVolume":2.75,"avgmVvalue":-45.5,"cycleno":3,"inclAvg":1,)"
        R"("lastRunTime":"07/12/2019 03:45 PM","mcreatedAt":"2019-07-12T15:45:00","mupdatedAt":"2019-07-12T15:46:00",)"
        R"("runningDuration":"00:01:05","sampleAmountValue":2.5e-05,"slope":58.5,"spikeRecovery":99.5,"temperature":25,)"
        R"("unknownKey":1}|)");
    const QString additions = QStringLiteral(
        R"({"additionNo":2,"cycleno":3,"volume":0.5,"mVvalue":-12.5,"calConc":0.125,"precision":0.75,)"
        R"("mcreatedAt":"2019-07-12T15:45:00","mupdatedAt":"bad","drift":0.25,"slope":57.5,"E0":210.5} | )"
        R"({"volume":"1.0"} | )");

    // The first input makes a cycle whose later replacement must survive the second call until
    // deferred deletions are processed.
    run.mkaCycleInput(QStringLiteral(R"({"cycleno":9}|)"), QString());
    auto before = run.mkaTitrationCycles();
    QPointer<MKATitrationCycleModel> replaced = before.at(&before, 0);

    run.mkaCycleInput(cycle, additions);
    QVERIFY(!replaced.isNull());

    auto cycles = run.mkaTitrationCycles();
    QCOMPARE(cycles.count(&cycles), 1);
    MKATitrationCycleModel *c = cycles.at(&cycles, 0);
    QCOMPARE(c->avgCalconc(), 0.25f);
    QCOMPARE(c->avgPrecision(), 1.5f);
    QCOMPARE(c->avgVolume(), 2.75f);
    QCOMPARE(c->avgmVvalue(), -45.5f);
    QCOMPARE(c->cycleno(), 3);
    QCOMPARE(c->inclAvg(), 1);
    // lastRunTime is kept as its raw text, while the ISO-form mcreatedAt and mupdatedAt stamps are
    // parsed into QDateTime.
    QCOMPARE(c->lastRunTime(), QStringLiteral("07/12/2019 03:45 PM"));
    QCOMPARE(c->mcreatedAt(), QDateTime(QDate(2019, 7, 12), QTime(15, 45)));
    QCOMPARE(c->mupdatedAt(), QDateTime(QDate(2019, 7, 12), QTime(15, 46)));
    QCOMPARE(c->runningDuration(), QTime(0, 1, 5));
    QCOMPARE(c->sampleAmountValue(), 2.5e-05f);
    QCOMPARE(c->slope(), 58.5f);
    QCOMPARE(c->spikeRecovery(), 99.5f);
    QCOMPARE(c->temperature(), 25.0f);
    // logIndex is not in the input, so it keeps its default of -1, and the unknown key in the
    // input is ignored.
    QCOMPARE(c->logIndex(), -1);

    const QList<MKAadditionModel *> added = run.mkaAdditionCycles();
    // The second addition has only a volume, yet it still makes a record, so missing keys do not
    // drop a piece.
    QCOMPARE(added.size(), 2);
    MKAadditionModel *a = added.at(0);
    QCOMPARE(a->additionNo(), 2);
    QCOMPARE(a->cycleno(), 3);
    QCOMPARE(a->volume(), 0.5f);
    QCOMPARE(a->mVvalue(), -12.5f);
    QCOMPARE(a->calConc(), 0.125f);
    QCOMPARE(a->precision(), 0.75f);
    QCOMPARE(a->mcreatedAt(), QDateTime(QDate(2019, 7, 12), QTime(15, 45)));
    // An unparsable stamp such as "bad" gives a null QDateTime rather than failing the whole
    // piece.
    QVERIFY(a->mupdatedAt().isNull());
    QCOMPARE(a->drift(), 0.25f);
    QCOMPARE(a->slope(), 57.5f);
    QCOMPARE(a->e0(), 210.5f);
    // A number given as text reads as 0.
    QCOMPARE(added.at(1)->volume(), 0.0f);
}

// A cycle has no duration until one is supplied, so nothing stores the clock
// time of its construction as a duration.
void TestCycleRecords::newMkaCycleHasNoDuration()
{
    ScopedDefaultDatabase db;
    MKATitrationCycleModel cycle;
    // A newly built cycle has a null QTime, not 00:00:00, for its duration.
    QVERIFY(cycle.runningDuration().isNull());

    TitrationModel run;
    run.mkaCycleInput(QStringLiteral(R"({"cycleno":1}|)"), QString());
    auto cycles = run.mkaTitrationCycles();
    QVERIFY(cycles.at(&cycles, 0)->runningDuration().isNull());

    // Inserted as it is, the cycle's row holds no duration either.
    cycle.setMKATitrationCycleValues(1, QDateTime(QDate(2019, 7, 12), QTime(15, 45)));
    QCOMPARE(cycle.id(), 1);
    QSqlQuery row(db.database());
    QVERIFY(row.exec(QStringLiteral("SELECT runningDuration FROM mkaTitrationCycleTable WHERE id = 1")) && row.next());
    // isNull checks for SQL NULL in the column, so an empty string or "00:00:00" would fail this
    // check.
    QVERIFY(row.isNull(0));
}

void TestCycleRecords::currentTitrationCycle()
{
    ScopedDefaultDatabase db;
    TitrationModel run;
    run.setSampleAmountValue(2.0f);
    run.setReagentAmountValue(3.0f);
    run.setStandAmountValue(4.0f);
    run.setTemperature(25.5f);

    // The run is handed two cycles and then given cycle number 3, so asking for the current cycle
    // appends a third.
    QList<TitrationCycleModel *> listed { new TitrationCycleModel(), new TitrationCycleModel() };
    run.setTitrationCycles(listed);
    run.setCycleno(3);

    TitrationCycleModel *third = run.currentTitrationCycle();
    QCOMPARE(run.titrationCyclesCount(), 3);
    QCOMPARE(run.titrationCycle(2), third);
    QCOMPARE(third->cycleNo(), 3);
    // The new cycle takes the run's sample, reagent and stand amounts and its temperature at
    // creation.
    QCOMPARE(third->sampleAmountValue(), 2.0f);
    QCOMPARE(third->reagentAmountValue(), 3.0f);
    QCOMPARE(third->standAmountValue(), 4.0f);
    QCOMPARE(third->temperature(), 25.5f);

    run.setTemperature(30.0f);
    // Later calls return the same cycle instead of appending, and a temperature change on the run
    // is passed on to it.
    QCOMPARE(run.currentTitrationCycle(), third);
    QCOMPARE(run.titrationCyclesCount(), 3);
    QCOMPARE(third->temperature(), 30.0f);

    // End-point values go to the current cycle, the third one.
    run.updateEndPointValues(7.1f, 9.3f);
    QCOMPARE(third->epValue1(), 7.1f);
    QCOMPARE(third->epValue2(), 9.3f);

    // Every cycle, including the one the run appended, is freed here by the test.
    qDeleteAll(run.titrationCycles());
}

void TestCycleRecords::cycleListUpkeep()
{
    ScopedDefaultDatabase db;
    TitrationModel run;
    // Stopping with no cycles does nothing, and out-of-range indexes, including -1, return
    // nullptr.
    run.stopCycle();
    QCOMPARE(run.titrationCyclesCount(), 0);
    QCOMPARE(run.titrationCycle(0), nullptr);
    QCOMPARE(run.titrationCycle(-1), nullptr);

    run.setCycleno(1);
    run.setDirectMeasureData();
    // With cycle number 1, the second call reuses the existing cycle, so the count stays 1.
    run.setDirectMeasureData();
    QCOMPARE(run.titrationCyclesCount(), 1);
    QPointer<TitrationCycleModel> first = run.titrationCycle(0);
    QCOMPARE(first->cycleNo(), 1);

    // The image is stored in the current cycle as PNG bytes, so decoding them gives back the 4×3
    // size.
    run.insertCycleImage(QImage(4, 3, QImage::Format_RGB32));
    QImage decoded;
    QVERIFY(decoded.loadFromData(first->cycleImage(), "PNG"));
    QCOMPARE(decoded.size(), QSize(4, 3));

    // stopCycle empties the list but leaves the cycle alive, as the QPointer shows, so the test
    // must delete it.
    run.stopCycle();
    QCOMPARE(run.titrationCyclesCount(), 0);
    QVERIFY(!first.isNull());
    delete first.data();

    TitrationCycleModel cycle;
    DirectMeasureModel measure;
    QCOMPARE(cycle.directMeasure(0), nullptr);
    cycle.appendDirectMeasure(&measure);
    QCOMPARE(cycle.directMeasuresCount(), 1);
    QCOMPARE(cycle.directMeasure(0), &measure);
    QCOMPARE(cycle.directMeasure(-1), nullptr);
    // An index equal to the count is one past the end and returns nullptr.
    QCOMPARE(cycle.directMeasure(cycle.directMeasuresCount()), nullptr);
}

void TestCycleRecords::runPreloadsFirstRow()
{
    ScopedDefaultDatabase db;
    // The table is built from the schema file's statement. Row 5 fills every column in order, and
    // row 6 sets only its type.
    QVERIFY(db.exec(SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationTable"))));
    QVERIFY(db.exec(QStringLiteral(
        "INSERT INTO titrationTable VALUES(5, 'Titration', '07/12/2019 03:45 PM', 'Acid', 'NaOH', '2.5e-05', 'S1', 3, "
        "42, '2019-07-12T15:45:00', '2019-07-12T15:46:00')")));
    QVERIFY(db.exec(QStringLiteral("INSERT INTO titrationTable(id, titrationType) VALUES(6, 'Blank')")));

    // Constructing a run loads the row inserted first, id 5, not row 6. The text '2.5e-05' is read
    // as a float, yet the run's own id stays 0.
    TitrationModel run;
    QCOMPARE(run.id(), 0);
    QCOMPARE(run.titrationType(), QStringLiteral("Titration"));
    QCOMPARE(run.titrationDateTime(), QStringLiteral("07/12/2019 03:45 PM"));
    QCOMPARE(run.methodName(), QStringLiteral("Acid"));
    QCOMPARE(run.titrantName(), QStringLiteral("NaOH"));
    QCOMPARE(run.titrantPercentage(), 2.5e-05f);
    QCOMPARE(run.sensorName(), QStringLiteral("S1"));
    QCOMPARE(run.cycleno(), 3);
    QCOMPARE(run.methodId(), 42);
    QCOMPARE(run.mcreatedAt(), QDateTime(QDate(2019, 7, 12), QTime(15, 45)));
    QCOMPARE(run.mupdatedAt(), QDateTime(QDate(2019, 7, 12), QTime(15, 46)));
}

void TestCycleRecords::lastBlankInput()
{
    ScopedDefaultDatabase db;
    TitrationModel run;
    // With no rows the result is a null QDateTime.
    QVERIFY(run.getLastBlankInput(QStringLiteral("Blank")).isNull());

    QVERIFY(db.exec(QStringLiteral("INSERT INTO titrationTable(titrationType, mcreatedAt) VALUES"
                                   "('Blank', '2019-07-12T15:45:00'), ('Blank', '2020-01-02T08:00:00'),"
                                   "('Titration', '2021-01-01T00:00:00')")));
    // The later of the two Blank rows wins. The newer Titration row is ignored because only an
    // exact match on the type counts.
    QCOMPARE(run.getLastBlankInput(QStringLiteral("Blank")), QDateTime(QDate(2020, 1, 2), QTime(8, 0)));
    // The type match is case-sensitive, so "blank" finds nothing.
    QVERIFY(run.getLastBlankInput(QStringLiteral("blank")).isNull());
}

void TestCycleRecords::calibrationTakesNewestRun()
{
    ScopedDefaultDatabase db;
    {
        CalibrationModel fresh;
        // On an empty table the model picks an id from 1 to 10 and defaults to a pH electrode and
        // the USA buffer group, with no ISE type.
        QVERIFY(fresh.id() >= 1 && fresh.id() <= 10);
        QCOMPARE(fresh.electrodeType(), QStringLiteral("pH"));
        QCOMPARE(fresh.bufferGroup(), QStringLiteral("USA"));
        QVERIFY(fresh.iseType().isNull());
    }
    QVERIFY(db.exec(QStringLiteral("INSERT INTO calibrationTable(id, mcreatedAt, avgSlope) VALUES"
                                   "(3, '2021-03-01T10:00:00', 58.25), (7, '2020-01-01T10:00:00', 55.5)")));
    // Row 3 has the newer mcreatedAt, so it is chosen over row 7 even though 7 is the higher id.
    CalibrationModel calibration;
    QCOMPARE(calibration.id(), 3);
    QCOMPARE(calibration.avgSlope(), 58.25);
}

void TestCycleRecords::directMeasureFirstRow()
{
    ScopedDefaultDatabase db;
    int firstId = 0;
    {
        DirectMeasureModel first;
        firstId = first.id();
        // The first model on an empty table writes a row with an id from 10000 to 15000, a valid
        // creation stamp and zero voltage, volume and slope.
        QVERIFY(firstId >= 10000 && firstId <= 15000);
        QVERIFY(first.mcreatedAt().isValid());
    }
    QCOMPARE(SchemaFile::rowCount(db.database(), QStringLiteral("directMeasureTable")), 1);
    QSqlQuery row(db.database());
    QVERIFY(row.exec(QStringLiteral("SELECT id, voltage, volume, slope FROM directMeasureTable")) && row.next());
    QCOMPARE(row.value(0).toInt(), firstId);
    QCOMPARE(row.value(1).toDouble(), 0.0);
    QCOMPARE(row.value(2).toDouble(), 0.0);
    QCOMPARE(row.value(3).toDouble(), 0.0);

    DirectMeasureModel second;
    // A second model reuses the existing row's id instead of inserting, so the table still holds
    // one row.
    QCOMPARE(second.id(), firstId);
    QCOMPARE(SchemaFile::rowCount(db.database(), QStringLiteral("directMeasureTable")), 1);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication, which sendPostedEvents needs. The moc include
// that follows builds the Q_OBJECT class declared in this file.
QTEST_GUILESS_MAIN(TestCycleRecords)
#include "tst_cyclerecords.moc"
