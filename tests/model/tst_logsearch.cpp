// Data service: search and reset of the loaded logs of every kind, searches made while a
// kind is still loading, and the slots that empty the detail panes and the curve table.
#include "datamanager.h"

#include "dynamiclist.h"
#include "historydatabase.h"
#include "historyload.h"
#include "listitems.h"
#include "localdatabase.h"
#include "points.h"
#include "signalrecorder.h"

#include <QStandardPaths>
#include <QtTest>

#include <memory>

namespace {


// Every fixture timestamp goes through this, so a row's hour number sets its place in time; in
// every expected list below, the entry with the later hour or date comes first, e.g. titration ids
// 3, 2, 1 for hours 3, 2, 1.
QString at(int hour)
{
    return HistoryDatabase::hoursAfterFirstEntry(hour);
}

// One log kind as the browser's search and reset buttons reach it.
struct Kind
{
    // Member pointers let one data-driven test drive any kind; the tests call them as
    // (dm->*target.search)(text) and (dm->*target.reset)().
    void (DataManager::*search)(QString);
    void (DataManager::*reset)();
    // Reads back what the kind's list now shows, as the ids of its entries in display order, which
    // is what every expected list is compared with.
    QList<int> (*visibleIds)(DataManager &);
    // A second number for each shown entry; searchWhileLoading expects it to equal the id list,
    // both after a search made during loading and after a reset.
    QList<int> (*visibleCounts)(DataManager &);
    // Name of the kind's own list signal, expected right after the shared listChanged on every
    // search and reset.
    QString listSignal;
    // Name of the signal the kind emits as the loader adds an entry; searchWhileLoading waits for
    // the first one and expects six for six rows.
    QString updatedSignal;
    // Every search but the standardisation field's sets searchCount and emits valueChanged.
    bool countsMatches;
};

// A name that matches none of the five tests below yields the measurement kind, which is how
// "Measurement" rows reach it.
Kind kindNamed(const QString &name)
{
    if (name == QLatin1String("Titration"))
        return {&DataManager::searchText, &DataManager::resetTitrationLog,
                [](DataManager &dm) { return ids(items(dm.titrationLogList())); },
                [](DataManager &dm) { return counts(items(dm.titrationLogList())); },
                QStringLiteral("titrationListChanged"), QStringLiteral("titrationUpdated"), true};
    if (name == QLatin1String("MKA"))
        return {&DataManager::mkaSearch, &DataManager::resetMKALog,
                [](DataManager &dm) { return ids(items(dm.mkaLogList())); },
                [](DataManager &dm) { return counts(items(dm.mkaLogList())); },
                QStringLiteral("mkaListChanged"), QStringLiteral("mkaUpdated"), true};
    // The standardisation field search is the only kind built with countsMatches false, so
    // search() expects it to leave searchCount alone and emit no valueChanged.
    if (name == QLatin1String("Standardization"))
        return {&DataManager::searchFieldText, &DataManager::resetStandardizationLog,
                [](DataManager &dm) { return ids(items(dm.standLogList())); },
                [](DataManager &dm) { return counts(items(dm.standLogList())); },
                QStringLiteral("standListChanged"), QStringLiteral("standUpdated"), false};
    if (name == QLatin1String("Methods"))
        return {&DataManager::methodSearch, &DataManager::resetMethodLog,
                [](DataManager &dm) { return ids(items(dm.methodLogList())); },
                [](DataManager &dm) { return counts(items(dm.methodLogList())); },
                QStringLiteral("methodListChanged"), QStringLiteral("methodUpdated"), true};
    if (name == QLatin1String("Calibration"))
        return {&DataManager::calibrationSearch, &DataManager::resetCalibrationLog,
                [](DataManager &dm) { return ids(items(dm.calibrationLogList())); },
                [](DataManager &dm) { return counts(items(dm.calibrationLogList())); },
                QStringLiteral("calListChanged"), QStringLiteral("calUpdated"), true};
    return {&DataManager::measurementSearch, &DataManager::resetMeasurementLog,
            [](DataManager &dm) { return ids(items(dm.measurementLogList())); },
            [](DataManager &dm) { return counts(items(dm.measurementLogList())); },
            QStringLiteral("measureListChanged"), QStringLiteral("measureUpdated"), true};
}

// A titration or MKA log whose eight searched fields are all given.
QVariantMap titrationRow(int id, int hour, const QString &method, const QString &titrationType,
                         const QString &electrodeType, const QString &electrodeName, const QString &titrant,
                         const QString &manualEntry, const QString &nominal, const QVariant &setupCreated)
{
    // The setup date is a QVariant so that a null string can stand for a row with no date.
    return {{"id", id},
            {"logCreatedAt", at(hour)},
            {"methodName", method},
            {"titrationSetup_TitrationType", titrationType},
            {"electrodeSetup_Type", electrodeType},
            {"electrodeSetup_Name", electrodeName},
            {"titrantSetup_titrantName", titrant},
            {"titrantSetup_concInputMode_manualEntry", manualEntry},
            {"titrantSetup_nominalConc", nominal},
            {"titrationSetup_CreatedAt", setupCreated}};
}

// The searched files: rows of every kind whose searched fields hold distinct words, and
// whose other fields hold words that no search may find.
bool writeSearchFile(const QString &path)
{
    HistoryDatabase db(path);
    // Any failed write makes the whole file count as unusable; searchedManager then returns null
    // and each search test stops at its QVERIFY(dm).
    if (!db.createSchema() || db.addSetupRow() < 0)
        return false;
    // A null string QVariant leaves the date empty; row 3 then has no setup date to match, which
    // is why "2023" finds only titrations 2 and 1.
    const QVariant noDate(QVariant::String);
    // Rows 11 and 12 carry the MKA type and the ISE-MKA electrode; the tests expect them in the
    // MKA list only, and rows 1 to 3 in the titration list only.
    const QList<QVariantMap> titrations = {
        titrationRow(1, 1, "Acid value", "Back Titration", "pH", "Glass electrode", "NaOH", "0.25", "0.1", "2023-07-14T10:00:00.000"),
        titrationRow(2, 2, "Chloride", "Direct Titration", "Redox", "Platinum ring", "AgNO3", "0", "0.00001", "2023-09-02T10:00:00.000"),
        titrationRow(3, 3, "NaOH check", "Direct Titration", "ISE-Titration", "Calcium ISE", "NaOH", "0", "0.05", noDate),
        titrationRow(11, 4, "Fluoride", "MKA", "ISE-MKA", "Fluoride ISE", "KCl", "0", "0.05", noDate),
        titrationRow(12, 5, "Calcium", "MKA", "ISE-MKA", "Calcium ISE", "NaF", "0", "0.05", noDate),
    };
    // The row is taken by value so the average can be added to the copy; every row gets the same
    // average, 0.1023, which no search may find.
    for (QVariantMap row : titrations) {
        row.insert(QStringLiteral("AvgConc"), QStringLiteral("0.1023"));
        if (db.addTitrationLog(row, 0) < 0)
            return false;
    }
    // "KHP" and "TRIS" are reachable only through the standard name; the second row's missing
    // titrant date leaves "JUL" to find row 21 alone.
    if (db.addStandardisationLog({{"id", 21}, {"logCreatedAt", at(1)}, {"methodName", "NaOH std"},
                                  {"electrodeSetup_Type", "pH"}, {"electrodeSetup_Name", "Glass electrode"},
                                  {"titrantSetup_titrantName", "NaOH"}, {"titrantSetup_standardName", "KHP"},
                                  {"titrantSetup_CreatedAt", "2023-07-14T10:00:00.000"}}, 0) < 0
        || db.addStandardisationLog({{"id", 22}, {"logCreatedAt", at(2)}, {"methodName", "HCl std"},
                                     {"electrodeSetup_Type", "Redox"}, {"electrodeSetup_Name", "Platinum ring"},
                                     {"titrantSetup_titrantName", "HCl"}, {"titrantSetup_standardName", "TRIS"},
                                     {"titrantSetup_CreatedAt", noDate}}, 0) < 0)
        return false;
    // Row 32 has dates in September and October and row 31 in July and August, so "oct" shows the
    // updated date is searched and "2023" finds both.
    if (db.addMethod({{"id", 31}, {"methodName", "Acid value"}, {"mcreatedAt", "2023-07-14T10:00:00.000"},
                      {"mupdatedAt", "2023-08-01T10:00:00.000"}}) < 0
        || db.addMethod({{"id", 32}, {"methodName", "Hardness"}, {"mcreatedAt", "2023-09-02T10:00:00.000"},
                         {"mupdatedAt", "2023-10-03T10:00:00.000"}}) < 0)
        return false;
    // Calibration rows are written straight into the table; both hold the same electrode setup
    // name, so a search for "setup" that finds nothing shows that column is not searched.
    if (db.insertRow(QStringLiteral("calibrationLogTable"),
                     {{"id", 41}, {"calibration_ElectrodeName", "Glass electrode"}, {"calibration_ElectrodeType", "pH"},
                      {"electrodeSetup_Name", "Setup electrode"}, {"logCreatedAt", "2023-07-14T10:00:00.000"}}) < 0
        || db.insertRow(QStringLiteral("calibrationLogTable"),
                        {{"id", 42}, {"calibration_ElectrodeName", "Platinum ring"}, {"calibration_ElectrodeType", "Redox"},
                         {"electrodeSetup_Name", "Setup electrode"}, {"logCreatedAt", "2023-09-02T10:00:00.000"}}) < 0)
        return false;
    // Stir speeds 3 and 5 keep "5" to row 52; the read modes "Auto" and "Timed" are the words no
    // search may find.
    if (db.addMeasurementLog({{"id", 51}, {"logCreatedAt", at(1)}, {"sensorName", "pH electrode"},
                              {"sampleId", "Lake water"}, {"stirSpeed", "3"}, {"readMode", "Auto"}}) < 0
        || db.addMeasurementLog({{"id", 52}, {"logCreatedAt", at(2)}, {"sensorName", "Fluoride ISE"},
                                 {"sampleId", "Tap"}, {"stirSpeed", "5"}, {"readMode", "Timed"}}) < 0)
        return false;
    return true;
}

} // namespace

// search and secondSearchAndReset share one manager loaded from writeSearchFile;
// searchWhileLoading and displayResets build their own.
class TestLogSearch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void search_data();
    void search();
    void secondSearchAndReset_data();
    void secondSearchAndReset();
    void searchWhileLoading_data();
    void searchWhileLoading();
    void displayResets();

private:
    DataManager *searchedManager();

    // Created on first use and kept for every later data row, so each row starts from whatever the
    // previous one left; search() resets the kind first, and secondSearchAndReset relies on each
    // search starting again from all entries.
    std::unique_ptr<DataManager> m_searched;
};

void TestLogSearch::initTestCase()
{
    // Qt's test mode sends QStandardPaths locations to test directories, away from the user's own.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

DataManager *TestLogSearch::searchedManager()
{
    // Only the first call writes and loads the file; later calls hand back the same manager.
    if (!m_searched) {
        const QString path = HistoryDatabase::newHistoryPath();
        if (!writeSearchFile(path))
            return nullptr;
        m_searched = std::make_unique<DataManager>();
        if (!loadHistoryFile(*m_searched, path))
            return nullptr;
    }
    return m_searched.get();
}

void TestLogSearch::search_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("expected");

    using L = QList<int>;
    QTest::newRow("titration: method name, lower case") << "Titration" << "acid" << L{1};
    QTest::newRow("titration: titration type") << "Titration" << "back" << L{1};
    QTest::newRow("titration: electrode type, upper case") << "Titration" << "REDOX" << L{2};
    QTest::newRow("titration: electrode name") << "Titration" << "platinum" << L{2};
    // Row 3 holds NaOH in both its method name and its titrant, and row 1 in its titrant; row 3
    // must still appear only once.
    QTest::newRow("titration: titrant or method name, each entry once") << "Titration" << "naoh" << L{3, 1};
    QTest::newRow("titration: manual concentration as a number") << "Titration" << "0.25" << L{1};
    // Only row 1 holds "0.1" in a searched field: rows 2 and 3 have nominals 0.00001 and 0.05, and
    // the 0.1023 average of every row is not searched.
    QTest::newRow("titration: nominal 0.1 by its text") << "Titration" << "0.1" << L{1};
    // The nominal was handed over as "0.00001", so finding it by "e-05" shows that the searched
    // form is the number's exponent text.
    QTest::newRow("titration: nominal 0.00001 by its exponent") << "Titration" << "e-05" << L{2};
    // The setup date 2023-07-14 is found by a month-and-day text, matched regardless of case.
    QTest::newRow("titration: setup date as text") << "Titration" << "jul 14" << L{1};
    QTest::newRow("titration: a year; no date matches nothing") << "Titration" << "2023" << L{2, 1};
    QTest::newRow("titration: average is not searched") << "Titration" << "0.1023" << L{};
    QTest::newRow("titration: empty text keeps every entry") << "Titration" << "" << L{3, 2, 1};
    QTest::newRow("mka: electrode type") << "MKA" << "mka" << L{12, 11};
    QTest::newRow("mka: titrant name") << "MKA" << "Kcl" << L{11};
    QTest::newRow("mka: titration entries are not searched") << "MKA" << "acid" << L{};
    QTest::newRow("standardisation: standard name") << "Standardization" << "tris" << L{22};
    QTest::newRow("standardisation: electrode type") << "Standardization" << "ph" << L{21};
    QTest::newRow("standardisation: titrant date") << "Standardization" << "JUL" << L{21};
    QTest::newRow("standardisation: run type is not searched") << "Standardization" << "standardization" << L{};
    QTest::newRow("methods: name") << "Methods" << "HARD" << L{32};
    QTest::newRow("methods: created") << "Methods" << "jul 14" << L{31};
    QTest::newRow("methods: updated") << "Methods" << "oct" << L{32};
    QTest::newRow("methods: both dates") << "Methods" << "2023" << L{32, 31};
    QTest::newRow("calibration: electrode type") << "Calibration" << "PH" << L{41};
    QTest::newRow("calibration: electrode name") << "Calibration" << "ring" << L{42};
    QTest::newRow("calibration: log date") << "Calibration" << "sep 2" << L{42};
    QTest::newRow("calibration: electrode setup is not searched") << "Calibration" << "setup" << L{};
    QTest::newRow("measurement: sensor") << "Measurement" << "fluor" << L{52};
    QTest::newRow("measurement: sample") << "Measurement" << "LAKE" << L{51};
    QTest::newRow("measurement: stir speed") << "Measurement" << "5" << L{52};
    QTest::newRow("measurement: read mode is not searched") << "Measurement" << "timed" << L{};
}

void TestLogSearch::search()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(QList<int>, expected);

    DataManager *dm = searchedManager();
    QVERIFY(dm);
    // The reset puts the shared manager back to every entry of the kind before any signal is
    // recorded.
    const Kind target = kindNamed(kind);
    (dm->*target.reset)();
    // -7 is a value no search would produce; it survives only if the search leaves the count
    // alone, as the standardisation field search must.
    dm->setSearchCount(-7);

    // Recording starts after the reset, so only the search's own signals are compared, in the
    // order they were emitted.
    SignalRecorder recorder(dm);
    (dm->*target.search)(text);
    QCOMPARE(target.visibleIds(*dm), expected);
    if (target.countsMatches) {
        QCOMPARE(dm->searchCount(), expected.size());
        QCOMPARE(recorder.names(), QStringList({QStringLiteral("valueChanged"), QStringLiteral("listChanged"), target.listSignal}));
    } else {
        QCOMPARE(dm->searchCount(), -7);
        QCOMPARE(recorder.names(), QStringList({QStringLiteral("listChanged"), target.listSignal}));
    }
}

void TestLogSearch::secondSearchAndReset_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QList<int>>("expected");
    QTest::addColumn<QList<int>>("all");

    using L = QList<int>;
    QTest::newRow("titration") << "Titration" << "acid" << "redox" << L{2} << L{3, 2, 1};
    QTest::newRow("mka") << "MKA" << "kcl" << "naf" << L{12} << L{12, 11};
    QTest::newRow("standardisation") << "Standardization" << "khp" << "tris" << L{22} << L{22, 21};
    QTest::newRow("methods") << "Methods" << "acid" << "hard" << L{32} << L{32, 31};
    QTest::newRow("calibration") << "Calibration" << "glass" << "ring" << L{42} << L{42, 41};
    QTest::newRow("measurement") << "Measurement" << "lake" << "tap" << L{52} << L{52, 51};
}

void TestLogSearch::secondSearchAndReset()
{
    QFETCH(QString, kind);
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QList<int>, expected);
    QFETCH(QList<int>, all);

    DataManager *dm = searchedManager();
    QVERIFY(dm);
    const Kind target = kindNamed(kind);
    (dm->*target.search)(first);
    // The first search must narrow the list to some but not all entries, or the second result
    // could not show that it started again from everything; e.g. for titration, "acid" leaves {1},
    // then "redox" must find {2}, which the first result lacked.
    QVERIFY(!target.visibleIds(*dm).isEmpty());
    QVERIFY(target.visibleIds(*dm) != all);
    // The second search starts again from every loaded entry.
    (dm->*target.search)(second);
    QCOMPARE(target.visibleIds(*dm), expected);

    // The reset must not touch the count the last search left.
    const int searchCount = dm->searchCount();
    SignalRecorder recorder(dm);
    (dm->*target.reset)();
    QCOMPARE(target.visibleIds(*dm), all);
    QCOMPARE(recorder.names(), QStringList({QStringLiteral("listChanged"), target.listSignal}));
    QCOMPARE(dm->searchCount(), searchCount);

    // A reset with nothing searched still announces the list.
    recorder.clear();
    (dm->*target.reset)();
    QCOMPARE(target.visibleIds(*dm), all);
    QCOMPARE(recorder.names(), QStringList({QStringLiteral("listChanged"), target.listSignal}));
}

void TestLogSearch::searchWhileLoading_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("mka") << "MKA";
    QTest::newRow("standardisation") << "Standardization";
    QTest::newRow("methods") << "Methods";
    QTest::newRow("calibration") << "Calibration";
    QTest::newRow("measurement") << "Measurement";
}

void TestLogSearch::searchWhileLoading()
{
    QFETCH(QString, kind);

    // Six entries of the kind, their first searched field alternating between two words.
    const QString path = HistoryDatabase::newHistoryPath();
    {
        HistoryDatabase db(path);
        QVERIFY2(db.createSchema(), qPrintable(db.lastError()));
        for (int i = 1; i <= 6; ++i) {
            // Odd entries get "Acid value" and even ones "Base number", so "acid" should keep 5,
            // 3, 1 and "BASE" 6, 4, 2.
            const QString word = i % 2 ? QStringLiteral("Acid value") : QStringLiteral("Base number");
            int id = -1;
            if (kind == QLatin1String("MKA"))
                id = db.addTitrationLog({{"id", i}, {"electrodeSetup_Type", "ISE-MKA"}, {"methodName", word}, {"logCreatedAt", at(i)}}, 1);
            else if (kind == QLatin1String("Standardization"))
                id = db.addStandardisationLog({{"id", i}, {"methodName", word}, {"logCreatedAt", at(i)}}, 1);
            else if (kind == QLatin1String("Methods"))
                id = db.addMethod({{"id", i}, {"methodName", word}, {"mcreatedAt", at(i)}});
            else if (kind == QLatin1String("Calibration"))
                id = db.insertRow(QStringLiteral("calibrationLogTable"), {{"id", i}, {"calibration_ElectrodeName", word}, {"logCreatedAt", at(i)}});
            else
                id = db.addMeasurementLog({{"id", i}, {"sensorName", word}, {"logCreatedAt", at(i)}});
            // Each insert must return a positive id; a failure stops the test with the database's
            // error text.
            QVERIFY2(id > 0, qPrintable(db.lastError()));
        }
    }

    const Kind target = kindNamed(kind);
    DataManager dm;
    SignalRecorder recorder(&dm);
    // Connects by the string form of the kind's updated signal; the leading "2" is the marker Qt's
    // SIGNAL macro puts before a signal signature.
    QSignalSpy firstRow(&dm, QByteArray("2" + target.updatedSignal.toLatin1() + "()").constData());
    QVERIFY(firstRow.isValid());
    dm.getConnectionFromDb(path, 1, QString(), 0, 0, 0, 0, 0);
    // Waits for the first loaded entry only, so the search below runs while the rest are still
    // arriving.
    QVERIFY(firstRow.wait(historyLoadTimeoutMs));
    // Seeing fewer than six entries here proves that the load had not finished before the search.
    QVERIFY(recorder.count(target.updatedSignal) < 6);

    (dm.*target.search)(QStringLiteral("acid"));
    // The load is over once six finished signals have come, one for each row written above.
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);
    QCOMPARE(recorder.count(target.updatedSignal), 6);
    // Entries loaded after the search were filtered as they came, none was lost.
    QCOMPARE(target.visibleIds(dm), QList<int>({5, 3, 1}));
    QCOMPARE(target.visibleCounts(dm), QList<int>({5, 3, 1}));

    (dm.*target.search)(QStringLiteral("BASE"));
    // The second search starts from all six entries, not from 5, 3, 1, and ignores case.
    QCOMPARE(target.visibleIds(dm), QList<int>({6, 4, 2}));
    (dm.*target.reset)();
    QCOMPARE(target.visibleIds(dm), QList<int>({6, 5, 4, 3, 2, 1}));
    QCOMPARE(target.visibleCounts(dm), QList<int>({6, 5, 4, 3, 2, 1}));
}

void TestLogSearch::displayResets()
{
    DataManager dm;
    // The test owns these objects throughout; each fill hands the same ones to the manager again.
    QList<DynamicList *> rows = {new DynamicList, new DynamicList};
    QList<Points *> points = {new Points, new Points};
    auto fill = [&] {
        dm.setElectrodeList(rows);
        dm.setTitrationList(rows);
        dm.setTitrantList(rows);
        dm.setPoints(points);
    };

    SignalRecorder recorder(&dm);
    fill();
    // Empties the electrode, titration and titrant lists but keeps both points.
    dm.resetParameters();
    QVERIFY(items(dm.electrodeList()).isEmpty());
    QVERIFY(items(dm.titrationList()).isEmpty());
    QVERIFY(items(dm.titrantList()).isEmpty());
    QCOMPARE(items(dm.points()).size(), 2);
    // The recorder is never cleared, so an empty list here also shows that the setters in fill
    // emitted nothing.
    QCOMPARE(recorder.names(), QStringList());

    fill();
    dm.resetAll();
    QVERIFY(items(dm.electrodeList()).isEmpty());
    QVERIFY(items(dm.titrationList()).isEmpty());
    QVERIFY(items(dm.titrantList()).isEmpty());
    QVERIFY(items(dm.points()).isEmpty());
    QCOMPARE(recorder.names(), QStringList());

    fill();
    // Clears only the points and leaves the other lists with their two rows; of the three resets
    // it is the only one that emits a signal, a single valueChanged.
    dm.resetPoints();
    QVERIFY(items(dm.points()).isEmpty());
    QCOMPARE(items(dm.electrodeList()).size(), 2);
    QCOMPARE(recorder.names(), QStringList({QStringLiteral("valueChanged")}));

    // The rows were dropped from the lists, not deleted: they are still ours to delete.
    qDeleteAll(rows);
    qDeleteAll(points);
}

QTEST_MAIN(TestLogSearch)
#include "tst_logsearch.moc"
