// Data service exports: the dispatch of exportDataLogs, what each export reports (timerValue,
// errorPopup) and writes, the titration and standardisation selections, the settings snapshot,
// the removable-volume commands run through a recording process runner, and a method export
// handed over the moment a set has been opened.
#include "datamanager.h"

#include "boundedcolumns.h"
#include "emittedafter.h"
#include "fakeremovablestorage.h"
#include "historydatabase.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "titratormodel.h"
#include "loadfigures.h"
#include "outcomewait.h"
#include "localdatabase.h"
#include "recordingprocessrunner.h"
#include "schemafile.h"
#include "scopeddefaultdatabase.h"
#include "signalrecorder.h"

#include <QDir>
#include <QDirIterator>
#include <QScopeGuard>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Walks the folder and every subfolder, hidden files included, and gives each file's path relative
// to the folder. A folder with no files gives an empty list.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    // QDirIterator gives no fixed order, so the list is sorted before it is compared with an
    // expected list.
    files.sort();
    return files;
}

// Turns each recorded call into one list, program first and then its arguments, so a whole run of
// commands can be checked with one comparison; for example, program "mount" with arguments
// "/dev/sdb1" and "/media/usb" becomes {"mount", "/dev/sdb1", "/media/usb"}.
QList<QStringList> commandsOf(const RecordingProcessRunner &runner)
{
    QList<QStringList> commands;
    for (const RecordingProcessRunner::Call &call : runner.calls)
        commands << (QStringList {call.program} + call.arguments);
    return commands;
}

} // namespace

// Each slot builds its own DataManager and its own database, removable storage and process runner,
// so rows of one case cannot leak into another.
class TestDataExports : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void exportReports_data();
    void exportReports();
    void settingsSnapshotKeepsTheLastRow();
    void settingsSnapshotWithoutTable();
    void settingsSnapshotKeepsShortTexts();
    void standardisationSelectionAddsSettingsTables();
    void mountUsb_data();
    void mountUsb();
    void unmountAndSync();
    void methodExportRightAfterOpening_data();
    void methodExportRightAfterOpening();
};

void TestDataExports::initTestCase()
{
    // Test mode is switched on before the local database is opened, so any standard location
    // resolved from then on is a test location.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

void TestDataExports::exportReports_data()
{
    // The log kind runs from 0 to 4, as the row names show: titration, standardisation,
    // calibration, measurement and method. Values outside that range run no export.
    QTest::addColumn<int>("logIndex");
    // Export-by 0 takes all rows, 1 takes an id range from "from" to "to", and 2 takes dates when
    // isCustom is true or the last "from" days when it is false; 7 behaves like 0.
    QTest::addColumn<int>("exportBy");
    QTest::addColumn<bool>("isCustom");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    // False hands the fake storage an empty path, which stands for no mounted volume.
    QTest::addColumn<bool>("destination");
    QTest::addColumn<QString>("reported"); // "nothing", "found" or "failure"
    QTest::addColumn<QString>("file");     // below LanThor_Export/ExportedCSV; empty for none

    // With three calibration logs generated, ids 1 to 2 exist, so the report is found and its file
    // name carries the range.
    QTest::newRow("calibration range found") << 2 << 1 << false << "1" << "2" << true << "found" << "Calibration/CalibrationRec-1to2.csv";
    // Ids 50 to 60 lie past the three generated rows; calibration reports this as a failure, while
    // measurement, two rows below, reports nothing.
    QTest::newRow("calibration range none") << 2 << 1 << false << "50" << "60" << true << "failure" << "";
    QTest::newRow("measurement range found") << 3 << 1 << false << "1" << "2" << true << "found" << "Measure/MeasureRec-1to2.csv";
    QTest::newRow("measurement range none says nothing") << 3 << 1 << false << "50" << "60" << true << "nothing" << "";
    QTest::newRow("method range found") << 4 << 1 << false << "1" << "1" << true << "found" << "Method/MethodRec-1to1.csv";
    QTest::newRow("calibration dates found") << 2 << 2 << true << "2024-03-01" << "2024-03-02" << true << "found" << "Calibration/CalibrationFrom2024-03-01to2024-03-02.csv";
    QTest::newRow("measurement dates none") << 3 << 2 << true << "2025-01-01" << "2025-01-02" << true << "failure" << "";
    // Text that is no date fails before any file is written, so "../y" leaves nothing on the
    // volume.
    QTest::newRow("method dates not dates") << 4 << 2 << true << "x" << "../y" << true << "failure" << "";
    QTest::newRow("calibration all rows") << 2 << 0 << false << "" << "" << true << "nothing" << "Calibration/CalibrationLog.csv";
    QTest::newRow("measurement all rows, other export-by") << 3 << 7 << false << "" << "" << true << "nothing" << "Measure/MeasureLog.csv";
    QTest::newRow("method all rows") << 4 << 0 << true << "" << "" << true << "nothing" << "Method/MethodLog.csv";
    QTest::newRow("method last 45 days") << 4 << 2 << false << "45" << "" << true << "nothing" << "";
    QTest::newRow("measurement last 10 days, all older") << 3 << 2 << false << "10" << "" << true << "nothing" << "";
    // Without a volume every selection that would write reports failure, except a last-days
    // selection, which reports nothing.
    QTest::newRow("no volume: all rows") << 2 << 0 << false << "" << "" << false << "failure" << "";
    QTest::newRow("no volume: range found") << 2 << 1 << false << "1" << "2" << false << "failure" << "";
    QTest::newRow("no volume: measurement range found") << 3 << 1 << false << "1" << "2" << false << "failure" << "";
    QTest::newRow("no volume: nothing selected") << 3 << 2 << false << "30" << "" << false << "nothing" << "";
    // Kinds 5 and -1 are no log kind; they emit nothing, not even logExportEnded.
    QTest::newRow("log kind 5") << 5 << 0 << false << "" << "" << true << "nothing" << "";
    QTest::newRow("log kind -1") << -1 << 1 << false << "1" << "2" << true << "nothing" << "";
    // Titration and standardisation report their outcome but write no file below the export
    // folder.
    QTest::newRow("titration range found") << 0 << 1 << false << "1" << "2" << true << "found" << "";
    QTest::newRow("titration range none") << 0 << 1 << false << "50" << "60" << true << "failure" << "";
    QTest::newRow("titration dates reversed") << 0 << 2 << true << "2024-03-05" << "2024-03-01" << true << "failure" << "";
    QTest::newRow("titration dates found") << 0 << 2 << true << "2024-03-01" << "2024-03-01" << true << "found" << "";
    QTest::newRow("titration all rows") << 0 << 0 << false << "" << "" << true << "nothing" << "";
    QTest::newRow("titration last 30 days") << 0 << 2 << false << "30" << "" << true << "nothing" << "";
    QTest::newRow("standardisation range from 0") << 1 << 1 << false << "0" << "0" << true << "found" << "";
    QTest::newRow("standardisation range last below first") << 1 << 1 << false << "3" << "2" << true << "failure" << "";
    QTest::newRow("standardisation last 45 days") << 1 << 2 << false << "45" << "" << true << "nothing" << "";
}

void TestDataExports::exportReports()
{
    QFETCH(int, logIndex);
    QFETCH(int, exportBy);
    QFETCH(bool, isCustom);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(bool, destination);
    QFETCH(QString, reported);
    QFETCH(QString, file);

    DataManager dm;
    ScopedDefaultDatabase db;
    HistoryDatabase history(db.fileName());
    // Three logs of each kind, two standardisation logs and three methods: enough for the 1 to 2
    // ranges to hit and the 50 to 60 ranges to miss.
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 3;
    contents.standardisationLogs = 2;
    contents.calibrationLogs = 3;
    contents.measurementLogs = 3;
    contents.methods = 3;
    QVERIFY2(history.generate(contents), qPrintable(history.lastError()));

    QTemporaryDir volume;
    // The temporary folder exists either way, so the file check still proves nothing was written
    // when no path is handed over.
    FakeRemovableStorage storage(destination ? volume.path() : QString());
    dm.setRemovableStorage(&storage);
    // A runner is handed over only so the final check can show the export ran no command.
    RecordingProcessRunner runner;
    dm.setProcessRunner(&runner);

    // Start from the opposite of what a report would set, so any write shows.
    dm.settimerValue(reported != QLatin1String("found"));
    const bool before = dm.timerValue();
    SignalRecorder recorder(&dm);

    // The export runs on the data service's export thread and ends with logExportEnded(),
    // after its outcome; a kind that is no log kind runs nothing.
    const bool runs = logIndex >= 0 && logIndex < 5;
    // The spy is made before the call, so a signal emitted during the call itself is still
    // counted.
    QSignalSpy ended(&dm, &DataManager::logExportEnded);
    dm.exportDataLogs(logIndex, exportBy, isCustom, from, to);
    // The wait returns false if logExportEnded came before it began; the spy then already holds
    // it, which the second test accepts.
    if (runs)
        QVERIFY(ended.wait(outcomeWaitMs) || !ended.isEmpty());
    QStringList said = recorder.names();
    // logExportEnded must be the last signal; taking it off leaves only the outcome signals for
    // the comparison below.
    if (runs)
        QCOMPARE(said.takeLast(), QStringLiteral("logExportEnded"));
    QCOMPARE(ended.count(), runs ? 1 : 0);

    // Three outcomes: nothing emits no signal and leaves timerValue alone; found emits
    // valueChanged and sets it true; failure emits valueChanged then errorPopup and sets it false.
    if (reported == QLatin1String("nothing")) {
        QCOMPARE(said, QStringList {});
        QCOMPARE(dm.timerValue(), before);
    } else if (reported == QLatin1String("found")) {
        QCOMPARE(said, QStringList {QStringLiteral("valueChanged")});
        QCOMPARE(dm.timerValue(), true);
    } else {
        QCOMPARE(said, (QStringList {QStringLiteral("valueChanged"), QStringLiteral("errorPopup")}));
        QCOMPARE(dm.timerValue(), false);
    }
    // The volume must hold exactly the one expected report below LanThor_Export/ExportedCSV, or no
    // file at all.
    QCOMPARE(filesBelow(volume.path()),
             file.isEmpty() ? QStringList {} : QStringList {QStringLiteral("LanThor_Export/ExportedCSV/") + file});
    QVERIFY(runner.calls.isEmpty());
}

void TestDataExports::settingsSnapshotKeepsTheLastRow()
{
    DataManager dm;
    ScopedDefaultDatabase db;
    // As the opening of a set makes its connection ready for the bounded reads.
    QVERIFY(BoundedColumns::prepareConnection(db.database()));
    HistoryDatabase history(db.fileName());
    QVERIFY(history.createSchema());
    // The first row's values, such as the name "First", must not appear in the snapshot, since the
    // row with id 2 is the one kept.
    QVERIFY(history.addSetupRow({{QStringLiteral("id"), 1}, {QStringLiteral("instrumentName"), QStringLiteral("First")}}) > 0);
    const QVariantMap later = {
        {QStringLiteral("id"), 2},
        {QStringLiteral("date"), QStringLiteral("2024-05-06T07:08:09.000")},
        {QStringLiteral("dateFormat_Index"), QStringLiteral("2")},
        {QStringLiteral("time"), QStringLiteral("07:08")},
        {QStringLiteral("timeFormat_Index"), QStringLiteral("1")},
        {QStringLiteral("temperatureFormat_Index"), QStringLiteral("1")},
        {QStringLiteral("instrumentName"), QStringLiteral("Second")},
        {QStringLiteral("displaybrightness"), QStringLiteral("80")},
        {QStringLiteral("temperatureInput"), 21.5},
        {QStringLiteral("temperatureInputAtc"), 99.0},
        {QStringLiteral("temperatureOffset"), -0.75},
        {QStringLiteral("screenSensitivity"), QStringLiteral("High")},
        {QStringLiteral("screenSaverTime"), QStringLiteral("5 min")},
        {QStringLiteral("buretteSize"), QStringLiteral("20")},
        {QStringLiteral("installationDate"), QStringLiteral("2023-01-02")},
        {QStringLiteral("currentMethodId"), 7},
        {QStringLiteral("mcreatedAt"), QStringLiteral("2023-01-02T03:04:05.000")},
        {QStringLiteral("mupdatedAt"), QVariant(QVariant::String)},
    };
    QVERIFY2(history.addSetupRow(later) > 0, qPrintable(history.lastError()));

    // Text columns are converted as they are read: "2" becomes the integer 2, "80" becomes 80 and
    // the ISO text becomes a QDateTime.
    dm.getSetupModelFilled();

    SetupModel *setup = dm.setupModel();
    QCOMPARE(setup->date(), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
    QCOMPARE(setup->dateFormat_Index(), 2);
    QCOMPARE(setup->time(), QStringLiteral("07:08"));
    QCOMPARE(setup->timeFormat_Index(), 1);
    QCOMPARE(setup->temperatureFormat_Index(), 1);
    QCOMPARE(setup->instrumentName(), QStringLiteral("Second"));
    QCOMPARE(setup->displayBrightness(), 80);
    QCOMPARE(setup->temperatureInput(), 21.5f);
    // The row holds 99.0 for this column, yet the snapshot must show 0.0.
    QCOMPARE(setup->temperatureInputAtc(), 0.0f);
    QCOMPARE(setup->getTemperatureOffset(), -0.75f);
    QCOMPARE(setup->screenSensitivity(), QStringLiteral("High"));
    QCOMPARE(setup->screenSaverTime(), QStringLiteral("5 min"));
    QCOMPARE(setup->buretteSize(), 20);
    QCOMPARE(setup->installationDate(), QStringLiteral("2023-01-02"));
    QCOMPARE(setup->currentMethodId(), 7);
    QCOMPARE(setup->mcreatedAt(), QDateTime(QDate(2023, 1, 2), QTime(3, 4, 5)));
    QVERIFY(setup->mupdatedAt().isNull());
}

void TestDataExports::settingsSnapshotWithoutTable()
{
    // The scoped database has no setup table at all.
    DataManager dm;
    ScopedDefaultDatabase db;
    dm.setupModel()->setInstrumentName(QStringLiteral("Kept"));
    dm.setupModel()->setCurrentMethodId(12);

    // With nothing to read, the values set above must survive rather than be cleared.
    dm.getSetupModelFilled();

    QCOMPARE(dm.setupModel()->instrumentName(), QStringLiteral("Kept"));
    QCOMPARE(dm.setupModel()->currentMethodId(), 12);
}

// A 50 MB instrument name is kept as far as a record keeps a short text, costs the snapshot
// far less than its size, and the set is said not read as it is, once.
void TestDataExports::settingsSnapshotKeepsShortTexts()
{
    DataManager dm;
    ScopedDefaultDatabase db;
    // As the opening of a set makes its connection ready for the bounded reads.
    QVERIFY(BoundedColumns::prepareConnection(db.database()));
    HistoryDatabase history(db.fileName());
    QVERIFY(history.createSchema());
    QVERIFY(history.addSetupRow({{QStringLiteral("instrumentName"), QStringLiteral("Short")}}) > 0);
    QSqlQuery inflate(history.database());
    // SQLite's printf with "%.*c" repeats 'N' 50,000,000 times, replacing the short name with a 50
    // MB text.
    QVERIFY(inflate.exec(QStringLiteral("UPDATE setupTable SET instrumentName = printf('%.*c', 50000000, 'N')")));
    SignalRecorder recorder(&dm);

    // Measures how far the process's peak memory grows while the snapshot is taken; a negative
    // figure means it cannot be measured.
    const qint64 growth = LoadFigures::peakGrowthKb([&dm] { dm.getSetupModelFilled(); });

    // Only the first shortTextLength characters of the name are kept.
    QCOMPARE(dm.setupModel()->instrumentName(), QString(BoundedColumns::shortTextLength, QLatin1Char('N')));
    // The row sets no temperature, so 25.0 is expected here.
    QCOMPARE(dm.setupModel()->temperatureInput(), 25.0f);
    // The oversized text makes the set be reported as not usable exactly once.
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
    if (growth < 0)
        QSKIP("The peak memory of the process cannot be measured here.");
    // Growth must stay under 100 × 1024 KiB, that is 100 MiB.
    QVERIFY2(growth < 100 * 1024, qPrintable(QStringLiteral("%1 KiB").arg(growth)));
}

void TestDataExports::standardisationSelectionAddsSettingsTables()
{
    DataManager dm;
    ScopedDefaultDatabase db;
    // A set without the settings tables (an empty file is no set the program opens).
    QVERIFY(db.exec(QStringLiteral("CREATE TABLE systemInfo(id INTEGER PRIMARY KEY)")));
    SignalRecorder recorder(&dm);

    // emittedAfter runs the lambda and then waits for logExportEnded.
    QVERIFY(emittedAfter(&dm, &DataManager::logExportEnded,
                         [&] { dm.exportStandardinDays(QStringLiteral("45"), QString()); }));

    // A last-days standardisation export adds titrationSetupTable to the set, and ends without
    // valueChanged or errorPopup.
    QVERIFY(SchemaFile::tableNames(db.database()).contains(QStringLiteral("titrationSetupTable")));
    QCOMPARE(recorder.names(), QStringList {QStringLiteral("logExportEnded")});
}

void TestDataExports::mountUsb_data()
{
    // Each case is the text that blkid prints; the device is the one mounted from it.
    QTest::addColumn<QByteArray>("blkid");
    QTest::addColumn<QString>("device"); // empty: no mount

    const QByteArray sdc = "/dev/sdc1: UUID=\"2222-BBBB\" TYPE=\"vfat\"\n";
    // The device is the name before the colon on a /dev/sd line; the rest of the line is not used.
    QTest::newRow("one stick") << QByteArray("/dev/sdb1: LABEL=\"STICK\" UUID=\"1111-AAAA\" TYPE=\"vfat\"\n") << "/dev/sdb1";
    QTest::newRow("first of two") << QByteArray("/dev/sdb1: UUID=\"1111-AAAA\" TYPE=\"vfat\"\n") + sdc << "/dev/sdb1";
    // Internal-card lines are passed over, so the later stick is mounted.
    QTest::newRow("after the internal card") << QByteArray("/dev/mmcblk0p1: LABEL=\"boot\" TYPE=\"vfat\"\n") + sdc << "/dev/sdc1";
    QTest::newRow("long name taken whole") << QByteArray("/dev/sdaa1: UUID=\"3333\" TYPE=\"exfat\"\n") << "/dev/sdaa1";
    QTest::newRow("disk without partitions") << QByteArray("/dev/sdb: PTTYPE=\"dos\"\n") << "/dev/sdb";
    // Only names in the expected lower-case form count; a label's value is never taken as a
    // device.
    QTest::newRow("upper case is no device") << QByteArray("/DEV/SDB1: UUID=\"1111-AAAA\" TYPE=\"vfat\"\n") << "";
    QTest::newRow("label holding a device") << QByteArray("/dev/mmcblk0p2: LABEL=\"/dev/sdc1\" TYPE=\"ext4\"\n") << "";
    QTest::newRow("no USB disk") << QByteArray("/dev/mmcblk0p2: UUID=\"abcd\" TYPE=\"ext4\"\n") << "";
    QTest::newRow("no output") << QByteArray() << "";
    // Names holding shell characters or ".." mount nothing, even though they start like a stick.
    QTest::newRow("shell text after the name") << QByteArray("/dev/sdb1;reboot: TYPE=\"vfat\"\n") << "";
    QTest::newRow("command substitution") << QByteArray("/dev/sdb1$(reboot): TYPE=\"vfat\"\n") << "";
    QTest::newRow("path climbing") << QByteArray("/dev/sd/../../etc: TYPE=\"vfat\"\n") << "";
}

void TestDataExports::mountUsb()
{
    QFETCH(QByteArray, blkid);
    QFETCH(QString, device);

    DataManager dm;
    RecordingProcessRunner runner;
    // The runner gives this output in answer to the calls it records.
    runner.answer.standardOutput = blkid;
    dm.setProcessRunner(&runner);

    dm.mountUsb();

    // blkid always runs first and with no arguments; mount to /media/usb follows only when a
    // device was accepted.
    QList<QStringList> expected {{QStringLiteral("blkid")}};
    if (!device.isEmpty())
        expected << QStringList {QStringLiteral("mount"), device, QStringLiteral("/media/usb")};
    QCOMPARE(commandsOf(runner), expected);
    // Every command gets a 30000 ms timeout.
    for (const RecordingProcessRunner::Call &call : runner.calls)
        QCOMPARE(call.timeoutMs, 30000);
}

void TestDataExports::unmountAndSync()
{
    DataManager dm;
    RecordingProcessRunner runner;
    dm.setProcessRunner(&runner);

    // Unmount and sync each run one command, in the order called.
    dm.unmountUsb();
    dm.syncFun();

    QCOMPARE(commandsOf(runner), (QList<QStringList> {{QStringLiteral("umount"), QStringLiteral("/media/usb")},
                                                      {QStringLiteral("sync")}}));
    for (const RecordingProcessRunner::Call &call : runner.calls)
        QCOMPARE(call.timeoutMs, 30000);
}

void TestDataExports::methodExportRightAfterOpening_data()
{
    // Whether the set's titrator is recorded in the local database when the export starts.
    QTest::addColumn<bool>("recorded");
    // The file-name prefix: the serial followed by "_" when the titrator is recorded, and only "_"
    // when it is not.
    QTest::addColumn<QString>("namedAs");
    QTest::newRow("titrator recorded") << true << QStringLiteral("K450-FIRST_");
    QTest::newRow("titrator not recorded yet") << false << QStringLiteral("_");
}

// The method export handed over as soon as the set is open, while its kinds load and its file is
// checked (the export waits for that check on its worker): every method's report is written,
// the first one too, and none is counted as unread.
void TestDataExports::methodExportRightAfterOpening()
{
    QFETCH(bool, recorded);
    QFETCH(QString, namedAs);
    const QString serial = QStringLiteral("K450-FIRST");

    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    // HOME points at the temporary folder so the reports land there; the scope guard restores it
    // even when a check returns early.
    qputenv("HOME", QFile::encodeName(home.path()));
    const auto restoreHome = qScopeGuard([&oldHome] { qputenv("HOME", oldHome); });

    { HistoryFileModel creatingTheTable; }
    { TitratorModel creatingTheTable; }
    QSqlQuery local(LocalDatabase::database());
    // Both tables are emptied, so only rows added in this case are present.
    QVERIFY(local.exec(QStringLiteral("DELETE FROM historyFileTable")));
    QVERIFY(local.exec(QStringLiteral("DELETE FROM titratorTable")));
    if (recorded)
        QVERIFY(SchemaFile::insertRow(LocalDatabase::database(), QStringLiteral("titratorTable"),
                                      {{"name", "First"}, {"serial", serial}, {"model", "Zelka Zoth K450"}}));

    // A larger set: 12 methods and 400 measurement logs, so the opening still has work to do when
    // the reports start.
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 40;
    contents.standardisationLogs = 10;
    contents.calibrationLogs = 20;
    contents.measurementLogs = 400;
    contents.methods = 12;
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000101);
    QVERIFY(HistoryDatabase::write(path, contents));
    {
        HistoryFileModel record;
        // The file must be recorded as new, not as one already known.
        QCOMPARE(record.registerHistoryFile(serial, path), HistoryFileModel::Registration::Added);
    }
    // The methods as the export hands them over, read before the set is opened.
    struct Method
    {
        int id;
        QString name;
        QDateTime edited;
    };
    QList<Method> methods;
    {
        HistoryDatabase file(path);
        QSqlQuery query(file.database());
        // The methods are read straight from the file, so the expected names and edit times do not
        // depend on the data service.
        QVERIFY(query.exec(QStringLiteral("SELECT id, methodName, mupdatedAt FROM methodSetupTable WHERE id != 99999 "
                                          "ORDER BY id")));
        while (query.next())
            methods.append({query.value(0).toInt(), query.value(1).toString(), query.value(2).toDateTime()});
    }
    // All 12 methods must be read, or the counts below would check too few.
    QCOMPARE(methods.size(), contents.methods);

    DataManager dm;
    ReportController *controller = dm.reportController();
    SignalRecorder recorder(controller);
    // The reports are handed over as soon as this returns, with nothing awaited in between.
    QVERIFY(dm.getConnectionFromDb(path, 1, serial, 0, 0, 0, 0, 0));
    controller->setIsCSV(true);
    // Progress starts at 0.4 and rises by 1 for each method, up to the method count.
    controller->setMinProgrss(0.4f);
    controller->setMaxProgress(methods.size());
    const QDateTime exported(QDate(2024, 6, 1), QTime(9, 30));
    for (const Method &method : qAsConst(methods)) {
        controller->methodTextReport(method.id, QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                     QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"), method.edited,
                                     method.name, exported, QStringLiteral("First"));
        controller->setMinProgrss(controller->minProgrss() + 1.0f);
    }
    // endMethodReports is called, then the check waits for methodReportsEnded.
    QVERIFY(emittedAfter(controller, &ReportController::methodReportsEnded, [&] { controller->endMethodReports(); }));

    // No report may be counted as unread or failed, and each method must start exactly one
    // generation.
    QCOMPARE(recorder.count(QStringLiteral("reportRecordsUnread")), 0);
    QCOMPARE(recorder.count(QStringLiteral("reportWriteFailed")), 0);
    QCOMPARE(recorder.count(QStringLiteral("reportstartGenerate")), methods.size());
    // Every report must be a file in the one method-report folder below the temporary HOME, one
    // file per method.
    const QStringList written = QDir(home.filePath(QStringLiteral("Downloads/ZelkaZothK450/MethodReport")))
                                    .entryList(QDir::Files, QDir::Name);
    QCOMPARE(written.size(), methods.size());
    for (const Method &method : qAsConst(methods)) {
        // Name = prefix + edit time as yyyyMMdd_HHmm + "_" + method name with spaces turned to "_"
        // + "_method.csv"; a recorded method "My Method" edited 2024-03-01 14:05 gives
        // "K450-FIRST_20240301_1405_My_Method_method.csv".
        const QString name = namedAs + method.edited.toString(QStringLiteral("yyyyMMdd_HHmm")) + QLatin1Char('_')
                             + QString(method.name).replace(QLatin1Char(' '), QLatin1Char('_'))
                             + QStringLiteral("_method.csv");
        QVERIFY2(written.contains(name), qPrintable(name + QStringLiteral(" not in ") + written.join(QLatin1Char(' '))));
    }
}

// QTEST_MAIN builds the application object and runs the slots. The moc include is needed because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(TestDataExports)
#include "tst_dataexports.moc"
