// Data service: history file switch, one-row-per-tick loading of the titration and MKA logs,
// the row mapping by position, calibration figures, cycles, and searches during loading.
#include "datamanager.h"

#include "calibrationmodel.h"
#include "globalenums.h"
#include "historydatabase.h"
#include "historyload.h"
#include "historyfilecheck.h"
#include "historyfolder.h"
#include "listitems.h"
#include "localdatabase.h"
#include "logrowgolden.h"
#include "signalrecorder.h"
#include "standardisationlogmodel.h"
#include "titrationmodel.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <tuple>

namespace {


// Slots call it once for each file they write, and take each result as a file of its own.
QString newHistoryPath(const QString &serial = QStringLiteral("SN1001"))
{
    return HistoryDatabase::newHistoryPath(serial);
}

// Time text a whole number of hours after the first entry; in ISO form with milliseconds, as the
// slots parse it.
QString at(int hour)
{
    return HistoryDatabase::hoursAfterFirstEntry(hour);
}

// The golden titrationLogTable row: the shared log columns, the titration setup and the
// log's own tail.
QList<LogRowGolden::Column> titrationLogColumns()
{
    // Positions 138 to 141 follow the shared and setup columns; goldenRowMapping_data makes one
    // case from each column.
    return LogRowGolden::sharedLogColumns() + LogRowGolden::titrationSetupLogColumns()
           + QList<LogRowGolden::Column>({{138, "log", "AvgConc", 'T'},
                                          {139, "log", "rsd", 'T'},
                                          {140, "log", "createdAt", 'D'},
                                          {141, "log", "updatedAt", 'D'}});
}

// The figures of a calibration as the three look-ups give them, each statement run for the
// one calibration (what the loaders gave before they read the tables once per set).
struct LookedUpFigures
{
    // Taken from the last row the date query returns; null when the calibration has no log row.
    QDateTime date;
    double avgSlope = 0.0;
    float offset = 0.0f;
};

// Runs the three look-ups for a single calibration, as a reference for the figures the loader
// gives each entry.
LookedUpFigures lookedUpOneByOne(const QSqlDatabase &db, int calibrationId)
{
    LookedUpFigures figures;
    QSqlQuery dates(db);
    dates.prepare(QStringLiteral("SELECT logCreatedAt FROM calibrationLogTable WHERE calibration_Id =:id "
                                 "order by datetime(logCreatedAt) DESC"));
    dates.bindValue(QStringLiteral(":id"), calibrationId);
    dates.exec();
    // Rows come newest first and each one overwrites the date, so the oldest wins; SQLite sorts a
    // null time lowest, so under DESC it comes last and leaves the date null.
    while (dates.next())
        figures.date = dates.value(0).isNull() ? QDateTime()
                                                : QDateTime::fromString(dates.value(0).toString(), Qt::ISODateWithMs);
    QSqlQuery slope(db);
    slope.prepare(QStringLiteral("SELECT avgSlope FROM calibrationTable WHERE id =:ID"));
    slope.bindValue(QStringLiteral(":ID"), calibrationId);
    slope.exec();
    // The last matching row gives the slope; with no row it stays 0.
    while (slope.next())
        figures.avgSlope = slope.value(0).toDouble();
    QSqlQuery offsets(db);
    offsets.prepare(QStringLiteral("SELECT offset FROM calibrationCycleTable where calibrationID = :calId "
                                   "order by datetime(mcreatedAt)"));
    offsets.bindValue(QStringLiteral(":calId"), calibrationId);
    offsets.exec();
    // Offsets oldest first, as the ascending order by time gives them.
    QList<float> values;
    while (offsets.next())
        values << offsets.value(0).toFloat();
    float sum = 0.0f;
    // Sums every offset but the last, the newest one.
    for (int i = 0; i + 1 < values.size(); ++i)
        sum += values.at(i);
    // One cycle gives its own offset; more give the mean of all but the newest, e.g. 2, 4, 9 give
    // (2 + 4) / 2 = 3 and 2, 4 give 2; none gives 0.
    figures.offset = values.size() == 1 ? values.first() : values.size() > 1 ? sum / float(values.size() - 1) : 0.0f;
    return figures;
}

} // namespace

// Checks how a DataManager loads a history file kind by kind, maps each row onto its models, finds
// calibration figures and handles switches, refusals and searches during loading.
class TestDataManagerLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void construction();
    void loadsKindsNewestFirst();
    void loadsEveryKindOfAGeneratedFile();
    void orderOfRowsReadInSlices();
    void goldenRowMapping_data();
    void goldenRowMapping();
    void setterOrderEffects();
    void calibrationFigures_data();
    void calibrationFigures();
    void calibrationDateIsTheOldestLogEntry();
    void calibrationFiguresOfManyCalibrations();
    void calibrationFiguresOfAYearAsLookedUpOneByOne();
    void titrationCycles();
    void mkaCycles();
    void secondSwitchWhileLoading();
    void refusedOrBrokenFiles_data();
    void refusedOrBrokenFiles();
    void searchWhileLoadingKeepsEveryRow();
    void wrapperStartsAfresh();
    void methodsLoadingUntilTheirKindEnds_data();
    void methodsLoadingUntilTheirKindEnds();

private:
    // Builds and loads the golden file once and then reuses it; returns null if any step fails, so
    // each caller checks the result.
    TitrationLogModel *goldenRecord();

    // Keeps the golden file's manager alive across data rows so that all the goldenRowMapping
    // cases read one load; made on first use.
    std::unique_ptr<DataManager> m_goldenManager;
};

void TestDataManagerLoading::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

void TestDataManagerLoading::construction()
{
    DataManager dm;
    QVERIFY(items(dm.titrationLogList()).isEmpty());
    QVERIFY(items(dm.mkaLogList()).isEmpty());
    QVERIFY(items(dm.standLogList()).isEmpty());
    QVERIFY(items(dm.calibrationLogList()).isEmpty());
    QVERIFY(items(dm.measurementLogList()).isEmpty());
    QVERIFY(items(dm.methodLogList()).isEmpty());
    // -1: no entry is selected yet.
    QCOMPARE(dm.currentIndex(), -1);
    QCOMPARE(dm.timerValue(), false);
    QVERIFY(dm.reportController());
    const QList<QTimer *> timers = dm.findChildren<QTimer *>();
    // Six timers, none running, each ticking every 10 ms once started.
    QCOMPARE(timers.size(), 6);
    for (QTimer *timer : timers) {
        QCOMPARE(timer->interval(), 10);
        QVERIFY(!timer->isActive());
        QVERIFY(!timer->isSingleShot());
    }

    dm.setSoftwareVersion(QStringLiteral("V9"));
    // The given version is ignored; the manager reports its own fixed text.
    QCOMPARE(dm.softwareVersion(), QStringLiteral("V0.1.1"));

    SignalRecorder recorder(&dm);
    dm.setCurrentIndex(2);
    dm.setCurrentIndex(2);
    dm.setDataCount(5);
    QCOMPARE(recorder.names(), QStringList({QStringLiteral("valueChanged"), QStringLiteral("valueChanged")}));
    QCOMPARE(dm.dataCount(), 5);

    // The forward was connected first, so a listener connected later hears it first.
    recorder.clear();
    emit dm.onready();
    QCOMPARE(recorder.names(), QStringList({QStringLiteral("fetchCompleted"), QStringLiteral("onready")}));
}

void TestDataManagerLoading::loadsKindsNewestFirst()
{
    const QString path = newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        // The settings row goes in before the logs.
        QVERIFY(db.addSetupRow() > 0);
        // Written out of time order, to show that the time stamps decide.
        QVERIFY(db.addTitrationLog({{"id", 1}, {"electrodeSetup_Type", "Redox"}, {"logCreatedAt", at(2)}}) > 0);
        QVERIFY(db.addTitrationLog({{"id", 2}, {"electrodeSetup_Type", "ISE-MKA"}, {"logCreatedAt", at(1)}}) > 0);
        QVERIFY(db.addTitrationLog({{"id", 3}, {"electrodeSetup_Type", "pH"}, {"logCreatedAt", at(5)}}) > 0);
        // The newest entry has a null electrode type and shows in neither list below.
        QVERIFY(db.addTitrationLog({{"id", 4}, {"electrodeSetup_Type", QVariant(QVariant::String)}, {"logCreatedAt", at(6)}}) > 0);
        QVERIFY(db.addTitrationLog({{"id", 5}, {"electrodeSetup_Type", "ISE-MKA"}, {"logCreatedAt", at(4)}}) > 0);
        QVERIFY(db.addTitrationLog({{"id", 6}, {"electrodeSetup_Type", "ISE-Titration"}, {"logCreatedAt", at(3)}}) > 0);
    }

    DataManager dm;
    SignalRecorder recorder(&dm);
    dm.getConnectionFromDb(path, 7, QStringLiteral("SN1001"), 0, 0, 0, 0, 0);
    // The path and file number are taken at once, before any row has loaded.
    QCOMPARE(dm.dbNameLanthor(), path);
    QCOMPARE(dm.dbFileNumber(), 7);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);

    const QList<TitrationLogModel *> titrations = items(dm.titrationLogList());
    // Ordered by time stamp, not by id or write order: ids 3, 6, 1 were stamped at hours 5, 3 and
    // 2.
    QCOMPARE(ids(titrations), QList<int>({3, 6, 1}));
    // Counts run from the oldest, so the newest of three entries has count 3.
    QCOMPARE(counts(titrations), QList<int>({3, 2, 1}));
    const QList<TitrationLogModel *> mka = items(dm.mkaLogList());
    QCOMPARE(ids(mka), QList<int>({5, 2}));
    QCOMPARE(counts(mka), QList<int>({2, 1}));

    // Per kind: the switch announces the emptied list, then each row its two signals.
    QStringList titrationSignals;
    QStringList mkaSignals;
    for (const QString &name : recorder.names()) {
        if (name.startsWith(QLatin1String("titration")))
            titrationSignals << name;
        if (name.startsWith(QLatin1String("mka")))
            mkaSignals << name;
    }
    // Three titration rows: one list-changed from the switch, then two signals per row, seven
    // names in all.
    QCOMPARE(titrationSignals, QStringList({"titrationListChanged", "titrationUpdated", "titrationListChanged",
                                            "titrationUpdated", "titrationListChanged", "titrationUpdated",
                                            "titrationListChanged"}));
    QCOMPARE(mkaSignals, QStringList({"mkaListChanged", "mkaUpdated", "mkaListChanged", "mkaUpdated", "mkaListChanged"}));

    // The measurement kind ends with its own sequence; every kind ends exactly once.
    const QStringList names = recorder.names();
    const int forward = names.indexOf(QStringLiteral("fetchCompleted"));
    // At least three names before fetchCompleted, so the five-name window below starts in range.
    QVERIFY(forward >= 3);
    QCOMPARE(names.mid(forward - 3, 5), QStringList({"listChanged", "valueChanged", "finished", "fetchCompleted", "onready"}));
    // Once every kind has ended, every timer is stopped.
    for (QTimer *timer : dm.findChildren<QTimer *>())
        QVERIFY(!timer->isActive());
    QCOMPARE(recorder.count(QStringLiteral("finished")), 6);
    QCOMPARE(recorder.count(QStringLiteral("titrationUpdated")), 3);
}

void TestDataManagerLoading::loadsEveryKindOfAGeneratedFile()
{
    const QString path = newHistoryPath();
    HistoryDatabase::Contents contents;
    // The generator's counts per kind; each list should end with counts running down from its
    // total.
    contents.titrationLogs = 4;
    contents.mkaLogs = 2;
    contents.standardisationLogs = 3;
    contents.calibrationLogs = 6;
    contents.measurementLogs = 5;
    contents.methods = 3;
    {
        HistoryDatabase db(path);
        QVERIFY2(db.generate(contents), qPrintable(db.lastError()));
        // The reserved default method is stored too, and left out by the loader.
        QVERIFY(db.addMethod({{"id", 99999}}) > 0);
    }
    DataManager dm;
    // Opens the file and returns only once loading has ended, false if it did not.
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(counts(items(dm.titrationLogList())), QList<int>({4, 3, 2, 1}));
    QCOMPARE(counts(items(dm.mkaLogList())), QList<int>({2, 1}));
    QCOMPARE(counts(items(dm.standLogList())), QList<int>({3, 2, 1}));
    QCOMPARE(counts(items(dm.calibrationLogList())), QList<int>({6, 5, 4, 3, 2, 1}));
    QCOMPARE(counts(items(dm.measurementLogList())), QList<int>({5, 4, 3, 2, 1}));
    QCOMPARE(counts(items(dm.methodLogList())), QList<int>({3, 2, 1}));
    QVERIFY(!ids(items(dm.methodLogList())).contains(99999));

    // Every titration entry carries its cycles, whose curve and image are read when opened;
    // every entry found the calibration of its electrode type.
    for (TitrationLogModel *log : items(dm.titrationLogList())) {
        const QList<TitrationCycleModel *> cycles = items(log->titrationcycles());
        QCOMPARE(cycles.size(), 3);
        // A loaded cycle holds neither curve nor image; cycleCurve and cycleImageBytes read them
        // from the file on request.
        QVERIFY(cycles.first()->graphPoints().isEmpty());
        QVERIFY(cycles.first()->cycleImage().isEmpty());
        QVERIFY(!dm.cycleCurve(cycles.first()).isEmpty());
        QVERIFY(!dm.cycleImageBytes(cycles.first()).isEmpty());
        QVERIFY(log->calibrationModel()->id() > 0);
        QVERIFY(log->calibrationModel()->mcreatedAt().isValid());
        QCOMPARE(log->avgSlope(), 98.5);
    }
    // MKA entries carry their cycles in mkacycles instead.
    for (TitrationLogModel *log : items(dm.mkaLogList()))
        QCOMPARE(items(log->mkacycles()).size(), 3);
}

TitrationLogModel *TestDataManagerLoading::goldenRecord()
{
    // Second and later calls reuse the loaded manager instead of writing a new file.
    if (m_goldenManager) {
        const QList<TitrationLogModel *> logs = items(m_goldenManager->titrationLogList());
        // The golden file holds one titration row; any other count gives null.
        return logs.size() == 1 ? logs.first() : nullptr;
    }
    const QString path = newHistoryPath();
    {
        HistoryDatabase db(path);
        if (!db.createSchema())
            return nullptr;
        // These settings reach every loaded entry: setterOrderEffects expects temperature 21.5 and
        // unit 1.
        db.addSetupRow({{"temperatureFormat_Index", "1"}, {"temperatureInput", 21.5}});
        // Positions that are not read hold values of their own.
        const QVariantMap unread = {
            {"calibration_CreatedAt", HistoryDatabase::timeText(HistoryDatabase::firstEntryAt().addSecs(60 * 30))},
            {"calibration_UpdatedAt", HistoryDatabase::timeText(HistoryDatabase::firstEntryAt().addSecs(60 * 31))},
            {"standardizationId", 1142},
            {"isitemSelected", 1}};
        // One row with a value at every position of titrationLogColumns, plus the unread values; a
        // negative result means the insert failed.
        if (LogRowGolden::insertRow(db, QStringLiteral("titrationLogTable"), titrationLogColumns(), unread) < 0)
            return nullptr;
    }
    m_goldenManager = std::make_unique<DataManager>();
    if (!loadHistoryFile(*m_goldenManager, path))
        return nullptr;
    const QList<TitrationLogModel *> logs = items(m_goldenManager->titrationLogList());
    return logs.size() == 1 ? logs.first() : nullptr;
}

// The light pass over a table goes a slice of rowids at a time, and rowids need not follow
// one another: the kinds still list their rows in the order of their row statements (rows of
// equal time in rowid order, rows without a time last), counted from the oldest.
void TestDataManagerLoading::orderOfRowsReadInSlices()
{
    const QString path = newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        // One transaction for all 90 inserts.
        QVERIFY(db.database().transaction());
        const QStringList types = {"pH", "ISE-MKA", "Redox", "ISE-MKA", "ISE-Titration"};
        for (int i = 0; i < 90; ++i) {
            // Far apart, and one rowid at the top of the range.
            const qint64 id = i == 89 ? Q_INT64_C(9223372036854775000) : qint64(i) * 100003 + 1;
            // Every third entry shares its time with another; every eleventh has none.
            const QVariant created = i % 11 == 5 ? QVariant(QVariant::String) : QVariant(at((i * 7) % 40 / 3));
            QVERIFY(db.insertRow(QStringLiteral("titrationLogTable"),
                                 {{"id", id}, {"electrodeSetup_Type", types.at(i % types.size())},
                                  {"logCreatedAt", created}, {"titration_Id", i + 1}}) != -1);
        }
        QVERIFY(db.database().commit());
    }
    // Entries are told apart by their run's id.
    auto statementOrder = [&path](const QString &condition) {
        QList<int> runs;
        // A connection of its own, named "order", so the default connection the manager uses is
        // left as it is.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("order"));
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery rows(db);
            // The same order-by as the loader's row statement, so the order SQLite gives, ties and
            // null times included, is the order expected.
            rows.exec(QStringLiteral("SELECT titration_Id FROM titrationlogtable WHERE %1 "
                                     "order by datetime(logCreatedAt) desc")
                          .arg(condition));
            while (rows.next())
                runs << rows.value(0).toInt();
        }
        db.close();
        db = QSqlDatabase();
        // The handle is closed and dropped first because Qt warns when a connection is removed
        // while a QSqlDatabase still refers to it.
        QSqlDatabase::removeDatabase(QStringLiteral("order"));
        return runs;
    };
    const QList<int> titrationOrder = statementOrder(QStringLiteral("electrodeSetup_Type != 'ISE-MKA'"));
    const QList<int> mkaOrder = statementOrder(QStringLiteral("electrodeSetup_Type = 'ISE-MKA'"));
    // Two of the five types are ISE-MKA, so 36 of the 90 entries are MKA and 54 are not.
    QCOMPARE(titrationOrder.size(), 54);
    QCOMPARE(mkaOrder.size(), 36);

    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    auto loadedOrder = [](const QList<TitrationLogModel *> &logs) {
        QList<int> runs;
        for (TitrationLogModel *log : logs)
            runs << log->titrationModel()->id();
        return runs;
    };
    QCOMPARE(loadedOrder(items(dm.titrationLogList())), titrationOrder);
    QCOMPARE(loadedOrder(items(dm.mkaLogList())), mkaOrder);
    // Counts from the oldest: the newest of 54 has 54, the oldest 1.
    QCOMPARE(counts(items(dm.titrationLogList())).first(), 54);
    QCOMPARE(counts(items(dm.titrationLogList())).last(), 1);
}

void TestDataManagerLoading::goldenRowMapping_data()
{
    QTest::addColumn<QByteArray>("target");
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("expected");
    // One data row per column, named by position, target and property.
    for (const LogRowGolden::Column &column : titrationLogColumns()) {
        QTest::addRow("%d %s.%s", column.position, column.target.constData(), column.property.constData())
            << column.target << column.property << LogRowGolden::expectedValue(column);
    }
}

void TestDataManagerLoading::goldenRowMapping()
{
    QFETCH(QByteArray, target);
    QFETCH(QByteArray, property);
    QFETCH(QVariant, expected);

    TitrationLogModel *log = goldenRecord();
    QVERIFY(log);
    // Finds the model the column maps into, such as the log itself or one of its setup models.
    QObject *object = LogRowGolden::targetOf(log, target);
    QVERIFY(object);
    const QVariant actual = LogRowGolden::fieldOf(object, property);
    // An invalid value means the target has no such property.
    QVERIFY2(actual.isValid(), "no such field");
    // Empty when actual and expected agree, otherwise the text of the difference.
    const QString difference = LogRowGolden::mismatch(actual, expected);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestDataManagerLoading::setterOrderEffects()
{
    TitrationLogModel *log = goldenRecord();
    QVERIFY(log);
    // The ISE type after the electrode type: a divalent ion's index.
    QCOMPARE(log->electrodeSetupModel()->electrodeIndex(), ElectrodeIndex::ISE_DIVALENT);
    QCOMPARE(log->electrodeSetupModel()->directMeasureUnitIndex(), DirectMeasureUnitIndex::PPB);
    // The techniques reset the number of end points before it is read.
    QCOMPARE(log->titrantSetupModel()->noOfEndPoints(), 1051);
    QCOMPARE(log->titrationSetupModel()->noOfEndPoints(), 1097);
    // The sample amount kind decides where its value goes.
    QCOMPARE(log->titrationSetupModel()->fixedSampleVolumeValue(), 125.25f);
    QCOMPARE(log->titrationSetupModel()->fixedSampleWeightValue(), 1.0f);
    QCOMPARE(log->titrationSetupModel()->reagentWeightType(), QStringLiteral("Fixed Weight"));
    QCOMPARE(log->titrationSetupModel()->isReactionRatioApplied(), false);
    // Values from the settings, and positions that are not read.
    QCOMPARE(log->temperature(), 21.5f);
    QCOMPARE(log->temp_unit(), 1);
    // The calibration's creation time given in the row is not read: with no calibration log rows
    // the date stays invalid.
    QVERIFY(!log->calibrationModel()->mcreatedAt().isValid());
    QVERIFY(log->calibrationModel()->mupdatedAt() != QDateTime::fromString(at(0), Qt::ISODateWithMs).addSecs(60 * 31));
    // The 1 stored for isitemSelected is not read into the entry.
    QCOMPARE(log->isitemSelected(), false);
    // No calibration rows in the golden file, so slope and offset stay 0.
    QCOMPARE(log->avgSlope(), 0.0);
    QCOMPARE(log->offset(), 0.0f);
    QCOMPARE(log->count(), 1);
}

void TestDataManagerLoading::calibrationFigures_data()
{
    QTest::addColumn<QList<double>>("offsets");
    QTest::addColumn<bool>("slopeRow");
    QTest::addColumn<float>("expectedOffset");
    QTest::addColumn<double>("expectedSlope");

    // Without a slope row or cycles both figures are 0.
    QTest::newRow("no calibration rows") << QList<double>() << false << 0.0f << 0.0;
    QTest::newRow("one cycle") << QList<double>({5.0}) << true << 5.0f << 97.25;
    // With two cycles only the older counts, the newest being left out: 2.
    QTest::newRow("two cycles: the older") << QList<double>({2.0, 4.0}) << true << 2.0f << 97.25;
    // The newest, 9, is left out: (2 + 4) / 2 = 3.
    QTest::newRow("three cycles: newest left out") << QList<double>({2.0, 4.0, 9.0}) << true << 3.0f << 97.25;
}

void TestDataManagerLoading::calibrationFigures()
{
    QFETCH(QList<double>, offsets);
    QFETCH(bool, slopeRow);
    QFETCH(float, expectedOffset);
    QFETCH(double, expectedSlope);

    const QString path = newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        const int calibrationId = 41;
        // Some cases have no calibrationTable row at all.
        if (slopeRow)
            QVERIFY(db.insertRow(QStringLiteral("calibrationTable"), {{"id", calibrationId}, {"avgSlope", 97.25}}) > 0);
        // Written newest first: the cycles' time stamps give their order.
        for (int i = offsets.size() - 1; i >= 0; --i)
            QVERIFY(db.addCalibrationCycle(calibrationId, i + 1, {{"offset", offsets.at(i)}, {"mcreatedAt", at(i)}}) > 0);
        // A titration entry and an MKA entry name the same calibration.
        QVERIFY(db.addTitrationLog({{"calibration_Id", calibrationId}}) > 0);
        QVERIFY(db.addTitrationLog({{"calibration_Id", calibrationId}, {"electrodeSetup_Type", "ISE-MKA"}}) > 0);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    const QList<TitrationLogModel *> titrations = items(dm.titrationLogList());
    QCOMPARE(titrations.size(), 1);
    QCOMPARE(titrations.first()->offset(), expectedOffset);
    QCOMPARE(titrations.first()->avgSlope(), expectedSlope);

    // MKA entries look up no calibration.
    const QList<TitrationLogModel *> mka = items(dm.mkaLogList());
    QCOMPARE(mka.size(), 1);
    QCOMPARE(mka.first()->offset(), 0.0f);
    QCOMPARE(mka.first()->avgSlope(), 0.0);
    // The MKA entry still keeps the calibration id, though it gets no figures.
    QCOMPARE(mka.first()->calibrationModel()->id(), 41);
}

void TestDataManagerLoading::calibrationDateIsTheOldestLogEntry()
{
    const QString path = newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        // Calibration 7's log rows are at hours 30 and 20; the hour-10 row is older but belongs to
        // calibration 8, so the expected date is hour 20.
        QVERIFY(db.insertRow(QStringLiteral("calibrationLogTable"), {{"calibration_Id", 7}, {"logCreatedAt", at(30)}}) > 0);
        QVERIFY(db.insertRow(QStringLiteral("calibrationLogTable"), {{"calibration_Id", 7}, {"logCreatedAt", at(20)}}) > 0);
        QVERIFY(db.insertRow(QStringLiteral("calibrationLogTable"), {{"calibration_Id", 8}, {"logCreatedAt", at(10)}}) > 0);
        QVERIFY(db.addTitrationLog({{"calibration_Id", 7}}) > 0);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    const QList<TitrationLogModel *> titrations = items(dm.titrationLogList());
    QCOMPARE(titrations.size(), 1);
    QCOMPARE(titrations.first()->calibrationModel()->mcreatedAt(), QDateTime::fromString(at(20), Qt::ISODateWithMs));
}

// One set holds calibrations of every shape; each entry gets the figures of its own
// calibration only, as the look-ups run one calibration at a time give them.
void TestDataManagerLoading::calibrationFiguresOfManyCalibrations()
{
    struct LogRow { QVariant calibrationId; QVariant createdAt; };
    struct Cycle { QVariant calibrationId; double offset; QString createdAt; };
    struct Case
    {
        const char *name;
        int id;
        QList<LogRow> logRows;
        QVariant avgSlope;                // no calibrationTable row when null
        QList<Cycle> cycles;              // written in this order
        // Expected calibration date; null when none is expected.
        QDateTime date;
        double expectedSlope;
        float expectedOffset;
    };
    // Parses at(hour) and adds milliseconds, for the tie that only the fraction tells apart.
    const auto time = [](int hour, int ms = 0) {
        return QDateTime::fromString(at(hour), Qt::ISODateWithMs).addMSecs(ms);
    };
    // Worked cases: for 11 the log hours 30, 10 and 20 give hour 10, and the offsets 9, 2 and 4
    // ordered by time are 2, 4, 9, so the mean of 2 and 4 is 3; for 15 the cycle 11.0 ties as
    // newest and is left out, giving (5 + 7) / 2 = 6; for 16 only the key 16 matches, giving the
    // single offset 4.
    const QList<Case> cases = {
        {"several log rows: the oldest; cycles written out of order", 11,
         {{11, at(30)}, {11, at(10)}, {11, at(20)}}, 98.5,
         {{11, 9.0, at(3)}, {11, 2.0, at(1)}, {11, 4.0, at(2)}},
         time(10), 98.5, 3.0f},
        {"no rows of the calibration", 12, {}, QVariant(), {}, QDateTime(), 0.0, 0.0f},
        {"calibration id 0", 0, {}, QVariant(), {}, QDateTime(), 0.0, 0.0f},
        // datetime() drops the fraction: the two oldest rows tie, and the later one in rowid
        // order comes last.
        {"tie among the oldest log rows", 13,
         {{13, at(40)}, {13, QString(at(5).left(19) + ".000")}, {13, QString(at(5).left(19) + ".500")}}, 99.0,
         {{13, 1.0, at(1)}}, time(5, 500), 99.0, 1.0f},
        // A row without a time sorts after every dated one, so it comes last.
        {"log row without a time", 14, {{14, at(7)}, {14, QVariant(QVariant::String)}}, 95.0, {}, QDateTime(), 95.0,
         0.0f},
        // The two newest cycles tie; the later in rowid order is the one left out.
        {"tie among the newest cycles", 15, {{15, at(8)}}, 96.0,
         {{15, 5.0, at(1)}, {15, 7.0, at(2)}, {15, 11.0, at(2)}}, time(8), 96.0, 6.0f},
        // calibrationID is a text column: the id matches its own text only.
        {"cycle keys written as other texts", 16, {{QStringLiteral("16"), at(9)}}, 94.0,
         {{QStringLiteral("016"), 50.0, at(1)}, {QStringLiteral("16 "), 60.0, at(2)}, {16, 4.0, at(3)}}, time(9),
         94.0, 4.0f},
        {"one cycle, named by a standardisation too", 17, {{17, at(11)}}, 97.25, {{17, 5.0, at(1)}}, time(11), 97.25,
         5.0f},
    };

    const QString path = newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        // Calibrations the entries do not name, with rows around those they name.
        for (const char *type : {"pH", "Redox", "ISE-Titration"})
            QVERIFY(db.addCalibration(QLatin1String(type)) > 0);
        // Each case writes its own log rows, slope row and cycles, then one titration entry naming
        // it.
        for (const Case &c : cases) {
            for (const LogRow &row : c.logRows)
                QVERIFY(db.insertRow(QStringLiteral("calibrationLogTable"),
                                     {{"calibration_Id", row.calibrationId}, {"logCreatedAt", row.createdAt}}) > 0);
            // A null slope writes no calibrationTable row, so the expected slope is 0.
            if (!c.avgSlope.isNull())
                QVERIFY(db.insertRow(QStringLiteral("calibrationTable"), {{"id", c.id}, {"avgSlope", c.avgSlope}}) > 0);
            // Cycle numbers count from 1 within each case, in write order.
            int cycleNo = 0;
            for (const Cycle &cycle : c.cycles)
                QVERIFY(db.insertRow(QStringLiteral("calibrationCycleTable"),
                                     {{"calibrationID", cycle.calibrationId}, {"cycleNo", ++cycleNo},
                                      {"offset", cycle.offset}, {"mcreatedAt", cycle.createdAt}}) > 0);
            QVERIFY(db.addTitrationLog({{"calibration_Id", c.id}}) > 0);
        }
        // Two standardisation entries and one more titration entry name calibrations 17 and 11, so
        // three entries more than cases are loaded.
        QVERIFY(db.addStandardisationLog({{"calibration_Id", 17}}) > 0);
        QVERIFY(db.addStandardisationLog({{"calibration_Id", 11}}) > 0);
        QVERIFY(db.addTitrationLog({{"calibration_Id", 11}}) > 0);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));

    QHash<int, const Case *> byId;
    for (const Case &c : cases)
        byId.insert(c.id, &c);
    QList<std::tuple<int, QDateTime, double, float>> loaded;
    for (TitrationLogModel *log : items(dm.titrationLogList()))
        loaded << std::make_tuple(log->calibrationModel()->id(), log->calibrationModel()->mcreatedAt(), log->avgSlope(),
                                  log->offset());
    for (StandardisationLogModel *log : items(dm.standLogList()))
        loaded << std::make_tuple(log->calibrationModel()->id(), log->calibrationModel()->mcreatedAt(), log->avgSlope(),
                                  log->offset());
    // Eight cases plus those three entries: 11.
    QCOMPARE(loaded.size(), cases.size() + 3);

    // The default connection, left on the loaded file, so the look-ups read the same rows as the
    // loader.
    QSqlDatabase db = QSqlDatabase::database();
    for (const auto &entry : loaded) {
        const Case *c = byId.value(std::get<0>(entry));
        // Every entry names one of the cases; the calibrations made by addCalibration are named by
        // no entry.
        QVERIFY(c);
        const LookedUpFigures old = lookedUpOneByOne(db, c->id);
        const QByteArray name = c->name;
        QVERIFY2(std::get<1>(entry) == c->date, name);
        // Nullness is checked on its own as well as the equality of the dates.
        QVERIFY2(std::get<1>(entry).isNull() == c->date.isNull(), name);
        QVERIFY2(std::get<2>(entry) == c->expectedSlope, name);
        QVERIFY2(std::get<3>(entry) == c->expectedOffset, name + " offset " + QByteArray::number(std::get<3>(entry)));
        // The figures given by the loader must equal those of the look-ups one calibration at a
        // time.
        QVERIFY2(std::get<1>(entry) == old.date && std::get<2>(entry) == old.avgSlope && std::get<3>(entry) == old.offset,
                 name + " differs from the look-ups one by one");
    }
}

// A generated year of work, calibrations among the entries: every titration and
// standardisation entry has the figures the look-ups run one calibration at a time give.
void TestDataManagerLoading::calibrationFiguresOfAYearAsLookedUpOneByOne()
{
    const QString path = newHistoryPath();
    HistoryDatabase::Contents contents = HistoryDatabase::yearOfWork(240);
    // Written without cycle images; only the calibration figures are checked.
    contents.cycleImages = false;
    QVERIFY(HistoryDatabase::write(path, contents));
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    QSqlDatabase db = QSqlDatabase::database();

    QSet<int> calibrations;
    // Generic over the log type so the same check runs over titration and standardisation entries.
    auto check = [&](const auto &logs) {
        for (const auto *log : logs) {
            const int id = log->calibrationModel()->id();
            calibrations << id;
            const LookedUpFigures old = lookedUpOneByOne(db, id);
            QCOMPARE(log->calibrationModel()->mcreatedAt(), old.date);
            QCOMPARE(log->avgSlope(), old.avgSlope);
            QCOMPARE(log->offset(), old.offset);
        }
    };
    check(items(dm.titrationLogList()));
    check(items(dm.standLogList()));
    QCOMPARE(items(dm.titrationLogList()).size() + items(dm.standLogList()).size(), 180 + 12);
    // The entries name many calibrations, as on an instrument calibrated every few runs.
    QVERIFY2(calibrations.size() > 40, qPrintable(QString::number(calibrations.size())));
}

void TestDataManagerLoading::titrationCycles()
{
    const QString path = newHistoryPath();
    int runId = 0;
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        QVERIFY(db.addTitrationLog({{"electrodeSetup_Type", "Redox"}, {"logCreatedAt", at(3)}}, 0) > 0);
        QVERIFY(db.addTitrationLog({{"electrodeSetup_Type", "Redox"}, {"logCreatedAt", at(2)}}, 0) > 0);
        // The oldest entry, with run 500, to which the cycles below belong.
        QVERIFY(db.addTitrationLog({{"electrodeSetup_Type", "pH"}, {"logCreatedAt", at(1)}, {"titration_Id", 500}}, 0) > 0);
        runId = 500;
        // Stored out of cycle order; amounts as the titrator writes them, as text.
        QVERIFY(db.addTitrationCycle(runId, 3, {{"sampleAmountValue", "0.25"}}) > 0);
        // Amounts stored as text, exponent forms included, are read as floats.
        QVERIFY(db.addTitrationCycle(runId, 1, {{"sampleAmountValue", "2.5e-05"}, {"reagentAmountValue", "1.5e-3"},
                                               {"standAmountValue", "0.2042"}, {"epValue1", "7.1"}, {"epValue2", "9.3"},
                                               {"runningDuration", "00:01:05.250"}}) > 0);
        // A null sample amount reads as 0 (checked below).
        QVERIFY(db.addTitrationCycle(runId, 2, {{"runningDuration", "00:01:05"}, {"sampleAmountValue", QVariant(QVariant::String)}}) > 0);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    const QList<TitrationLogModel *> titrations = items(dm.titrationLogList());
    QCOMPARE(titrations.size(), 3);
    // The newest entry, a Redox run, has no cycles; the pH run, oldest, is loaded third.
    QVERIFY(items(titrations.at(0)->titrationcycles()).isEmpty());
    const QList<TitrationCycleModel *> cycles = items(titrations.at(2)->titrationcycles());
    QCOMPARE(cycles.size(), 3);
    // Cycles are ordered by cycle number though stored as 3, 1, 2.
    QCOMPARE(cycles.at(0)->cycleNo(), 1);
    QCOMPARE(cycles.at(1)->cycleNo(), 2);
    QCOMPARE(cycles.at(2)->cycleNo(), 3);

    QCOMPARE(cycles.at(0)->sampleAmountValue(), 2.5e-05f);
    QCOMPARE(cycles.at(0)->reagentAmountValue(), 1.5e-3f);
    QCOMPARE(cycles.at(0)->standAmountValue(), 0.2042f);
    QCOMPARE(cycles.at(0)->epValue1(), 7.1f);
    QCOMPARE(cycles.at(0)->epValue2(), 9.3f);
    QCOMPARE(cycles.at(0)->runningDuration(), QTime(0, 1, 5, 250));
    // The duration text drops the milliseconds.
    QCOMPARE(cycles.at(0)->runningDurationinString(), QStringLiteral("00:01:05"));
    QCOMPARE(cycles.at(1)->runningDuration(), QTime(0, 1, 5));
    QCOMPARE(cycles.at(1)->runningDurationinString(), QStringLiteral("00:01:05"));
    QCOMPARE(cycles.at(1)->sampleAmountValue(), 0.0f);
    QCOMPARE(cycles.at(2)->sampleAmountValue(), 0.25f);
    QVERIFY(!dm.cycleImageBytes(cycles.at(0)).isEmpty());
    // The curve text, read from the file, starts with the first point at x 0.000.
    QVERIFY(dm.cycleCurve(cycles.at(0)).startsWith(QLatin1String("(0.000|")));
    for (TitrationCycleModel *cycle : cycles) {
        QCOMPARE(cycle->electrodeType(), QStringLiteral("pH"));
        // The third entry loaded.
        QCOMPARE(cycle->logIndex(), 2);
    }
}

void TestDataManagerLoading::mkaCycles()
{
    const QString path = newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        QVERIFY(db.addTitrationLog({{"electrodeSetup_Type", "ISE-MKA"}, {"logCreatedAt", at(5)}, {"titration_Id", 71}}, 0) > 0);
        QVERIFY(db.addTitrationLog({{"electrodeSetup_Type", "ISE-MKA"}, {"logCreatedAt", at(4)}, {"titration_Id", 72}}, 0) > 0);
        // Both cycles belong to run 72, the older entry, which loads second: index 1.
        QVERIFY(db.addMkaCycle(72, 2, {{"runningDuration", "00:05:40.250"}}, 0) > 0);
        QVERIFY(db.addMkaCycle(72, 1, {{"sampleAmountValue", "2.5e-05"}, {"avgCalconc", 12.5}}, 0) > 0);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    const QList<TitrationLogModel *> mka = items(dm.mkaLogList());
    QCOMPARE(mka.size(), 2);
    QVERIFY(items(mka.at(0)->mkacycles()).isEmpty());
    const QList<MKATitrationCycleModel *> cycles = items(mka.at(1)->mkacycles());
    QCOMPARE(cycles.size(), 2);
    // Ordered by cycle number though cycle 2 was written first.
    QCOMPARE(cycles.at(0)->cycleno(), 1);
    QCOMPARE(cycles.at(0)->sampleAmountValue(), 2.5e-05f);
    QCOMPARE(cycles.at(0)->avgCalconc(), 12.5f);
    QCOMPARE(cycles.at(1)->cycleno(), 2);
    QCOMPARE(cycles.at(1)->runningDuration(), QTime(0, 5, 40, 250));
    QCOMPARE(cycles.at(1)->runningDurationString(), QStringLiteral("00:05:40"));
    for (MKATitrationCycleModel *cycle : cycles) {
        QCOMPARE(cycle->electrodeType(), QStringLiteral("ISE-MKA"));
        QCOMPARE(cycle->isSelected(), false);
        QCOMPARE(cycle->logIndex(), 1);
        QCOMPARE(cycle->titrationID(), 72);
    }
}

void TestDataManagerLoading::secondSwitchWhileLoading()
{
    const QString first = newHistoryPath();
    const QString second = newHistoryPath(QStringLiteral("SN2002"));
    {
        HistoryDatabase db(first);
        HistoryDatabase::Contents contents;
        // Enough rows that the loading is still going when the test looks, however loaded the
        // machine: a row a tick of 10 ms.
        contents.titrationLogs = 200;
        contents.mkaLogs = 2;
        contents.calibrationLogs = 2;
        contents.cyclesPerLog = 1;
        QVERIFY2(db.generate(contents), qPrintable(db.lastError()));
    }
    {
        HistoryDatabase db(second);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        QVERIFY(db.addTitrationLog({{"id", 900}}, 1) > 0);
        QVERIFY(db.addTitrationLog({{"id", 901}}, 1) > 0);
    }

    DataManager dm;
    SignalRecorder recorder(&dm);
    dm.getConnectionFromDb(first, 1, QString(), 0, 0, 0, 0, 0);
    // Waits until titration and calibration rows are both under way, so the switch comes while
    // several kinds are still loading.
    QTRY_VERIFY_WITH_TIMEOUT(recorder.count(QStringLiteral("titrationUpdated")) >= 2
                                 && recorder.count(QStringLiteral("calUpdated")) >= 1,
                             historyLoadTimeoutMs);
    // Fewer than six finished signals: loading is still running.
    QVERIFY(recorder.count(QStringLiteral("finished")) < 6);

    recorder.clear();
    dm.getConnectionFromDb(second, 2, QString(), 0, 0, 0, 0, 0);
    // From the switch on, nothing of the first file shows, and each kind said so.
    QVERIFY(items(dm.titrationLogList()).isEmpty());
    QVERIFY(items(dm.mkaLogList()).isEmpty());
    QVERIFY(items(dm.calibrationLogList()).isEmpty());
    // Since the recorder was cleared, each kind has announced its emptied list exactly once.
    for (const char *name : {"titrationListChanged", "standListChanged", "mkaListChanged", "calListChanged",
                              "measureListChanged", "methodListChanged"})
        QCOMPARE(recorder.count(name), 1);
    // The default connection now points at the second file.
    QCOMPARE(HistoryFileCheck::fileOf(QSqlDatabase::database()), second);

    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);
    QCOMPARE(ids(items(dm.titrationLogList())), QList<int>({901, 900}));
    QCOMPARE(counts(items(dm.titrationLogList())), QList<int>({2, 1}));
    QVERIFY(items(dm.mkaLogList()).isEmpty());
    QVERIFY(items(dm.calibrationLogList()).isEmpty());
    // No calibration row of the first file arrives after the switch.
    QCOMPARE(recorder.count(QStringLiteral("calUpdated")), 0);

    // A reset brings back this file's rows only.
    dm.resetCalibrationLog();
    QVERIFY(items(dm.calibrationLogList()).isEmpty());

    // Titrator and address work leaves the default connection on the open file.
    dm.getIpAddressList();
    dm.getTitratorListFromDB();
    QCOMPARE(HistoryFileCheck::fileOf(QSqlDatabase::database()), second);
}

void TestDataManagerLoading::refusedOrBrokenFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("not a database") << QStringLiteral("text");
    QTest::newRow("missing file") << QStringLiteral("missing");
    QTest::newRow("outside the history folder") << QStringLiteral("outside");
    QTest::newRow("escaping with ..") << QStringLiteral("dotdot");
    QTest::newRow("empty name") << QStringLiteral("empty");
}

void TestDataManagerLoading::refusedOrBrokenFiles()
{
    QFETCH(QString, kind);

    // A set loaded first, so the refusal can be seen to clear its rows too.
    const QString previous = newHistoryPath();
    {
        HistoryDatabase db(previous);
        HistoryDatabase::Contents contents;
        contents.titrationLogs = 2;
        contents.methods = 1;
        QVERIFY2(db.generate(contents), qPrintable(db.lastError()));
    }
    QTemporaryDir outsideDir;
    QString path;
    if (kind == QLatin1String("text")) {
        path = newHistoryPath();
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // A file inside the history folder that is not a database.
        file.write("<html>not a database</html>\n");
    } else if (kind == QLatin1String("missing")) {
        // A path in the folder that names no file.
        path = newHistoryPath() + QStringLiteral("_missing");
    } else if (kind == QLatin1String("outside")) {
        // A valid database outside the history folder.
        path = outsideDir.filePath(QStringLiteral("DB_1"));
        HistoryDatabase db(path);
        QVERIFY(db.generate(HistoryDatabase::Contents()));
    } else if (kind == QLatin1String("dotdot")) {
        const QString target = outsideDir.filePath(QStringLiteral("DB_2"));
        {
            HistoryDatabase db(target);
            QVERIFY(db.generate(HistoryDatabase::Contents()));
        }
        // Starts inside the folder but climbs out through "..", then appends the absolute outside
        // path, so it resolves to the outside file.
        path = HistoryFolder::root() + QStringLiteral("/SN1001/../../../../../../../../../..") + target;
    }

    DataManager dm;
    QVERIFY(loadHistoryFile(dm, previous));
    QCOMPARE(items(dm.titrationLogList()).size(), 2);

    SignalRecorder recorder(&dm);
    // A file in the folder that is no database is refused and said; so is a set whose file is
    // gone, or a name that is no history file of the program: nothing of it is opened.
    QCOMPARE(dm.getConnectionFromDb(path, 3, QString(), 0, 0, 0, 0, 0), false);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
    QVERIFY(items(dm.titrationLogList()).isEmpty());
    // Even for a refused file every kind ends, all six with empty lists, and onready comes once.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);
    QVERIFY(items(dm.titrationLogList()).isEmpty());
    QVERIFY(items(dm.methodLogList()).isEmpty());
    QCOMPARE(recorder.count(QStringLiteral("onready")), 1);

    // The connection is left neither on the refused file nor on the set open before, and a
    // missing file was not created.
    QCOMPARE(QSqlDatabase::database(QSqlDatabase::defaultConnection, false).databaseName(), QStringLiteral(":memory:"));
    if (kind == QLatin1String("missing"))
        QVERIFY(!QFile::exists(path));
}

void TestDataManagerLoading::searchWhileLoadingKeepsEveryRow()
{
    const QString path = newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        for (int i = 1; i <= 6; ++i) {
            // Odd ids get "Acid value", even ids "Base number".
            const QString method = i % 2 ? QStringLiteral("Acid value") : QStringLiteral("Base number");
            QVERIFY(db.addTitrationLog({{"id", i}, {"methodName", method}, {"logCreatedAt", at(i)}}, 0) > 0);
        }
    }
    DataManager dm;
    SignalRecorder recorder(&dm);
    // Waits for the first row, so the search below comes while loading is still going.
    QSignalSpy firstRow(&dm, &DataManager::titrationUpdated);
    dm.getConnectionFromDb(path, 1, QString(), 0, 0, 0, 0, 0);
    QVERIFY(firstRow.wait(historyLoadTimeoutMs));
    QVERIFY(recorder.count(QStringLiteral("titrationUpdated")) < 6);

    // The search matches regardless of case, and rows loaded after it are filtered too; the counts
    // stay those of the full load, here equal to the ids since entry i is stamped at hour i.
    dm.searchText(QStringLiteral("acid"));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);
    QCOMPARE(ids(items(dm.titrationLogList())), QList<int>({5, 3, 1}));
    QCOMPARE(counts(items(dm.titrationLogList())), QList<int>({5, 3, 1}));

    // A second search starts from every loaded row, and the reset restores load order.
    dm.searchText(QStringLiteral("BASE"));
    // Starts from every loaded row, not from the previous result: "BASE" finds the even ids.
    QCOMPARE(ids(items(dm.titrationLogList())), QList<int>({6, 4, 2}));
    QCOMPARE(dm.searchCount(), 3);
    // The reset brings back all six in load order with their counts.
    dm.resetTitrationLog();
    QCOMPARE(ids(items(dm.titrationLogList())), QList<int>({6, 5, 4, 3, 2, 1}));
    QCOMPARE(counts(items(dm.titrationLogList())), QList<int>({6, 5, 4, 3, 2, 1}));
}

void TestDataManagerLoading::wrapperStartsAfresh()
{
    const QString path = newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        for (int i = 1; i <= 3; ++i)
            QVERIFY(db.addTitrationLog({{"id", i}, {"logCreatedAt", at(i)}}, 1) > 0);
    }
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(ids(items(dm.titrationLogList())), QList<int>({3, 2, 1}));

    SignalRecorder recorder(&dm);
    // Reloads only the titration kind, so one finished signal ends it.
    dm.getTitrationLogListFromDb(3);
    QCOMPARE(dm.tCount(), 3);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 1, historyLoadTimeoutMs);
    // The reload replaces the list instead of adding to it: three entries, not six.
    QCOMPARE(ids(items(dm.titrationLogList())), QList<int>({3, 2, 1}));
    QCOMPARE(counts(items(dm.titrationLogList())), QList<int>({3, 2, 1}));
    const QList<TitrationCycleModel *> cycles = items(items(dm.titrationLogList()).first()->titrationcycles());
    QCOMPARE(cycles.size(), 1);
    // The cycle's log index is that of the newest entry, 0.
    QCOMPARE(cycles.first()->logIndex(), 0);
}

void TestDataManagerLoading::methodsLoadingUntilTheirKindEnds_data()
{
    // The sets opened one after another, by their number of methods (-1: a file that is gone,
    // refused); each is opened once the one before has loaded, or with `early` as soon as one
    // method of it has.
    QTest::addColumn<QList<int>>("sets");
    QTest::addColumn<bool>("early");
    // Every change of methodsLoading: "loading", or "loaded <the methods held then>".
    QTest::addColumn<QStringList>("changes");

    // One set: a single loading phase that ends with its four methods.
    QTest::newRow("a set") << QList<int>{4} << false << QStringList{"loading", "loaded 4"};
    // The second opening comes while the first set's methods load: one loading phase with no
    // loaded change between, and only the second set's two methods are held at the end.
    QTest::newRow("another set opened while the methods load")
        << QList<int>{4, 2} << true << QStringList{"loading", "loaded 2"};
    // A refused file still goes through a loading phase, which ends with no methods held.
    QTest::newRow("a refused file after a set")
        << QList<int>{1, -1} << false << QStringList{"loading", "loaded 1", "loading", "loaded 0"};
}

void TestDataManagerLoading::methodsLoadingUntilTheirKindEnds()
{
    QFETCH(QList<int>, sets);
    QFETCH(bool, early);
    QFETCH(QStringList, changes);

    DataManager dm;
    QVERIFY(!dm.methodsLoading());
    QStringList seen;
    // Records each change, with the number of methods held at that moment.
    connect(&dm, &DataManager::methodsLoadingChanged, this, [&] {
        seen << (dm.methodsLoading() ? QStringLiteral("loading")
                                     : QStringLiteral("loaded %1").arg(items(dm.allMethodLogList()).size()));
    });
    for (int i = 0; i < sets.size(); ++i) {
        QString path = newHistoryPath();
        if (sets.at(i) < 0) {
            // A path that names no file, which is refused.
            path += QStringLiteral("_missing");
        } else {
            HistoryDatabase db(path);
            HistoryDatabase::Contents contents;
            contents.methods = sets.at(i);
            QVERIFY2(db.generate(contents), qPrintable(db.lastError()));
        }
        dm.getConnectionFromDb(path, i + 1, QString(), 0, 0, 0, 0, 0);
        // methodsLoading is true right after opening, even for a refused file.
        QVERIFY(dm.methodsLoading());
        if (early && i + 1 < sets.size()) {
            // The methods' ticks run here, and nothing else between them and the next opening.
            QDeadlineTimer deadline(outcomeWaitMs);
            while (items(dm.allMethodLogList()).isEmpty() && !deadline.hasExpired())
                dm.executeMethodFetchProcess();
            // The loop stops at the first method held, so exactly one is there and the kind is
            // still loading.
            QCOMPARE(items(dm.allMethodLogList()).size(), 1);
            QVERIFY(dm.methodsLoading());
        } else {
            // Waits for the methods of this set to end before opening the next.
            QTRY_VERIFY_WITH_TIMEOUT(!dm.methodsLoading(), historyLoadTimeoutMs);
        }
    }
    QCOMPARE(seen, changes);
}

// Runs the private slots in declaration order, initTestCase first.
QTEST_MAIN(TestDataManagerLoading)
#include "tst_datamanagerloading.moc"
