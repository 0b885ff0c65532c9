// Registration of downloaded titrator databases and the history file sets
// listed and deleted for a titrator.
#include "boundedcolumns.h"
#include "datamanager.h"
#include "fakeclock.h"
#include "heldregistrationchecks.h"
#include "historyfilecheck.h"
#include "historydatabase.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "localdatabase.h"
#include "loginfo.h"
#include "longcolumns.h"
#include "scopeddefaultdatabase.h"
#include "sqlnames.h"

#include <QDir>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>
#include <QtTest>

#include <memory>

#include <sqlite3.h>

namespace {

// Two serials used as titrator names; the outcome table also uses them as folder names under
// HistoryFolder::root(), such as "K450-A1/DB_1" and "K450-B2/DB_5".
const QString serialA = QStringLiteral("K450-A1");
const QString serialB = QStringLiteral("K450-B2");

// Contents of a downloaded titrator database shared by most cases. The counts asserted later come
// from it: titrationCount 3 matches the 2 titration logs plus the 1 mka log, and the quit case's
// 61 matches 60 plus that same 1. standCount is 2, calCount 1, measureCount 5, and methodCount is
// 4 of the five ids listed.
HistoryDatabase::Contents typicalContent()
{
    HistoryDatabase::Contents content;
    content.titrationLogs = 2;
    content.mkaLogs = 1;
    content.standardisationLogs = 2;
    content.calibrationLogs = 1;
    content.measurementLogs = 5;
    content.cyclesPerLog = 0;
    content.cycleImages = false;
    content.methodIds = {99999, 1, 2, 3, 4};
    content.instrumentName = QStringLiteral("Lab bench");
    return content;
}

} // namespace

// QtTest runs each private slot as a test function in declaration order, calling init before each
// one. The *_data slots supply rows to the slot of the same name without the suffix.
class HistoryFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void registrationCountsLogs();
    void registrationLeavesFileAndDefaultConnection();
    void sameFileRegisteredOnce();
    void secondRegistrationWhileTheCheckRuns_data();
    void secondRegistrationWhileTheCheckRuns();
    void registrationOutcomes_data();
    void registrationOutcomes();
    void quitDuringTheCheckOfAnImport_data();
    void quitDuringTheCheckOfAnImport();
    void registrationLearnsLongColumns_data();
    void registrationLearnsLongColumns();
    void registrationCommitsOnce_data();
    void registrationCommitsOnce();

    void setsListedNewestFirst();
    void deletingSetsSignalsAfterLast();
    void undeletableFileKeepsItsRow();
    void deletionRemovesOnlyRegisteredFilesInFolder_data();
    void deletionRemovesOnlyRegisteredFilesInFolder();
    void deletingTheOpenSetClosesItFirst();
    void importTimeComesFromTheClock();

private:
    // Returns the row count of historyFileTable in the local database, or -1 when the count query
    // fails, for example when no table of that name exists.
    static int historyRows();
    // Returns the rows of one serial ordered by id, so last() is the row inserted most recently;
    // the list is empty when the query fails.
    static QList<QSqlRecord> historyRowsOf(const QString &serial);
    // Writes a fixture file for the serial and registers it with a fresh model. Returns the path,
    // or an empty string when either step fails, so callers check isEmpty.
    static QString registeredFixture(const QString &serial, qint64 seconds,
                                     const HistoryDatabase::Contents &content = typicalContent());
    // Fixed clock set on a model or on LogInfo, so stored import times can be compared exactly
    // with m_clock.now().
    FakeClock m_clock { QDateTime(QDate(2024, 6, 1), QTime(12, 30, 15)) };
};

// Runs once, before any test function.
void HistoryFilesTest::initTestCase()
{
    // Test mode makes QStandardPaths return test-only locations. It is set before
    // LocalDatabase::open so the open already happens with those locations in force.
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

// Each test starts without the registry table and without any history folder, so rows and files
// from earlier tests cannot change counts or existence checks.
void HistoryFilesTest::init()
{
    QSqlQuery query(LocalDatabase::database());
    QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS historyFileTable")));
    QDir(HistoryFolder::root()).removeRecursively();
}

// Used where the expected count is an exact number. In the "local database unreadable" row, the
// table is replaced by a view that is dropped after registration, so this returns -1.
int HistoryFilesTest::historyRows()
{
    QSqlQuery query(LocalDatabase::database());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM historyFileTable")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

// Binding the serial as a parameter keeps values such as "../K450-A1" out of the SQL text.
QList<QSqlRecord> HistoryFilesTest::historyRowsOf(const QString &serial)
{
    QList<QSqlRecord> rows;
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("SELECT * FROM historyFileTable WHERE serialNo = :serial ORDER BY id"));
    query.bindValue(QStringLiteral(":serial"), serial);
    if (query.exec()) {
        while (query.next())
            rows << query.record();
    }
    return rows;
}

// Both steps must succeed. The model is local, so it is destroyed before the path is returned.
QString HistoryFilesTest::registeredFixture(const QString &serial, qint64 seconds,
                                            const HistoryDatabase::Contents &content)
{
    const QString path = HistoryFileFixture::downloadPath(serial, seconds);
    if (!HistoryDatabase::write(path, content))
        return QString();
    HistoryFileModel record;
    return record.addHistoryFile(serial, path) ? path : QString();
}

// A registration stores one row whose counts come from the file's log tables, whose name comes
// from the file, and whose times come from the model's clock.
void HistoryFilesTest::registrationCountsLogs()
{
    const QString path = HistoryFileFixture::downloadPath(serialA, 1700000000);
    QVERIFY(HistoryDatabase::write(path, typicalContent()));

    HistoryFileModel record;
    // Without this clock the times below could not be compared with m_clock.now().
    record.setClock(&m_clock);
    QVERIFY(record.addHistoryFile(serialA, path));

    const QList<QSqlRecord> rows = historyRowsOf(serialA);
    QCOMPARE(rows.size(), 1);
    const QSqlRecord row = rows.first();
    QCOMPARE(row.value(QStringLiteral("titrationCount")).toInt(), 3);
    QCOMPARE(row.value(QStringLiteral("standCount")).toInt(), 2);
    QCOMPARE(row.value(QStringLiteral("calCount")).toInt(), 1);
    QCOMPARE(row.value(QStringLiteral("measureCount")).toInt(), 5);
    // Four of the five method ids in typicalContent are counted.
    QCOMPARE(row.value(QStringLiteral("methodCount")).toInt(), 4);
    QCOMPARE(row.value(QStringLiteral("historyFileName")).toString(), path);
    QCOMPARE(row.value(QStringLiteral("titratorName")).toString(), QStringLiteral("Lab bench"));
    // The import time, not the titrator database's modification time.
    QCOMPARE(row.value(QStringLiteral("startTime")).toDateTime(), m_clock.now());
    QCOMPARE(row.value(QStringLiteral("mcreatedAt")).toDateTime(), m_clock.now());
    // The end time and the update time are left null by a fresh registration.
    QVERIFY(row.value(QStringLiteral("endTime")).isNull());
    QVERIFY(row.value(QStringLiteral("mupdatedAt")).isNull());

    // Empty tables count 0, and a file without a settings row has no name.
    HistoryDatabase::Contents empty;
    // A default Contents has no logs; clearing instrumentName leaves the file without a settings
    // row.
    empty.instrumentName = QString();
    const QString emptyPath = HistoryFileFixture::downloadPath(serialA, 1700000100);
    QVERIFY(HistoryDatabase::write(emptyPath, empty));
    HistoryFileModel second;
    QVERIFY(second.addHistoryFile(serialA, emptyPath));
    // last() is the newest id, which is the empty file registered just above.
    const QSqlRecord emptyRow = historyRowsOf(serialA).last();
    for (const char *column : {"titrationCount", "standCount", "calCount", "measureCount", "methodCount"})
        QCOMPARE(emptyRow.value(QLatin1String(column)).toInt(), 0);
    QVERIFY(emptyRow.value(QStringLiteral("titratorName")).isNull());
}

// Registration must leave the downloaded file byte-for-byte the same. It must also leave the
// default connection on the same open database with the same schema, and leave no extra connection
// name behind.
void HistoryFilesTest::registrationLeavesFileAndDefaultConnection()
{
    const QString path = HistoryFileFixture::downloadPath(serialA, 1700000000);
    QVERIFY(HistoryDatabase::write(path, typicalContent()));
    // The digest is taken before registration so any write to the file shows as a difference.
    const QByteArray digest = HistoryFileFixture::digestOf(path);

    // Puts the default connection on a separate database that stands for the one currently shown;
    // its marker table makes any schema change visible.
    ScopedDefaultDatabase shown;
    QVERIFY(shown.exec(QStringLiteral("CREATE TABLE marker(id integer)")));
    const QString shownName = QSqlDatabase::database().databaseName();
    const QStringList shownSchema = HistoryFileFixture::schemaOf(shown.fileName());
    QStringList connections = QSqlDatabase::connectionNames();
    // Sorting makes the comparison at the end independent of the order in which connectionNames
    // lists them.
    connections.sort();

    HistoryFileModel record;
    QVERIFY(record.addHistoryFile(serialA, path));

    QCOMPARE(HistoryFileFixture::digestOf(path), digest);
    QCOMPARE(QSqlDatabase::database().databaseName(), shownName);
    QVERIFY(QSqlDatabase::database().isOpen());
    QCOMPARE(HistoryFileFixture::schemaOf(shown.fileName()), shownSchema);
    // The inspection connection is gone again.
    QStringList after = QSqlDatabase::connectionNames();
    after.sort();
    QCOMPARE(after, connections);
}

// Registering a path that already has a row is refused and adds nothing. A file written with a
// different number of seconds gets a different path and is a new set.
void HistoryFilesTest::sameFileRegisteredOnce()
{
    const QString first = registeredFixture(serialA, 1700000000);
    QVERIFY(!first.isEmpty());

    HistoryFileModel again;
    // addHistoryFile returns false for the duplicate, and the row count stays at 1.
    QVERIFY(!again.addHistoryFile(serialA, first));
    QCOMPARE(historyRows(), 1);

    // A changed modification time names a new file: a new set.
    const QString changed = registeredFixture(serialA, 1700000500);
    QVERIFY(!changed.isEmpty());
    QCOMPARE(historyRowsOf(serialA).size(), 2);
}

// How a registration ends, what it records and whether the file stays. A file
// refused as no titrator database is removed from its titrator's folder unless
// a row names it; files elsewhere are never removed.
// The registry holds one row per file, whoever asks and whenever: a second registration of a
// file whose check is under way (held here on its thread) ends as nothing new and never reads
// or removes the file, and a row that another caller wrote meanwhile is not doubled.
void HistoryFilesTest::secondRegistrationWhileTheCheckRuns_data()
{
    // How the second attempt arrives: "later" on a worker, "now" on the calling thread, or "row"
    // as a direct insert into the registry.
    QTest::addColumn<QString>("second");
    // Stored as an int because the column type is int; it is cast back to Registration when
    // compared.
    QTest::addColumn<int>("firstEnds"); // HistoryFileModel::Registration

    QTest::newRow("a second registration on a worker") << "later" << int(HistoryFileModel::Registration::Added);
    QTest::newRow("a second registration on the calling thread") << "now" << int(HistoryFileModel::Registration::Added);
    // Here the direct insert lands before the held first check stores its row, so that check finds
    // the row and ends as AlreadyRegistered instead of Added.
    QTest::newRow("a row written meanwhile by another caller") << "row" << int(HistoryFileModel::Registration::AlreadyRegistered);
}

void HistoryFilesTest::secondRegistrationWhileTheCheckRuns()
{
    QFETCH(QString, second);
    QFETCH(int, firstEnds);
    using Registration = HistoryFileModel::Registration;

    const QString path = HistoryFileFixture::downloadPath(serialA, 1700000000);
    QVERIFY(HistoryDatabase::write(path, typicalContent()));
    const QByteArray digest = HistoryFileFixture::digestOf(path);
    // While this object holds them, registration checks block after signalling entered(), until
    // release() is called.
    HeldRegistrationChecks held;
    QSemaphore &entered = held.entered();

    HistoryFileModel first;
    QList<Registration> firstEnded;
    connect(&first, &HistoryFileModel::registrationEnded, this, [&](Registration ended) { firstEnded << ended; });
    first.registerHistoryFileLater(serialA, path);
    // Waits up to 30 s for the first check to begin, so the second attempt runs while that check
    // is under way.
    QVERIFY(entered.tryAcquire(1, 30000));

    if (second == QLatin1String("later")) {
        HistoryFileModel again;
        QList<Registration> ended;
        connect(&again, &HistoryFileModel::registrationEnded, this, [&](Registration outcome) { ended << outcome; });
        again.registerHistoryFileLater(serialA, path);
        // The outcome of a registration started with registerHistoryFileLater arrives through
        // registrationEnded, so QTRY polls the list while processing events.
        QTRY_COMPARE_WITH_TIMEOUT(ended, QList<Registration>{Registration::AlreadyRegistered}, 30000);
    } else if (second == QLatin1String("now")) {
        HistoryFileModel again;
        QCOMPARE(again.registerHistoryFile(serialA, path), Registration::AlreadyRegistered);
    } else {
        QSqlQuery query(LocalDatabase::database());
        query.prepare(QStringLiteral("INSERT INTO historyFileTable(serialNo, historyFileName) VALUES(:serial, :path)"));
        query.bindValue(QStringLiteral(":serial"), serialA);
        query.bindValue(QStringLiteral(":path"), path);
        QVERIFY(query.exec());
    }
    // Nothing checked it a second time: the first check alone is under way.
    QVERIFY(!entered.tryAcquire(1, 0));
    QCOMPARE(HistoryFileFixture::digestOf(path), digest);

    // Lets the first check finish; its outcome is then delivered through the event loop, hence
    // QTRY.
    held.release();
    QTRY_COMPARE_WITH_TIMEOUT(firstEnded.size(), 1, 30000);
    QCOMPARE(firstEnded.first(), Registration(firstEnds));
    QCOMPARE(historyRowsOf(serialA).size(), 1);
    QVERIFY(QFile::exists(path));

    // The file's claim is released with its registration: asked again, the row decides.
    held.stopHolding();
    HistoryFileModel later;
    QCOMPARE(later.registerHistoryFile(serialA, path), Registration::AlreadyRegistered);
    QCOMPARE(historyRowsOf(serialA).size(), 1);
}

// Each row gives the file's serial and path, what the file holds, and how the local database is
// prepared. It also gives the expected outcome, the row count (-1 meaning the count query fails),
// and whether the file stays unchanged.
void HistoryFilesTest::registrationOutcomes_data()
{
    using Registration = HistoryFileModel::Registration;
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("relativePath");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("localDatabase");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("fileStays");

    const auto row = [](const char *tag, const QString &serial, const char *path, const QByteArray &body,
                        const char *local, Registration outcome, int rows, bool stays) {
        QTest::newRow(tag) << serial << QString::fromLatin1(path) << body << QString::fromLatin1(local)
                           << int(outcome) << rows << stays;
    };
    // A web page's bytes saved as if they were a download; they are written unchanged under the
    // database's name.
    const QByteArray html("<!DOCTYPE html><html><body><h1>404 Not Found</h1></body></html>\n");
    row("new set", serialA, "K450-A1/DB_1", "database", "", Registration::Added, 1, true);
    row("already registered", serialA, "K450-A1/DB_1", "database", "registered", Registration::AlreadyRegistered, 1, true);
    row("html body", serialA, "K450-A1/DB_1", html, "", Registration::Refused, 0, false);
    row("empty body", serialA, "K450-A1/DB_1", QByteArray(), "", Registration::Refused, 0, false);
    row("truncated database", serialA, "K450-A1/DB_1", "truncated", "", Registration::Refused, 0, false);
    row("database without log tables", serialA, "K450-A1/DB_1", "sqlite-no-logs", "", Registration::Refused, 0, false);
    // The HTML file is still refused, but a row under serialB names it, so it stays and the row
    // count stays 1.
    row("refused file that a row names", serialA, "K450-A1/DB_1", html, "row of another serial",
        Registration::Refused, 1, true);
    // A valid database in the other serial's folder is refused and kept. The two cases after it
    // are refused and kept as well, because their files are not in serialA's folder.
    row("other titrator's folder", serialA, "K450-B2/DB_5", "database", "", Registration::Refused, 0, true);
    row("outside the folders", serialA, "../DB_6", "database", "", Registration::Refused, 0, true);
    row("serial that is no folder name", QStringLiteral("../K450-A1"), "K450-A1/DB_7", "database", "",
        Registration::Refused, 0, true);
    // A file that does not exist ends as NotStored, not Refused; there is nothing to remove.
    row("missing file", serialA, "K450-A1/DB_4", "missing", "", Registration::NotStored, 0, false);
    row("local database refuses the row", serialA, "K450-A1/DB_1", "database", "refuses rows",
        Registration::NotStored, 0, true);
    row("local database read-only", serialA, "K450-A1/DB_1", "database", "read-only", Registration::NotStored, 0, true);
    // The registry is a view during registration and is dropped before counting, so historyRows
    // returns -1.
    row("local database unreadable", serialA, "K450-A1/DB_1", "database", "unreadable", Registration::NotStored, -1, true);
}

void HistoryFilesTest::registrationOutcomes()
{
    QFETCH(QString, serial);
    QFETCH(QString, relativePath);
    QFETCH(QByteArray, body);
    QFETCH(QString, localDatabase);
    QFETCH(int, outcome);
    QFETCH(int, rows);
    QFETCH(bool, fileStays);

    // cleanPath folds "..", so "../DB_6" names a file beside the root rather than inside a
    // titrator folder.
    const QString path = QDir::cleanPath(HistoryFolder::root() + QLatin1Char('/') + relativePath);
    // The body keywords "database", "truncated", "sqlite-no-logs" and "missing" are handled here;
    // any other body is written as raw bytes.
    if (body == "database") {
        QVERIFY(HistoryDatabase::write(path, typicalContent()));
    } else if (body == "truncated") {
        // Cut in transfer: the table list on the first page still reads.
        HistoryDatabase::Contents many = typicalContent();
        // With 200 titration logs the file is larger than the 4096 bytes cut off below, and the
        // table list on the first page stays readable.
        many.titrationLogs = 200;
        QVERIFY(HistoryDatabase::write(path, many));
        QFile file(path);
        QVERIFY(file.resize(file.size() - 4096));
    } else if (body == "sqlite-no-logs") {
        // SQLite does not create missing directories, so the titrator folder is created before the
        // open.
        QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nologs"));
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery query(db);
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE setupTable(instrumentName varchar(30))")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO setupTable VALUES('Lab bench')")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("nologs"));
    } else if (body != "missing") {
        QVERIFY(HistoryFileFixture::writeBytes(path, body));
    }
    // Taken before registration so a kept file can be checked for changes at the end.
    const QByteArray digest = HistoryFileFixture::digestOf(path);

    { HistoryFileModel creatingTheTable; }
    QSqlQuery local(LocalDatabase::database());
    if (localDatabase == QLatin1String("registered")) {
        QVERIFY(HistoryFileModel().addHistoryFile(serial, path));
    } else if (localDatabase == QLatin1String("row of another serial")) {
        local.prepare(QStringLiteral("INSERT INTO historyFileTable(serialNo, historyFileName) VALUES('K450-B2', :name)"));
        local.bindValue(QStringLiteral(":name"), path);
        QVERIFY(local.exec());
    } else if (localDatabase == QLatin1String("refuses rows")) {
        // The trigger aborts every insert, so the registry cannot accept the row.
        QVERIFY(local.exec(QStringLiteral("CREATE TRIGGER refuseRows BEFORE INSERT ON historyFileTable BEGIN SELECT RAISE(ABORT, 'disk full'); END")));
    } else if (localDatabase == QLatin1String("read-only")) {
        // query_only makes this connection reject writes while reads still work.
        QVERIFY(local.exec(QStringLiteral("PRAGMA query_only = 1")));
    } else if (localDatabase == QLatin1String("unreadable")) {
        // Replacing the table with a view of one id column keeps the name but not the columns that
        // registration reads and writes.
        QVERIFY(local.exec(QStringLiteral("DROP TABLE historyFileTable")));
        QVERIFY(local.exec(QStringLiteral("CREATE VIEW historyFileTable AS SELECT 1 AS id")));
    }

    HistoryFileModel record;
    const auto registration = record.registerHistoryFile(serial, path);
    // Restored right after the call and before any QCOMPARE, because a failed comparison returns
    // early and would leave the connection read-only or the view in place for later tests.
    QSqlQuery(LocalDatabase::database()).exec(QStringLiteral("PRAGMA query_only = 0"));
    QSqlQuery(LocalDatabase::database()).exec(QStringLiteral("DROP VIEW IF EXISTS historyFileTable"));
    QCOMPARE(int(registration), outcome);
    QCOMPARE(historyRows(), rows);
    QCOMPARE(QFile::exists(path), fileStays);
    // A kept file must also be unchanged.
    if (fileStays)
        QCOMPARE(HistoryFileFixture::digestOf(path), digest);
}

// Quitting while the file of an import is checked on the worker thread: the check, held by
// the test at a step of the engine until the quit asks it to stop, is interrupted there, the
// file is not registered (it stays, unread, in its folder), the worker's connection is gone
// and what the check held is freed, though its end, queued for the record, never runs.
void HistoryFilesTest::quitDuringTheCheckOfAnImport_data()
{
    // false deletes the record directly. true gives it the DataManager as parent and ends it
    // through endImports.
    QTest::addColumn<bool>("programEnd");
    QTest::newRow("record destroyed") << false;
    QTest::newRow("program's end through the data service") << true;
}

void HistoryFilesTest::quitDuringTheCheckOfAnImport()
{
    QFETCH(bool, programEnd);
    const QString path = HistoryFileFixture::downloadPath(serialA, 1700000000);
    HistoryDatabase::Contents content = typicalContent();
    // With 60 titration logs the file registered at the end is expected to count 61 titrations.
    content.titrationLogs = 60;
    content.cyclesPerLog = 3;
    QVERIFY(HistoryDatabase::write(path, content));
    // The connection list from before the import; the worker's connection must be gone afterwards.
    const QStringList connections = QSqlDatabase::connectionNames();

    DataManager dm;
    // QPointer becomes null when the record is destroyed, whichever way that happens, which is
    // checked right after the quit.
    QPointer<HistoryFileModel> record = new HistoryFileModel(programEnd ? &dm : nullptr);
    // Held by the check's owners: freed with the check.
    const auto held = std::make_shared<int>(0);
    QAtomicInt entered = 0;
    QAtomicInt stopSeen = 0;
    QAtomicInt stepsAfterStop = 0;
    // On its first call the callback marks entered and spins until the worker thread is asked to
    // stop. Any call after that only counts a step, and the test expects that count to stay 0.
    record->setCheckProgress([held, &entered, &stopSeen, &stepsAfterStop] {
        if (stopSeen.loadAcquire()) {
            stepsAfterStop.ref();
            return;
        }
        entered.storeRelease(1);
        // Polls every millisecond; only an interruption request on the worker thread ends the
        // loop.
        while (!QThread::currentThread()->isInterruptionRequested())
            QThread::msleep(1);
        stopSeen.storeRelease(1);
    });
    int ended = 0;
    connect(record.data(), &HistoryFileModel::registrationEnded, this, [&ended] { ++ended; });
    record->registerHistoryFileLater(serialA, path);
    // Up to 60 s for the check to reach its first progress step.
    QTRY_VERIFY_WITH_TIMEOUT(entered.loadAcquire(), 60000);
    QVERIFY(held.use_count() > 1);

    if (programEnd)
        dm.endImports();
    else
        delete record.data();
    // The record is already gone when endImports or delete returns.
    QVERIFY(!record);
    QVERIFY(stopSeen.loadAcquire());
    QCOMPARE(stepsAfterStop.loadAcquire(), 0);
    QCOMPARE(held.use_count(), 1L);
    // Delivers any queued registrationEnded, so ended stays 0 only if no end was queued or it
    // never reached the destroyed record.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCOMPARE(ended, 0);
    QCOMPARE(historyRows(), 0);
    QVERIFY(QFile::exists(path));
    QCOMPARE(QSqlDatabase::connectionNames(), connections);

    // The file was not changed by the check: registered later, it counts its logs.
    HistoryFileModel again;
    QVERIFY(again.addHistoryFile(serialA, path));
    // The file still reads whole after the interrupted check: 60 titration logs plus the 1 mka log
    // give 61.
    QCOMPARE(again.titrationCount(), 61);
}

// The long columns a registration learns, on pages of 4 KiB and on smaller ones (where the page
// statistics are read once the check has found the file whole, and a row no longer than a page
// of 4 KiB keeps is not measured). `change` makes the newest titration: rows of short values
// longer than a page of 1 KiB, a long method name, or a row of 100 values of 300 KB (a shape no
// titrator writes, refused); or gives the newest row of every table that has rows a text of
// 1 MB, so that the file's statistics are read on two connections at once, each of them finding
// long rows that the other did not read.
void HistoryFilesTest::registrationLearnsLongColumns_data()
{
    // The file is rebuilt with this page size before registration.
    QTest::addColumn<int>("pageSize");
    QTest::addColumn<QString>("change");
    // Expected Registration as an int; only Added goes on to check the learned columns.
    QTest::addColumn<int>("registration");
    // Expected long columns, written as folded "table.column" names. The "every table" case fills
    // this list itself while reshaping.
    QTest::addColumn<QStringList>("longColumns");
    const int added = int(HistoryFileModel::Registration::Added);
    const QStringList none;
    const QStringList methodName {QStringLiteral("titrationlogtable.methodname")};
    // Each page size gets three cases: no change, rows of short values, and one long method name.
    for (const int pageSize : {4096, 1024, 512}) {
        const QByteArray size = QByteArray::number(pageSize);
        QTest::newRow(size + " bytes, short values") << pageSize << QString() << added << none;
        QTest::newRow(size + " bytes, rows of 2 KB of short values")
            << pageSize << QStringLiteral("short values") << added << none;
        QTest::newRow(size + " bytes, a long method name") << pageSize << QStringLiteral("long name") << added
                                                           << methodName;
    }
    QTest::newRow("1024 bytes, a row of many long values")
        << 1024 << QStringLiteral("many long values") << int(HistoryFileModel::Registration::Refused) << none;
    QTest::newRow("1024 bytes, a long text in every table") << 1024 << QStringLiteral("every table") << added << none;
}

// The file is reshaped on its own connection, closed and removed, and only then registered. When
// the registration is Added, the learned long columns are compared with the expected list.
void HistoryFilesTest::registrationLearnsLongColumns()
{
    QFETCH(int, pageSize);
    QFETCH(QString, change);
    QFETCH(int, registration);
    QFETCH(QStringList, longColumns);
    const QString path = HistoryFileFixture::downloadPath(serialA, 1700000000);
    QVERIFY(HistoryDatabase::write(path, typicalContent()));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("reshape"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QSqlQuery query(db);
        QStringList sets;
        QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(titrationLogTable)")));
        while (query.next()) {
            const QString column = query.value(1).toString();
            // A column counts as text when its declared type contains "char", whatever the case.
            const bool text = query.value(2).toString().contains(QLatin1String("char"), Qt::CaseInsensitive);
            // Up to 40 text columns of 50 'S' characters each: 40 × 50 = 2000 bytes, the "rows of
            // 2 KB" of the test tag.
            if (change == QLatin1String("short values") && text && sets.size() < 40)
                sets << QStringLiteral("\"%1\" = printf('%.*c', 50, 'S')").arg(column);
            // Up to 100 columns not ending in "id" get 300000 'L' characters each, which makes a
            // row of about 30 MB.
            if (change == QLatin1String("many long values") && sets.size() < 100
                && !column.endsWith(QLatin1String("id"), Qt::CaseInsensitive))
                sets << QStringLiteral("\"%1\" = printf('%.*c', 300000, 'L')").arg(column);
        }
        if (change == QLatin1String("long name"))
            sets << QStringLiteral("methodName = printf('%.*c', 20000, 'L')");
        if (change == QLatin1String("every table")) {
            QStringList tables;
            QVERIFY(query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'")));
            while (query.next())
                tables << query.value(0).toString();
            for (const QString &table : qAsConst(tables)) {
                QString text;
                QVERIFY(query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table)));
                // Picks the first text column of each table that BoundedColumns does not already
                // treat as long.
                while (query.next() && text.isEmpty()) {
                    const QString column = query.value(1).toString();
                    if (query.value(2).toString().contains(QLatin1String("char"), Qt::CaseInsensitive)
                        && !BoundedColumns::isLong(column))
                        text = column;
                }
                if (text.isEmpty())
                    continue;
                // Only the row with the highest rowid gets the 1000000-character text.
                QVERIFY(query.exec(QStringLiteral("UPDATE \"%1\" SET \"%2\" = printf('%.*c', 1000000, 'L') "
                                                  "WHERE rowid = (SELECT max(rowid) FROM \"%1\")")
                                       .arg(table, text)));
                // Tables without rows change nothing, so they add no expected column.
                if (query.numRowsAffected() > 0)
                    longColumns << SqlNames::folded(table + QLatin1Char('.') + text);
            }
            // At least ten tables must have a row to change; otherwise the case would not exercise
            // many long rows. The list is printed when this fails.
            QVERIFY2(longColumns.size() >= 10, qPrintable(longColumns.join(QLatin1Char(' '))));
        }
        // The empty string stands for "no update" and is skipped below. journal_mode is set to
        // DELETE before page_size because SQLite does not change the page size of a WAL database,
        // and VACUUM rebuilds the file with the new size.
        const QStringList statements {
            sets.isEmpty() ? QString()
                           : QStringLiteral("UPDATE titrationLogTable SET %1 WHERE id = (SELECT max(id) FROM titrationLogTable)")
                                 .arg(sets.join(QStringLiteral(", "))),
            QStringLiteral("PRAGMA journal_mode = DELETE"), QStringLiteral("PRAGMA page_size = %1").arg(pageSize),
            QStringLiteral("VACUUM")};
        for (const QString &statement : statements)
            QVERIFY2(statement.isEmpty() || query.exec(statement), qPrintable(query.lastError().text()));
        // Confirms that the rebuilt file really uses the requested page size.
        QVERIFY(query.exec(QStringLiteral("PRAGMA page_size")) && query.next());
        QCOMPARE(query.value(0).toInt(), pageSize);
        // The statement is finished and the database closed before the block ends, so
        // removeDatabase below finds no open handle.
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("reshape"));

    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serialA, path)), registration);
    if (registration != int(HistoryFileModel::Registration::Added))
        return;
    // Reads back what the registration stored for this path in the local database.
    const LongColumns::Learned learned = LongColumns::stored(LocalDatabase::database(), path);
    QVERIFY(learned.known);
    // Both lists are sorted, so the order in which columns were learned does not matter.
    QStringList columns = learned.columns.values();
    columns.sort();
    longColumns.sort();
    QCOMPARE(columns, longColumns);
}

// The registration's row and what its check learned of the file go to the local database in one
// commit (its syncs once); where the learned columns cannot be kept, the row still is, in one
// commit too, and no transaction stays open.
void HistoryFilesTest::registrationCommitsOnce_data()
{
    QTest::addColumn<bool>("columnsKept");
    QTest::newRow("the learned columns kept") << true;
    QTest::newRow("the learned columns cannot be kept") << false;
}

void HistoryFilesTest::registrationCommitsOnce()
{
    QFETCH(bool, columnsKept);
    // When columnsKept is false, the table that stores learned columns is replaced by a view with
    // one column, so storing them fails.
    QSqlQuery local(LocalDatabase::database());
    if (!columnsKept) {
        QVERIFY(local.exec(QStringLiteral("DROP TABLE IF EXISTS historyFileLearnedColumns")));
        QVERIFY(local.exec(QStringLiteral("CREATE VIEW historyFileLearnedColumns AS SELECT 1 AS historyFileName")));
    }
    // The guard drops the view on every exit, including a failed QVERIFY, so later tests get the
    // table back.
    const auto dropView = qScopeGuard(
        [] { QSqlQuery(LocalDatabase::database()).exec(QStringLiteral("DROP VIEW IF EXISTS historyFileLearnedColumns")); });
    const QString path = HistoryFileFixture::downloadPath(serialA, 1700000000);
    QVERIFY(HistoryDatabase::write(path, typicalContent()));

    HistoryFileModel record;
    sqlite3 *handle = HistoryFileCheck::handleOf(LocalDatabase::database());
    QVERIFY(handle);
    int commits = 0;
    // The commit hook counts each commit on the local database's SQLite handle. Returning 0 lets
    // the commit proceed; a non-zero return would turn it into a rollback.
    sqlite3_commit_hook(
        handle,
        [](void *count) {
            ++*static_cast<int *>(count);
            return 0;
        },
        &commits);
    const HistoryFileModel::Registration registration = record.registerHistoryFile(serialA, path);
    // The hook is removed before any assertion. A failed check returns early, and commits is a
    // local variable the hook must not keep pointing to.
    sqlite3_commit_hook(handle, nullptr, nullptr);

    QCOMPARE(int(registration), int(HistoryFileModel::Registration::Added));
    QCOMPARE(commits, 1);
    QCOMPARE(historyRowsOf(serialA).size(), 1);
    // Autocommit mode being on means no transaction was left open.
    QVERIFY(sqlite3_get_autocommit(handle) != 0);
    QCOMPARE(LongColumns::stored(LocalDatabase::database(), path).known, columnsKept);
}

// Four sets are registered with rising seconds; one of them belongs to serialB and must not be
// listed. The unnamed middle set checks that a missing titrator name comes back as an empty
// string.
void HistoryFilesTest::setsListedNewestFirst()
{
    HistoryDatabase::Contents unnamed = typicalContent();
    unnamed.instrumentName = QString();
    const QString oldest = registeredFixture(serialA, 1700000000);
    const QString middle = registeredFixture(serialA, 1700000100, unnamed);
    QVERIFY(!registeredFixture(serialB, 1700000150).isEmpty());
    const QString newest = registeredFixture(serialA, 1700000200);
    QVERIFY(!oldest.isEmpty() && !middle.isEmpty() && !newest.isEmpty());

    LogInfo info;
    QSignalSpy changed(&info, &LogInfo::valueChanged);
    // One valueChanged per call, also when the serial has no sets, as the second call checks.
    info.getTitratorDBFiles(serialA);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(info.dbCount(), 3);
    QCOMPARE(info.sets().size(), 3);
    QCOMPARE(info.sets().at(0)->lanthorDBName(), newest);
    QCOMPARE(info.sets().at(1)->lanthorDBName(), middle);
    QCOMPARE(info.sets().at(2)->lanthorDBName(), oldest);
    QCOMPARE(info.sets().at(1)->titratorName(), QString());
    QCOMPARE(info.sets().at(0)->titratorName(), QStringLiteral("Lab bench"));
    QCOMPARE(info.sets().at(0)->titrationCount(), 3);
    QCOMPARE(info.sets().at(0)->methodCount(), 4);
    QVERIFY(info.sets().at(0)->importedDateTime1().isValid());

    info.getTitratorDBFiles(QStringLiteral("K450-none"));
    QCOMPARE(changed.count(), 2);
    QCOMPARE(info.dbCount(), 0);
    QVERIFY(info.sets().isEmpty());
}

// With an array length of 2, deleteFile is emitted only for index 1, the last of the two
// deletions. The files and rows of both go, while the third set stays.
void HistoryFilesTest::deletingSetsSignalsAfterLast()
{
    const QString first = registeredFixture(serialA, 1700000000);
    const QString second = registeredFixture(serialA, 1700000100);
    const QString kept = registeredFixture(serialA, 1700000200);
    QVERIFY(!first.isEmpty() && !second.isEmpty() && !kept.isEmpty());

    LogInfo info;
    QSignalSpy deleted(&info, &LogInfo::deleteFile);
    // The index passed to each call is compared with this length; only the last index signals.
    info.setDBArrayLength(2);
    QVERIFY(info.deleteHistoryFiles(first, serialA, 0));
    QCOMPARE(deleted.count(), 0);
    QVERIFY(info.deleteHistoryFiles(second, serialA, 1));
    QCOMPARE(deleted.count(), 1);

    QVERIFY(!QFile::exists(first));
    QVERIFY(!QFile::exists(second));
    QVERIFY(QFile::exists(kept));
    const QList<QSqlRecord> rows = historyRowsOf(serialA);
    QCOMPARE(rows.size(), 1);
    QCOMPARE(rows.first().value(QStringLiteral("historyFileName")).toString(), kept);

    // The unchanged database downloaded again is new data once more.
    QCOMPARE(registeredFixture(serialA, 1700000000), first);
}

// A file that cannot be removed keeps its row, the call returns false, and deleteFile is still
// emitted because index 0 is the last of length 1.
void HistoryFilesTest::undeletableFileKeepsItsRow()
{
    const QString path = registeredFixture(serialA, 1700000000);
    QVERIFY(!path.isEmpty());
    // A non-empty folder in the file's place cannot be removed as a file.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));

    LogInfo info;
    QSignalSpy deleted(&info, &LogInfo::deleteFile);
    info.setDBArrayLength(1);
    // The expected warning is declared first, so QtTest neither fails nor prints on it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Cannot delete the history file")));
    QVERIFY(!info.deleteHistoryFiles(path, serialA, 0));
    QCOMPARE(deleted.count(), 1);
    QCOMPARE(historyRowsOf(serialA).size(), 1);
    QVERIFY(QFileInfo::exists(path));
}

// A delete removes a file only when a row names it under the given serial and it is in the
// titrator's folder. A row naming a file elsewhere, or a file already gone, loses its row and the
// call returns true.
void HistoryFilesTest::deletionRemovesOnlyRegisteredFilesInFolder_data()
{
    QTest::addColumn<QString>("case_");
    QTest::addColumn<bool>("fileStays");
    QTest::addColumn<int>("rowsLeft");
    QTest::addColumn<bool>("result");

    QTest::newRow("path without a row") << QStringLiteral("unregistered") << true << 1 << false;
    QTest::newRow("other titrator's serial") << QStringLiteral("wrong serial") << true << 1 << false;
    QTest::newRow("row naming a file outside the folder") << QStringLiteral("outside") << true << 0 << true;
    QTest::newRow("row whose file is already gone") << QStringLiteral("missing") << false << 0 << true;
}

void HistoryFilesTest::deletionRemovesOnlyRegisteredFilesInFolder()
{
    QFETCH(QString, case_);
    QFETCH(bool, fileStays);
    QFETCH(int, rowsLeft);
    QFETCH(bool, result);

    const QString registered = registeredFixture(serialA, 1700000000);
    QVERIFY(!registered.isEmpty());
    QString target = registered;
    QString serial = serialA;

    if (case_ == QLatin1String("unregistered")) {
        // A file in serialA's folder that has no row.
        target = HistoryFileFixture::downloadPath(serialA, 1700000999);
        QVERIFY(HistoryFileFixture::writeBytes(target, "not registered"));
    } else if (case_ == QLatin1String("wrong serial")) {
        serial = serialB;
    } else if (case_ == QLatin1String("outside")) {
        // A row that names a file of somebody else's.
        target = QFileInfo(LocalDatabase::path()).absolutePath() + QStringLiteral("/foreign.txt");
        QVERIFY(HistoryFileFixture::writeBytes(target, "keep me"));
        QSqlQuery query(LocalDatabase::database());
        // Deleting all rows leaves only the row for the foreign file, so rowsLeft 0 shows it was
        // removed.
        QVERIFY(query.exec(QStringLiteral("DELETE FROM historyFileTable")));
        query.prepare(QStringLiteral("INSERT INTO historyFileTable(serialNo, historyFileName) VALUES(:s, :h)"));
        query.bindValue(QStringLiteral(":s"), serialA);
        query.bindValue(QStringLiteral(":h"), target);
        QVERIFY(query.exec());
    } else if (case_ == QLatin1String("missing")) {
        QVERIFY(QFile::remove(registered));
    }

    LogInfo info;
    // Index 0 of length 5 is not the last index, so no deleteFile signal is expected here.
    info.setDBArrayLength(5);
    QCOMPARE(info.deleteHistoryFiles(target, serial, 0), result);
    QCOMPARE(QFile::exists(target), fileStays);
    QCOMPARE(historyRows(), rowsLeft);
    if (case_ != QLatin1String("missing") && case_ != QLatin1String("outside"))
        QVERIFY(QFile::exists(registered));
    // Removed on every case; only the "outside" case created it.
    QFile::remove(QFileInfo(LocalDatabase::path()).absolutePath() + QStringLiteral("/foreign.txt"));
}

// A set open on the default connection is closed before its file is removed.
void HistoryFilesTest::deletingTheOpenSetClosesItFirst()
{
    const QString path = registeredFixture(serialA, 1700000000);
    QVERIFY(!path.isEmpty());
    {
        // The default connection is opened on the history file; the block drops this handle, but
        // the connection stays registered and open.
        QSqlDatabase shown = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        shown.setDatabaseName(path);
        QVERIFY(shown.open());
    }

    LogInfo info;
    info.setDBArrayLength(1);
    QVERIFY(info.deleteHistoryFiles(path, serialA, 0));
    // Passing false fetches the connection without opening it, so the check sees its real state.
    QVERIFY(!QSqlDatabase::database(QSqlDatabase::defaultConnection, false).isOpen());
    QVERIFY(!QFile::exists(path));
    QCOMPARE(historyRows(), 0);
    // The default connection was left closed on the deleted file; the test ends by requiring
    // pointDefaultAtLocal to succeed.
    QVERIFY(LocalDatabase::pointDefaultAtLocal());
}

// The import time set by setLogsDataSetupValues is read from the clock given to LogInfo.
void HistoryFilesTest::importTimeComesFromTheClock()
{
    LogInfo info;
    info.setClock(&m_clock);
    info.setLogsDataSetupValues();
    QCOMPARE(info.importedDateTime1(), m_clock.now());
}

// Runs the tests under a QCoreApplication, with no GUI. The moc output is included because the
// QObject class is defined in this .cpp file.
QTEST_GUILESS_MAIN(HistoryFilesTest)
#include "tst_historyfiles.moc"
