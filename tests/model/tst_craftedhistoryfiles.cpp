// History files made to harm the program: a view, a view over an endless recursive query, a
// generated column of 100 MB a row, a trigger or a virtual table in place of a table that the
// import, the loaders or the export read, stored texts that hide what the engine makes of
// them, schemas of tens of megabytes, indexes of expressions, a column in the middle of a
// table read by position, column defaults of 100 KB and more that rows read without holding
// them. Each is refused at the import and, when an older registered set's
// file has become one, at its opening, with nothing read from it and the memory of the
// process not grown; indexes lacking entries are found at the import. The shapes a
// titrator's file can have are still accepted, with nothing written beside the file when it
// is read, and a value past the size bound in a plain table is said, not loaded. A set whose
// pages lost rows since its import is said at its opening, and its exports say it, those
// asked for before its check ended too. A set changed while it is open (a log put beside it,
// its file cut or deleted, or rewritten in place by another program) is never read through what
// lies beside it, nothing read of it after the change is listed, shown or exported, and every
// export from it ends said as a failure; a change of its file's metadata alone (its mode, a second
// name, its read time) leaves it open, listed and exported as before; what was learned of its
// long columns is kept only of the file as it was opened and found whole; a serial of thousands
// of characters is cut to fit the report names.
#include "boundedcolumns.h"
#include "emittedafter.h"
#include "datamanager.h"
#include "filestamp.h"
#include "fakeremovablestorage.h"
#include "filebytes.h"
#include "craftedhistory.h"
#include "curvepointstext.h"
#include "exportrun.h"
#include "historydatabase.h"
#include "historyfilecheck.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "historyload.h"
#include "listitems.h"
#include "loadfigures.h"
#include "localdatabase.h"
#include "longcolumns.h"
#include "methodmodel.h"
#include "points.h"
#include "reportfiles.h"
#include "reportrecords.h"
#include "setcheck.h"
#include "reportcontroller.h"
#include "reportwriter.h"
#include "signalrecorder.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"
#include "titrationsetupmodel.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QProcess>
#include <QScopeGuard>
#include <QSemaphore>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <functional>

#include <fcntl.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString serial = QStringLiteral("K450-C1");
// The memory a refused file may cost the process at most.
constexpr qint64 memoryMarginKb = 50 * 1024;

using CraftedHistory::someLogs;
using CraftedHistory::writeShape;

using LoadFigures::peakGrowthKb;

// Whether the file's schema table names the table, read on a connection of its own.
bool hasTable(const QString &path, const QString &table)
{
    bool found = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("tables"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        found = db.open() && query.prepare(QStringLiteral("SELECT 1 FROM sqlite_master WHERE name = ?"));
        query.addBindValue(table);
        found = found && query.exec() && query.next();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tables"));
    return found;
}

// Whether no log, shared-memory or journal file of the engine lies beside the file.
bool nothingBeside(const QString &path)
{
    for (const char *suffix : {"-wal", "-shm", "-journal"}) {
        if (QFile::exists(path + QLatin1String(suffix))) {
            qWarning() << "beside the file:" << path + QLatin1String(suffix);
            return false;
        }
    }
    return true;
}

// Puts beside the file at `path` the write-ahead log (and its shared-memory file, with
// `withIndex`) of another program that changed a copy of it: the log holds the pages of the copy
// after every titration log was deleted and the method names changed. SQLite reads such a log as
// the file's own pages. An empty log where `empty` is set.
bool placeLogBeside(const QString &path, bool empty, bool withIndex)
{
    const QString copy = path + QStringLiteral(".changed");
    QFile::remove(copy);
    if (!QFile::copy(path, copy))
        return false;
    bool placed = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otherprogram"));
        db.setDatabaseName(copy);
        QSqlQuery query(db);
        placed = db.open() && query.exec(QStringLiteral("PRAGMA journal_mode=WAL")) && query.next()
            && query.value(0).toString() == QLatin1String("wal")
            && query.exec(QStringLiteral("PRAGMA wal_autocheckpoint=0"))
            && (empty
                || (query.exec(QStringLiteral("DELETE FROM titrationLogTable"))
                    && query.exec(QStringLiteral("UPDATE methodSetupTable SET methodName = 'from the log'"))));
        // The log as it stands while the other program still has the file open.
        if (placed && !empty)
            placed = QFileInfo(copy + QStringLiteral("-wal")).size() > 0
                && QFile::copy(copy + QStringLiteral("-wal"), path + QStringLiteral("-wal"));
        if (placed && empty) {
            QFile log(path + QStringLiteral("-wal"));
            placed = log.open(QIODevice::WriteOnly);
        }
        if (placed && withIndex && QFile::exists(copy + QStringLiteral("-shm"))) {
            placed = QFile::copy(copy + QStringLiteral("-shm"), path + QStringLiteral("-shm"));
        } else if (placed && withIndex) {
            QFile index(path + QStringLiteral("-shm"));
            placed = index.open(QIODevice::WriteOnly) && index.write(QByteArray(32768, '\0')) == 32768;
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("otherprogram"));
    for (const char *suffix : {"", "-wal", "-shm"})
        QFile::remove(copy + QLatin1String(suffix));
    return placed;
}

// Takes the last `cells` cells off the last leaf page of each table, as a disk fault or
// another program may after the import: the page still reads, without those rows.
bool removeCells(const QString &path, const QStringList &tables, int cells)
{
    QList<int> pages;
    int pageSize = 0;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("pages"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec(QStringLiteral("PRAGMA page_size")) && query.next())
            pageSize = query.value(0).toInt();
        for (const QString &table : tables) {
            query.prepare(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = ?"));
            query.addBindValue(table);
            if (query.exec() && query.next())
                pages << query.value(0).toInt();
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("pages"));
    QFile file(path);
    if (pageSize == 0 || pages.size() != tables.size() || !file.open(QIODevice::ReadWrite))
        return false;
    for (int page : qAsConst(pages)) {
        // From the table's root down its right-most children to its last leaf: the newest rows.
        QByteArray header(12, '\0');
        qint64 at = 0;
        for (int depth = 0; depth < 10; ++depth) {
            at = qint64(page - 1) * pageSize;
            if (!file.seek(at) || file.read(header.data(), 12) != 12)
                return false;
            if (uchar(header.at(0)) != 0x05)
                break;
            page = int(uchar(header.at(8))) << 24 | uchar(header.at(9)) << 16 | uchar(header.at(10)) << 8
                | uchar(header.at(11));
        }
        header.truncate(8);
        if (uchar(header.at(0)) != 0x0d)
            return false;
        const int count = uchar(header.at(3)) << 8 | uchar(header.at(4));
        if (count < cells)
            return false;
        header[3] = char((count - cells) >> 8);
        header[4] = char((count - cells) & 0xff);
        if (!file.seek(at) || file.write(header) != 8)
            return false;
    }
    return file.flush();
}

// The kinds of report export, as the export dialog asks for them.
QJsonObject reportRequest(const char *kind)
{
    return QJsonDocument::fromJson(QStringLiteral(R"({"exportOf":"%1","exportBy":"All","recordOffsetMin":0,
                                                     "recordOffsetMax":1000,"fileType":"CSV","format":"Long"})")
                                       .arg(QLatin1String(kind))
                                       .toUtf8())
        .object();
}

// The files below a folder, their paths relative to it.
QStringList filesBelow(const QString &folder)
{
    QStringList files;
    QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(folder).relativeFilePath(it.next());
    return files;
}

// What the exports from the open set said, as the export popup counts it: the report exports'
// records it could not read and files it could not write, the method reports' unread records,
// and whether a log CSV export ended as failed.
struct ExportsSaid
{
    int reports = 0;
    int reportsUnread = 0;
    int reportsNotWritten = 0;
    QStringList reportFiles;
    int methods = 0;
    int methodsUnread = 0;
    QStringList methodFiles;
    bool csvFailed = false;
};

// Every export a user can ask for from the open set: the titration and standardisation reports
// as CSV, a method export of every listed method (exported at a fixed time, so that two runs write
// alike), and the method logs' CSV export onto the volume `storage` gives.
ExportsSaid exportEverything(DataManager &dm, FakeRemovableStorage &storage)
{
    ExportsSaid said;
    QDir(ReportFiles::baseFolder()).removeRecursively();
    ReportController &controller = *dm.reportController();
    QObject listening;
    int *unread = &said.reportsUnread;
    QObject::connect(&controller, &ReportController::completeSingleReportGenerate, &listening,
                     [&said] { ++said.reports; });
    QObject::connect(&controller, &ReportController::reportRecordsUnread, &listening,
                     [&unread](int count) { *unread += count; });
    QObject::connect(&controller, &ReportController::reportWriteFailed, &listening,
                     [&said] { ++said.reportsNotWritten; });
    controller.setIsCSV(true);
    for (const char *kind : {"Titration Log", "Titrant Log"}) {
        if (!runExport(controller, reportRequest(kind)))
            qWarning() << "the export of" << kind << "did not end";
    }
    said.reportFiles = filesBelow(ReportFiles::baseFolder());

    // A method export, as the export dialog hands its methods over.
    unread = &said.methodsUnread;
    float progress = 0.4f;
    for (const MethodModel *method : items(dm.methodLogList())) {
        controller.setMinProgrss(progress);
        controller.methodTextReport(method->id(), QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                    QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                    method->mupdatedAt(), method->methodName(),
                                    QDateTime(QDate(2024, 3, 4), QTime(5, 6, 7)), QStringLiteral("K450"));
        progress = progress < 1.0f ? 1.0f : progress + 1.0f;
        ++said.methods;
    }
    if (!emittedAfter(&controller, &ReportController::methodReportsEnded, [&] { controller.endMethodReports(); }))
        qWarning() << "the method export did not end";
    said.methodFiles = filesBelow(ReportFiles::baseFolder() + QStringLiteral("/MethodReport"));

    dm.setRemovableStorage(&storage);
    QSignalSpy failed(&dm, &DataManager::errorPopup);
    if (!emittedAfter(&dm, &DataManager::logExportEnded, [&] { dm.exportDataLogs(4, 0, false, {}, {}); }))
        qWarning() << "the CSV export did not end";
    said.csvFailed = !failed.isEmpty() && !dm.timerValue();
    dm.setRemovableStorage(nullptr);
    return said;
}

// Keeps, for every titration report an export writes, the titration's id and the report text it
// was given.
class ReportsGiven : public ReportWriter
{
public:
    explicit ReportsGiven(QList<QPair<int, QString>> *given)
        : m_given(given)
    {
    }
    Result PDFReportGeneration(const QString &reportString, int titrationId, const QList<QByteArray> &,
                               const QDateTime &, const QString &, int, int, int, const QString &, bool) override
    {
        m_given->append({titrationId, reportString});
        return Result(Outcome::Written, QStringLiteral("/reports/%1.pdf").arg(titrationId));
    }
    Result CSVReportGeneration(const QString &, int, const QList<QByteArray> &, const QDateTime &, const QString &, bool,
                               const QString &, int, const QString &) override
    {
        return Result(Outcome::Written);
    }
    Result rawCycleDataFileGeneration(int, const QString &, const QString &, const QDateTime &, int, const QString &,
                                      int) override
    {
        return Result(Outcome::Written);
    }
    Result calMeasurePDFGeneration(const QString &, const QString &, const QDateTime &, int, const QString &,
                                   bool) override
    {
        return Result(Outcome::Written);
    }
    Result calMeasureCSVGeneration(const QString &, const QString &, const QDateTime &, int, bool,
                                   const QString &) override
    {
        return Result(Outcome::Written);
    }

private:
    QList<QPair<int, QString>> *m_given;
};

void verifyMemory(qint64 growthKb)
{
    if (growthKb < 0)
        qWarning("The peak memory of the process cannot be measured here.");
    else
        QVERIFY2(growthKb < memoryMarginKb, qPrintable(QStringLiteral("grew by %1 KiB").arg(growthKb)));
}

// The stick of a log CSV export whose set another program changes in place while the export
// reads it: the export asks for the stick's folder once it has read its first row, before the
// others, on its own thread.
class StickOfAChange : public FakeRemovableStorage
{
public:
    StickOfAChange(const QString &root, const QString &set, const QString &change)
        : FakeRemovableStorage(root)
        , m_set(set)
        , m_change(change)
    {
    }
    QString root() const override
    {
        if (!m_changed)
            m_changed = CraftedHistory::changeInPlace(m_set, m_change);
        return FakeRemovableStorage::root();
    }
    bool changed() const { return m_changed; }

private:
    const QString m_set;
    const QString m_change;
    mutable std::atomic_bool m_changed {false};
};

} // namespace

class CraftedHistoryFilesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void craftedFilesRefusedAtImport_data();
    void craftedFilesRefusedAtImport();
    void craftedFilesRefusedAtOpening_data();
    void craftedFilesRefusedAtOpening();
    void titratorShapesAccepted_data();
    void titratorShapesAccepted();
    void statisticsOfAnEarlierImportGoAtOpening();
    void damageSinceImportIsSaid_data();
    void damageSinceImportIsSaid();
    void exportsFromADamagedSetWaitForItsCheck();
    void setChangedWhileOpenIsSaid_data();
    void setChangedWhileOpenIsSaid();
    void setChangedWhileACsvExportReadsItFails_data();
    void setChangedWhileACsvExportReadsItFails();
    void setChangedWhileItsListsLoadIsSaid_data();
    void setChangedWhileItsListsLoadIsSaid();
    void setChangedBeforeACycleIsReadIsSaid_data();
    void setChangedBeforeACycleIsReadIsSaid();
    void metadataChangedWhileOpenIsNotSaid_data();
    void metadataChangedWhileOpenIsNotSaid();
    void metadataChangedWhileItsListsLoadIsNotSaid_data();
    void metadataChangedWhileItsListsLoadIsNotSaid();
    void learningKeptOnlyOfTheFileFoundWhole_data();
    void learningKeptOnlyOfTheFileFoundWhole();
    void valuePastTheBoundIsSaid();
    void namesWithinTheBoundListedWhole_data();
    void namesWithinTheBoundListedWhole();
    void guardedConnectionRunsNoCodeOfTheFile();
    void filesBesideASetAtImport_data();
    void filesBesideASetAtImport();
    void filesBesideASetAtOpening_data();
    void filesBesideASetAtOpening();
    void columnNamedWithTheKelvinSignStandsInForNone();
    void storedReportsReadByTheirOwnRowIds();
    void changedInPlaceSinceImport_data();
    void changedInPlaceSinceImport();

private:
    static int historyRows();
    static void craftedShapes();
    static void metadataChanges();
};

void CraftedHistoryFilesTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

void CraftedHistoryFilesTest::init()
{
    QSqlQuery query(LocalDatabase::database());
    QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS historyFileTable")));
    QDir(HistoryFolder::root()).removeRecursively();
    { HistoryFileModel creatingTheTable; }
}

int CraftedHistoryFilesTest::historyRows()
{
    QSqlQuery query(LocalDatabase::database());
    if (!query.exec(QStringLiteral("SELECT count(*) FROM historyFileTable")) || !query.next())
        return -1;
    return query.value(0).toInt();
}

void CraftedHistoryFilesTest::craftedShapes()
{
    QTest::addColumn<QString>("shape");
    for (const QString &shape : CraftedHistory::refusedShapes())
        QTest::newRow(qPrintable(shape)) << shape;
}

void CraftedHistoryFilesTest::craftedFilesRefusedAtImport_data()
{
    craftedShapes();
    for (const QString &shape : CraftedHistory::damagedShapes())
        QTest::newRow(qPrintable(shape)) << shape;
}

void CraftedHistoryFilesTest::craftedFilesRefusedAtImport()
{
    QFETCH(QString, shape);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000000);
    QVERIFY(writeShape(path, shape));

    HistoryFileModel::Registration registration = HistoryFileModel::Registration::Added;
    const qint64 growth = peakGrowthKb([&] {
        HistoryFileModel record;
        registration = record.registerHistoryFile(serial, path);
    });
    QCOMPARE(int(registration), int(CraftedHistory::isOtherVersion(shape) ? HistoryFileModel::Registration::Incompatible
                                                                          : HistoryFileModel::Registration::Refused));
    QCOMPARE(historyRows(), 0);
    QVERIFY(!QFile::exists(path));
    verifyMemory(growth);
}

void CraftedHistoryFilesTest::craftedFilesRefusedAtOpening_data()
{
    craftedShapes();
}

void CraftedHistoryFilesTest::craftedFilesRefusedAtOpening()
{
    QFETCH(QString, shape);
    // A set registered when its file was a titrator's, whose file has changed since.
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000001);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    QVERIFY(HistoryFileModel().addHistoryFile(serial, path));
    QVERIFY(writeShape(path, shape));
    const QString previous = HistoryFileFixture::downloadPath(serial, 1700000002);
    QVERIFY(HistoryDatabase::write(previous, someLogs()));

    DataManager dm;
    QVERIFY(loadHistoryFile(dm, previous));
    QCOMPARE(items(dm.titrationLogList()).size(), 3);

    SignalRecorder recorder(&dm);
    bool opened = true;
    const qint64 growth = peakGrowthKb([&] {
        opened = dm.getConnectionFromDb(path, 0, serial, 3, 2, 2, 2, 2);
        QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);
    });
    QVERIFY(!opened);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
    QVERIFY(items(dm.titrationLogList()).isEmpty());
    QVERIFY(items(dm.mkaLogList()).isEmpty());
    QVERIFY(items(dm.standLogList()).isEmpty());
    QVERIFY(items(dm.calibrationLogList()).isEmpty());
    QVERIFY(items(dm.measurementLogList()).isEmpty());
    QVERIFY(items(dm.methodLogList()).isEmpty());
    // Nothing that reopens the default connection later reaches the file.
    QVERIFY(HistoryFileCheck::fileOf(QSqlDatabase::database()) != path);
    verifyMemory(growth);
    // The set stays registered: its deletion removes the file.
    QCOMPARE(historyRows(), 1);
}

void CraftedHistoryFilesTest::titratorShapesAccepted_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("methods");
    QTest::newRow("as the titrator writes it") << QStringLiteral("as the titrator writes it") << 2;
    QTest::newRow("indexes") << QStringLiteral("indexes on columns") << 2;
    QTest::newRow("CHECK constraints") << QStringLiteral("CHECK constraints that a read never evaluates") << 2;
    QTest::newRow("without rowid, capitals") << QStringLiteral("table without rowid and table names in capitals") << 2;
    QTest::newRow("older file") << QStringLiteral("older file without methods and settings") << 0;
    QTest::newRow("statistics") << QStringLiteral("statistics claiming one row per table") << 2;
    QTest::newRow("write-ahead log") << QStringLiteral("write-ahead log header") << 2;
    QTest::newRow("default of a record's length") << QStringLiteral("DEFAULT of a record's length on an added column") << 2;
}

void CraftedHistoryFilesTest::titratorShapesAccepted()
{
    QFETCH(QString, shape);
    QFETCH(int, methods);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000003);
    QVERIFY(writeShape(path, shape));

    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));
    QCOMPARE(record.titrationCount(), 4);
    QCOMPARE(record.methodCount(), methods);

    // What would steer or go beside the reads is gone from the program's copy.
    QVERIFY(!hasTable(path, QStringLiteral("sqlite_stat1")));
    QVERIFY(nothingBeside(path));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QVERIFY(nothingBeside(path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    QCOMPARE(items(dm.titrationLogList()).size(), 3);
    QCOMPARE(items(dm.mkaLogList()).size(), 1);
    QCOMPARE(items(dm.standLogList()).size(), 2);
    QCOMPARE(items(dm.calibrationLogList()).size(), 2);
    QCOMPARE(items(dm.measurementLogList()).size(), 2);
    QCOMPARE(items(dm.methodLogList()).size(), methods);
}

// A set imported before the import removed the planner's statistics still opens, at the pace
// of a set without them: they are removed from its file once, and nothing stays beside it. An
// opening of a set without them opens its file for reading only (the system tells of a file
// opened for writing when it is closed, written or not).
void CraftedHistoryFilesTest::statisticsOfAnEarlierImportGoAtOpening()
{
    const QString shape = QStringLiteral("statistics claiming one row per table");
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000006);
    QVERIFY(writeShape(path, shape));
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));
    // The file as an earlier import left it.
    QVERIFY(writeShape(path, shape));
    QVERIFY(hasTable(path, QStringLiteral("sqlite_stat1")));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    QCOMPARE(items(dm.titrationLogList()).size(), 3);
    QCOMPARE(items(dm.methodLogList()).size(), 2);
    QVERIFY(!hasTable(path, QStringLiteral("sqlite_stat1")));
    QVERIFY(nothingBeside(path));

    const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    QVERIFY(watch >= 0);
    const auto closeWatch = qScopeGuard([watch] { ::close(watch); });
    QVERIFY(::inotify_add_watch(watch, QFile::encodeName(path).constData(), IN_CLOSE_WRITE | IN_CLOSE_NOWRITE) >= 0);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    QCOMPARE(items(dm.titrationLogList()).size(), 3);
    int closedAfterReading = 0;
    int closedAfterWriting = 0;
    alignas(struct inotify_event) char events[4096];
    for (qint64 bytes; (bytes = ::read(watch, events, sizeof events)) > 0;) {
        for (qint64 at = 0; at < bytes;) {
            const auto *event = reinterpret_cast<const struct inotify_event *>(events + at);
            closedAfterReading += (event->mask & IN_CLOSE_NOWRITE) ? 1 : 0;
            closedAfterWriting += (event->mask & IN_CLOSE_WRITE) ? 1 : 0;
            at += qint64(sizeof(struct inotify_event)) + event->len;
        }
    }
    QVERIFY(closedAfterReading > 0);
    QCOMPARE(closedAfterWriting, 0);
}

void CraftedHistoryFilesTest::damageSinceImportIsSaid_data()
{
    QTest::addColumn<QStringList>("tables");
    QTest::addColumn<bool>("titrationsLost");
    QTest::newRow("the newest titration") << QStringList {QStringLiteral("titrationLogTable")} << true;
    QTest::newRow("the newest report") << QStringList {QStringLiteral("reportSetupTable")} << false;
    QTest::newRow("log tables and reports")
        << QStringList {QStringLiteral("titrationLogTable"), QStringLiteral("standardisationLogTable"),
                        QStringLiteral("methodSetupTable"), QStringLiteral("reportSetupTable")}
        << true;
}

// A registered set whose log tables' leaf pages lost cells since its import reads without
// those rows: the opening says it before any kind is said loaded, and no export from it says
// that it wrote everything.
void CraftedHistoryFilesTest::damageSinceImportIsSaid()
{
    QFETCH(QStringList, tables);
    QFETCH(bool, titrationsLost);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000007);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    QVERIFY(HistoryFileModel().addHistoryFile(serial, path));
    QVERIFY(removeCells(path, tables, 1));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
    QVERIFY(recorder.names().indexOf(QStringLiteral("historyFileNotUsable"))
            < recorder.names().indexOf(QStringLiteral("finished")));
    // The set was registered with 4 titrations, MKA ones included.
    QCOMPARE(items(dm.titrationLogList()).size() + items(dm.mkaLogList()).size() < 4, titrationsLost);
    QVERIFY(nothingBeside(path));

    ReportController &controller = *dm.reportController();
    int unread = 0;
    connect(&controller, &ReportController::reportRecordsUnread, this, [&unread](int count) { unread += count; });
    controller.setIsCSV(true);
    for (const char *kind : {"Titration Log", "Titrant Log"}) {
        unread = 0;
        const QJsonObject request =
            QJsonDocument::fromJson(QStringLiteral(R"({"exportOf":"%1","exportBy":"All","recordOffsetMin":0,
                                                      "recordOffsetMax":1000,"fileType":"CSV","format":"Long"})")
                                        .arg(QLatin1String(kind))
                                        .toUtf8())
                .object();
        QVERIFY(runExport(controller, request));
        QVERIFY2(unread > 0, kind);
    }
    // A method export, as the export dialog hands its methods over.
    unread = 0;
    controller.setMinProgrss(0.4f);
    const QList<MethodModel *> methods = items(dm.methodLogList());
    QVERIFY(!methods.isEmpty());
    controller.methodTextReport(methods.first()->id(), QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                methods.first()->mupdatedAt(), methods.first()->methodName(),
                                QDateTime::currentDateTime(), QStringLiteral("K450"));
    QVERIFY(emittedAfter(&controller, &ReportController::methodReportsEnded, [&] { controller.endMethodReports(); }));
    QCOMPARE(unread, 1);
}

// A method report or a log CSV export asked for while the check of a damaged set still runs
// waits for it, and says what it found as the report exports do.
void CraftedHistoryFilesTest::exportsFromADamagedSetWaitForItsCheck()
{
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000010);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    QVERIFY(HistoryFileModel().addHistoryFile(serial, path));
    QVERIFY(removeCells(path, {QStringLiteral("titrationLogTable")}, 1));
    QTemporaryDir volume;
    FakeRemovableStorage storage(volume.path());

    // The check is held until the exports have been asked for.
    QSemaphore checkMayRun;
    SetCheck::setThreadStartHook([&checkMayRun] { checkMayRun.acquire(); });
    const auto unhook = qScopeGuard([] { SetCheck::setThreadStartHook(nullptr); });
    DataManager dm;
    const auto release = qScopeGuard([&checkMayRun] { checkMayRun.release(); });
    dm.setRemovableStorage(&storage);
    QVERIFY(dm.getConnectionFromDb(path, 1, serial, 3, 2, 2, 2, 2));
    QTRY_COMPARE_WITH_TIMEOUT(items(dm.methodLogList()).size(), 2, historyLoadTimeoutMs);

    ReportController &controller = *dm.reportController();
    int unread = 0;
    connect(&controller, &ReportController::reportRecordsUnread, this, [&unread](int count) { unread += count; });
    QSignalSpy methodsEnded(&controller, &ReportController::methodReportsEnded);
    QSignalSpy csvEnded(&dm, &DataManager::logExportEnded);
    QSignalSpy csvFailed(&dm, &DataManager::errorPopup);
    const MethodModel *method = items(dm.methodLogList()).first();
    controller.setIsCSV(true);
    controller.setMinProgrss(0.4f);
    controller.methodTextReport(method->id(), QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"), method->mupdatedAt(),
                                method->methodName(), QDateTime::currentDateTime(), QStringLiteral("K450"));
    controller.endMethodReports();
    dm.exportDataLogs(4, 0, false, {}, {});
    checkMayRun.release();

    QVERIFY(methodsEnded.wait(outcomeWaitMs) || !methodsEnded.isEmpty());
    QVERIFY(csvEnded.wait(outcomeWaitMs) || !csvEnded.isEmpty());
    QCOMPARE(unread, 1);
    QCOMPARE(csvFailed.count(), 1);
    QCOMPARE(dm.timerValue(), false);
}

void CraftedHistoryFilesTest::setChangedWhileOpenIsSaid_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("exportsFail");
    QTest::newRow("write-ahead log put beside") << QStringLiteral("log") << true;
    QTest::newRow("file cut to 0 bytes") << QStringLiteral("cut") << true;
    QTest::newRow("file deleted") << QStringLiteral("deleted") << true;
    QTest::newRow("rows updated in place") << QStringLiteral("update") << true;
    // What the system cannot tell without reading the bytes: read as unchanged.
    QTest::newRow("rewritten to the same size, its time put back: unseen") << QStringLiteral("same size") << false;
    QTest::newRow("rows deleted in place") << QStringLiteral("delete") << true;
    QTest::newRow("vacuumed in place") << QStringLiteral("vacuum") << true;
    QTest::newRow("serial of 2,400 characters") << QStringLiteral("serial") << false;
}

// A registered set changed while it is open. A write-ahead log put beside it (another program
// that wrote a copy of it: every titration gone, the methods renamed) is never read, nor is a
// shared-memory file made for it: the open set still reads its own pages. The file cut to 0
// bytes or deleted can no longer be read as it was opened, nor can the file another program
// rewrote in place (an UPDATE, a DELETE, a VACUUM: the same file, its pages another's, even at
// its own size), whose own pages would read as a set of their own to a connection opened after
// the change. Every export from such a set ends said as a failure (records that could not be
// read, a failed CSV export, the set said not usable), never as complete, and costs no more
// memory than a refused file. A rewrite to the same size whose time of modification is put back
// to the nanosecond is the one change the system does not tell without a read of the whole file:
// it is read as the file opened, and its exports complete. A serial of 2,400 characters in the
// set's system record, which made every report's name too long for the file system, is cut to
// fit: every report is written, its name within 255 bytes.
void CraftedHistoryFilesTest::setChangedWhileOpenIsSaid()
{
    QFETCH(QString, change);
    QFETCH(bool, exportsFail);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000011);
    const QString longSerial = QStringLiteral("K450-") + QString(2395, QLatin1Char('X'));
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    {
        // Reports as the titrator stores them, each written whole from an unchanged set.
        HistoryDatabase db(path);
        QVERIFY(ReportRecords::clearReports(db));
        QVERIFY(ReportRecords::add(db, ReportRecords::Kind::Titration, 1) > 0);
        QVERIFY(ReportRecords::add(db, ReportRecords::Kind::Titration, 2) > 0);
        QVERIFY(ReportRecords::add(db, ReportRecords::Kind::Standardisation, 1) > 0);
        QVERIFY(ReportRecords::addSystemInfo(db, change == QLatin1String("serial") ? longSerial : serial,
                                             QStringLiteral("2024-01-01 10:00:00")));
    }
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    QCOMPARE(items(dm.methodLogList()).size(), 2);

    QByteArray set;
    QByteArray log;
    if (change == QLatin1String("log")) {
        QVERIFY(placeLogBeside(path, false, false));
        set = HistoryFileFixture::digestOf(path);
        log = HistoryFileFixture::digestOf(path + QStringLiteral("-wal"));
        // The open connection reads the file's own pages, not those of the log.
        QSqlQuery query;
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM titrationLogTable")) && query.next());
        QCOMPARE(query.value(0).toInt(), 4);
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM methodSetupTable WHERE methodName = 'from the log'"))
                && query.next());
        QCOMPARE(query.value(0).toInt(), 0);
    } else if (change == QLatin1String("cut")) {
        QVERIFY(QFile::resize(path, 0));
    } else if (change == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(path));
    } else if (change != QLatin1String("serial")) {
        QVERIFY(CraftedHistory::changeInPlace(path, change));
    }

    QTemporaryDir volume;
    FakeRemovableStorage storage(volume.path());
    ExportsSaid said;
    const qint64 growth = peakGrowthKb([&] { said = exportEverything(dm, storage); });
    verifyMemory(growth);
    QCOMPARE(said.methods, 2);
    // A method's PDF report, which reads the date of its titration from the set: not written from
    // a set whose file is no longer the one opened.
    {
        ReportController &controller = *dm.reportController();
        QSignalSpy notWritten(&controller, &ReportController::reportWriteFailed);
        controller.setRemovableStorage(&storage);
        controller.methodPdfGeneration(QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                       QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("Acid Test"),
                                       QString(), QStringLiteral("{}"), 1, QStringLiteral("Method"),
                                       QStringLiteral("method.pdf"));
        controller.setRemovableStorage(nullptr);
        const bool fileStands = change == QLatin1String("log") || !exportsFail;
        QCOMPARE(notWritten.count(), fileStands ? 0 : 1);
        QCOMPARE(QFile::exists(volume.path() + QStringLiteral("/ZelkaZothK450/MethodReport/method.pdf")), fileStands);
    }
    if (exportsFail) {
        QVERIFY(said.reportsUnread > 0);
        QCOMPARE(said.methodsUnread, said.methods);
        // No method report of values the set did not give.
        QCOMPARE(said.methodFiles, QStringList {});
        QVERIFY(said.csvFailed);
        QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
    } else {
        QCOMPARE(said.reportsUnread, 0);
        QCOMPARE(said.reportsNotWritten, 0);
        QCOMPARE(said.methodsUnread, 0);
        QVERIFY(!said.csvFailed);
        QCOMPARE(said.methodFiles.size(), 2);
        QVERIFY(!said.reportFiles.isEmpty());
        QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
        // The report names begin with as much of the set's serial as fits.
        const QString setSerial = change == QLatin1String("serial") ? longSerial : serial;
        for (const QString &file : said.reportFiles + said.methodFiles) {
            const QString name = QFileInfo(file).fileName();
            QVERIFY2(name.toUtf8().size() <= ReportFiles::nameLimit, qPrintable(name));
            QVERIFY2(said.methodFiles.contains(file) || name.startsWith(setSerial.left(150)), qPrintable(name));
        }
    }

    if (change == QLatin1String("log")) {
        // Neither the log nor the file was read into anything beside them, or changed.
        QVERIFY(!QFile::exists(path + QStringLiteral("-shm")));
        QCOMPARE(HistoryFileFixture::digestOf(path + QStringLiteral("-wal")), log);
        QCOMPARE(HistoryFileFixture::digestOf(path), set);
    }
}

void CraftedHistoryFilesTest::setChangedWhileACsvExportReadsItFails_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("said");
    QTest::newRow("rows updated in place") << QStringLiteral("update") << true;
    // What the system cannot tell without reading the bytes: read as unchanged.
    QTest::newRow("rewritten to the same size, its time put back: unseen") << QStringLiteral("same size") << false;
}

// A set that another program rewrites in place while a log CSV export reads it, after the
// export's connection was opened on the unchanged file: the export fails and writes nothing,
// and the set is said not usable. A rewrite to the same size whose time of modification is put
// back to the nanosecond reads as the file opened: the export completes.
void CraftedHistoryFilesTest::setChangedWhileACsvExportReadsItFails()
{
    QFETCH(QString, change);
    QFETCH(bool, said);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000016);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));
    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);

    QTemporaryDir volume;
    StickOfAChange stick(volume.path(), path, change);
    dm.setRemovableStorage(&stick);
    const auto unset = qScopeGuard([&dm] { dm.setRemovableStorage(nullptr); });
    QSignalSpy failed(&dm, &DataManager::errorPopup);
    QVERIFY(emittedAfter(&dm, &DataManager::logExportEnded, [&] { dm.exportDataLogs(4, 0, false, {}, {}); }));
    QVERIFY(stick.changed());
    QCOMPARE(failed.count(), said ? 1 : 0);
    QVERIFY(!dm.timerValue());
    QCOMPARE(filesBelow(volume.path()).isEmpty(), said);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), said ? 1 : 0);
}

namespace {

// The rows each kind lists, in the order of the six kinds.
QList<int> listed(DataManager &dm)
{
    return {items(dm.titrationLogList()).size(), items(dm.mkaLogList()).size(), items(dm.standLogList()).size(),
            items(dm.calibrationLogList()).size(), items(dm.measurementLogList()).size(),
            items(dm.methodLogList()).size()};
}

} // namespace

void CraftedHistoryFilesTest::setChangedWhileItsListsLoadIsSaid_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("rows updated in place") << QStringLiteral("update");
    QTest::newRow("rows deleted in place") << QStringLiteral("delete");
    QTest::newRow("vacuumed in place") << QStringLiteral("vacuum");
}

// A registered set that another program rewrites in place while its lists load: the kinds list
// no row after the change (the window's connection would read the new pages among the old
// ones), the rows listed before it stay, and the set is said not usable.
void CraftedHistoryFilesTest::setChangedWhileItsListsLoadIsSaid()
{
    QFETCH(QString, change);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000013);
    QVERIFY(HistoryDatabase::write(path, HistoryDatabase::yearOfWork(80)));
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));

    DataManager dm;
    SignalRecorder recorder(&dm);
    // The other program writes once three titrations are listed, between two ticks.
    QList<int> listedAtChange;
    bool changed = false;
    connect(&dm, &DataManager::titrationUpdated, this, [&] {
        if (!listedAtChange.isEmpty() || items(dm.titrationLogList()).size() < 3)
            return;
        listedAtChange = listed(dm);
        changed = CraftedHistory::changeInPlace(path, change);
    });
    QVERIFY(dm.getConnectionFromDb(path, 1, serial, 0, 0, 0, 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);
    QVERIFY(changed);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
    QCOMPARE(listed(dm), listedAtChange);
    for (const TitrationLogModel *log : items(dm.titrationLogList()) + items(dm.mkaLogList()))
        QVERIFY(log->methodModel()->methodName() != QLatin1String("Changed in place"));
}

void CraftedHistoryFilesTest::setChangedBeforeACycleIsReadIsSaid_data()
{
    QTest::addColumn<QString>("read");
    QTest::addColumn<QString>("change");
    QTest::newRow("curve, rows updated in place") << QStringLiteral("curve") << QStringLiteral("update");
    QTest::newRow("curve, vacuumed in place") << QStringLiteral("curve") << QStringLiteral("vacuum");
    QTest::newRow("image, rows updated in place") << QStringLiteral("image") << QStringLiteral("update");
    QTest::newRow("a run's cycles, rows updated in place") << QStringLiteral("cycles") << QStringLiteral("update");
    QTest::newRow("settings snapshot, rows updated in place") << QStringLiteral("settings") << QStringLiteral("update");
}

// A cycle of a set that another program rewrote in place since it was listed: its curve is not
// shown and its image not given (the window's connection would read the new pages), and the set
// is said not usable. So are a run's cycles read, and the settings snapshot, which keeps the values
// it had.
void CraftedHistoryFilesTest::setChangedBeforeACycleIsReadIsSaid()
{
    QFETCH(QString, read);
    QFETCH(QString, change);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000014);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    const QList<TitrationLogModel *> logs = items(dm.titrationLogList());
    QVERIFY(!logs.isEmpty());
    const QList<TitrationCycleModel *> cycles = items(logs.first()->titrationcycles());
    QVERIFY(!cycles.isEmpty());
    QVERIFY(!dm.cycleImageBytes(cycles.first()).isEmpty());

    QVERIFY(CraftedHistory::changeInPlace(path, change));
    if (read == QLatin1String("curve")) {
        dm.showCycleCurve(cycles.first());
        QTRY_VERIFY_WITH_TIMEOUT(!dm.curveReading(), outcomeWaitMs);
        // The table of a curve that could not be read: that of an empty text.
        QList<QPointF> shown;
        QQmlListProperty<Points> points = dm.points();
        for (int at = 0; at < points.count(&points); ++at)
            shown << QPointF(points.at(&points, at)->pointx(), points.at(&points, at)->pointy());
        QCOMPARE(shown, CurvePointsText::parse(QString()));
    } else if (read == QLatin1String("image")) {
        QVERIFY(dm.cycleImageBytes(cycles.first()).isEmpty());
    } else if (read == QLatin1String("cycles")) {
        dm.getTitrationCycleFromDb(logs.first()->titrationModel()->id());
    } else {
        dm.setupModel()->setInstrumentName(QStringLiteral("Kept"));
        dm.getSetupModelFilled();
        QCOMPARE(dm.setupModel()->instrumentName(), QStringLiteral("Kept"));
    }
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
}

namespace {

// Changes only the metadata of the file at `path`, as a backup tool or a user may while its set is
// open, its bytes and time of modification left as they are: "tar" archives it into the folder
// `scratch` with GNU tar putting its read time back, "mode" sets its mode to the one it has, "read
// time" sets its read time to now (touch -a), "link" adds a second name beside it and removes it.
// False where the change could not be made.
bool changeMetadata(const QString &path, const QString &change, const QString &scratch)
{
    const QByteArray name = QFile::encodeName(path);
    if (change == QLatin1String("tar")) {
        // Into a real archive: tar reads nothing of a file it writes to /dev/null.
        const QFileInfo file(path);
        QProcess tar;
        tar.start(QStringLiteral("tar"), {QStringLiteral("--atime-preserve=replace"), QStringLiteral("-cf"),
                                          scratch + QStringLiteral("/backup.tar"), QStringLiteral("-C"), file.path(),
                                          file.fileName()});
        return tar.waitForFinished(outcomeWaitMs) && tar.exitStatus() == QProcess::NormalExit && tar.exitCode() == 0
            && QFileInfo(scratch + QStringLiteral("/backup.tar")).size() > file.size();
    }
    if (change == QLatin1String("mode")) {
        struct stat status {};
        return ::lstat(name.constData(), &status) == 0 && ::chmod(name.constData(), status.st_mode & 07777) == 0;
    }
    if (change == QLatin1String("read time")) {
        struct timespec times[2] {};
        times[0].tv_nsec = UTIME_NOW;
        times[1].tv_nsec = UTIME_OMIT;
        return ::utimensat(AT_FDCWD, name.constData(), times, AT_SYMLINK_NOFOLLOW) == 0;
    }
    if (change == QLatin1String("link")) {
        const QByteArray second = name + ".second";
        return ::link(name.constData(), second.constData()) == 0 && ::unlink(second.constData()) == 0;
    }
    return false;
}

// The file's stamp and digest: a change of its metadata alone moves its status-change time and
// leaves the rest.
struct FileState
{
    FileStamp stamp;
    QByteArray digest;
    static FileState of(const QString &path) { return {FileStamp::of(path), HistoryFileFixture::digestOf(path)}; }
};

// The files the exports wrote below the report folder and the volume `volume`, by their paths
// below "reports/" and "volume/", as two runs that wrote them alike give them.
QMap<QString, QByteArray> exportedFiles(const QString &volume)
{
    QMap<QString, QByteArray> files;
    const QList<QPair<QString, QString>> folders {{QStringLiteral("reports/"), ReportFiles::baseFolder()},
                                                  {QStringLiteral("volume/"), volume}};
    for (const auto &folder : folders) {
        for (const QString &file : filesBelow(folder.second))
            files.insert(folder.first + file, comparableBytes(file, readAll(folder.second + QLatin1Char('/') + file)));
    }
    return files;
}

} // namespace

void CraftedHistoryFilesTest::metadataChanges()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("read time put back by tar") << QStringLiteral("tar");
    QTest::newRow("mode set to the one it has") << QStringLiteral("mode");
    QTest::newRow("read time set (touch -a)") << QStringLiteral("read time");
    QTest::newRow("a second name added and removed") << QStringLiteral("link");
}

void CraftedHistoryFilesTest::metadataChangedWhileOpenIsNotSaid_data()
{
    metadataChanges();
}

// A registered set whose file keeps its bytes while its metadata alone changes after its opening
// (a backup that puts the read time back, a mode set to the one it has, a read time set, a second
// name added and removed): the set is the one opened, nothing is said, and every export completes
// and writes what it writes from the untouched set (PDFs but for their time of making and ids).
void CraftedHistoryFilesTest::metadataChangedWhileOpenIsNotSaid()
{
    QFETCH(QString, change);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000017);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    {
        HistoryDatabase db(path);
        QVERIFY(ReportRecords::clearReports(db));
        QVERIFY(ReportRecords::add(db, ReportRecords::Kind::Titration, 1) > 0);
        QVERIFY(ReportRecords::add(db, ReportRecords::Kind::Standardisation, 1) > 0);
        QVERIFY(ReportRecords::addSystemInfo(db, serial, QStringLiteral("2024-01-01 10:00:00")));
    }
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));
    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);

    // Every export, a method's PDF report among them, onto a volume of its own.
    const auto exportAll = [&dm](const QString &volume) {
        FakeRemovableStorage storage(volume);
        ExportsSaid said = exportEverything(dm, storage);
        ReportController &controller = *dm.reportController();
        QSignalSpy notWritten(&controller, &ReportController::reportWriteFailed);
        controller.setRemovableStorage(&storage);
        controller.methodPdfGeneration(QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                       QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("Acid Test"),
                                       QString(), QStringLiteral("{}"), 1, QStringLiteral("Method"),
                                       QStringLiteral("method.pdf"));
        controller.setRemovableStorage(nullptr);
        said.reportsNotWritten += notWritten.count();
        return said;
    };
    QTemporaryDir untouchedVolume;
    const ExportsSaid untouchedSaid = exportAll(untouchedVolume.path());
    const QMap<QString, QByteArray> untouched = exportedFiles(untouchedVolume.path());
    QVERIFY(untouched.contains(QStringLiteral("volume/ZelkaZothK450/MethodReport/method.pdf")));

    QTemporaryDir scratch;
    const FileState before = FileState::of(path);
    QVERIFY(changeMetadata(path, change, scratch.path()));
    const FileState after = FileState::of(path);
    QVERIFY(after.stamp.changedNs != before.stamp.changedNs);
    QCOMPARE(after.stamp.modifiedNs, before.stamp.modifiedNs);
    QCOMPARE(after.stamp.inode, before.stamp.inode);
    QCOMPARE(after.digest, before.digest);

    QTemporaryDir volume;
    const ExportsSaid said = exportAll(volume.path());
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    QCOMPARE(said.reports, untouchedSaid.reports);
    QVERIFY(said.reports > 0);
    QCOMPARE(said.reportsUnread, 0);
    QCOMPARE(said.reportsNotWritten, 0);
    QCOMPARE(said.methods, 2);
    QCOMPARE(said.methodsUnread, 0);
    QVERIFY(!said.csvFailed);
    const QMap<QString, QByteArray> exported = exportedFiles(volume.path());
    QCOMPARE(exported.keys(), untouched.keys());
    for (auto it = untouched.cbegin(); it != untouched.cend(); ++it)
        QVERIFY2(exported.value(it.key()) == it.value(), qPrintable(it.key()));
}

void CraftedHistoryFilesTest::metadataChangedWhileItsListsLoadIsNotSaid_data()
{
    metadataChanges();
}

// A registered set whose file keeps its bytes while its metadata alone changes as its lists load:
// nothing is said and every kind lists every row, as an untouched opening of the set lists them.
void CraftedHistoryFilesTest::metadataChangedWhileItsListsLoadIsNotSaid()
{
    QFETCH(QString, change);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000018);
    QVERIFY(HistoryDatabase::write(path, HistoryDatabase::yearOfWork(80)));
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));
    QList<int> untouched;
    {
        DataManager dm;
        QVERIFY(loadHistoryFile(dm, path));
        untouched = listed(dm);
    }

    DataManager dm;
    SignalRecorder recorder(&dm);
    // The change comes once three titrations are listed, between two ticks.
    QTemporaryDir scratch;
    QList<int> listedAtChange;
    FileState before;
    FileState after;
    bool changed = false;
    connect(&dm, &DataManager::titrationUpdated, this, [&] {
        if (!listedAtChange.isEmpty() || items(dm.titrationLogList()).size() < 3)
            return;
        listedAtChange = listed(dm);
        before = FileState::of(path);
        changed = changeMetadata(path, change, scratch.path());
        after = FileState::of(path);
    });
    QVERIFY(dm.getConnectionFromDb(path, 1, serial, 0, 0, 0, 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);
    QVERIFY(changed);
    QVERIFY(listedAtChange.first() < untouched.first());
    QVERIFY(after.stamp.changedNs != before.stamp.changedNs);
    QCOMPARE(after.stamp.modifiedNs, before.stamp.modifiedNs);
    QCOMPARE(after.stamp.inode, before.stamp.inode);
    QCOMPARE(after.digest, before.digest);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    QCOMPARE(listed(dm), untouched);
}

void CraftedHistoryFilesTest::learningKeptOnlyOfTheFileFoundWhole_data()
{
    QTest::addColumn<QString>("when");
    QTest::addColumn<bool>("kept");
    QTest::newRow("opening: the check finds the set whole") << QStringLiteral("whole") << true;
    QTest::newRow("opening: the check finds damage after the learning ended") << QStringLiteral("damaged") << false;
    QTest::newRow("opening: the file written after the learning, before the check")
        << QStringLiteral("written") << false;
    QTest::newRow("import: the file written after the learning, before the check ended")
        << QStringLiteral("import") << false;
}

// What is learned of a set's long columns is kept with the file as it was before the learning
// read it, and only where the file is still so and found whole: at the Import, once its check and
// its own changes have ended; at an opening, once the opening's check has found the file whole.
// A file written meanwhile (by another program: here its first bytes written back as they were)
// or found damaged keeps nothing, however early the learning ended.
void CraftedHistoryFilesTest::learningKeptOnlyOfTheFileFoundWhole()
{
    QFETCH(QString, when);
    QFETCH(bool, kept);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000015);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    const auto unhook = qScopeGuard([] {
        LongColumns::setLearnedHook(nullptr);
        SetCheck::setThreadStartHook(nullptr);
    });
    if (when == QLatin1String("import")) {
        bool written = false;
        LongColumns::setLearnedHook([&] { written = CraftedHistory::changeInPlace(path, QStringLiteral("bytes")); });
        HistoryFileModel record;
        QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));
        QVERIFY(written);
        QVERIFY(!LongColumns::stored(LocalDatabase::database(), path).known);
        return;
    }
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));
    // The Import learned the plain set; forgotten, it is learned at its opening.
    QVERIFY(LongColumns::stored(LocalDatabase::database(), path).known);
    {
        QSqlQuery query(LocalDatabase::database());
        query.prepare(QStringLiteral("DELETE FROM historyFileLearnedColumns WHERE historyFileName = :name"));
        query.bindValue(QStringLiteral(":name"), path);
        QVERIFY(query.exec());
    }
    if (when == QLatin1String("damaged"))
        QVERIFY(removeCells(path, {QStringLiteral("titrationLogTable")}, 1));

    // The opening's check starts once the learning has ended.
    QSemaphore learned;
    bool written = when != QLatin1String("written");
    LongColumns::setLearnedHook([&] {
        if (!written)
            written = CraftedHistory::changeInPlace(path, QStringLiteral("bytes"));
        learned.release();
    });
    SetCheck::setThreadStartHook([&learned] { learned.acquire(); });
    DataManager dm;
    const auto release = qScopeGuard([&learned] { learned.release(); });
    SignalRecorder recorder(&dm);
    QVERIFY(dm.getConnectionFromDb(path, 1, serial, 0, 0, 0, 0, 0));
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);
    QVERIFY(written);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), kept ? 0 : 1);
    if (kept)
        QTRY_VERIFY_WITH_TIMEOUT(LongColumns::stored(LocalDatabase::database(), path).known, outcomeWaitMs);
    else
        QVERIFY(!LongColumns::stored(LocalDatabase::database(), path).known);
}

// A plain table may still hold a value larger than any a titrator writes: a shown text of
// it is read only as far as it is kept, never whole, and the set is said.
void CraftedHistoryFilesTest::valuePastTheBoundIsSaid()
{
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000004);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    {
        HistoryDatabase db(path);
        QVERIFY(db.addTitrationLog({{"methodName", QString(HistoryFileCheck::valueLimit + 1, QLatin1Char('M'))},
                                    {"logCreatedAt", HistoryDatabase::hoursAfterFirstEntry(-100)}},
                                   0) > 0);
    }
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));

    DataManager dm;
    SignalRecorder recorder(&dm);
    const qint64 growth = peakGrowthKb([&] { QVERIFY(loadHistoryFile(dm, path)); });
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
    // The oversized entry is the oldest, listed last with its name cut.
    const QList<TitrationLogModel *> logs = items(dm.titrationLogList());
    QCOMPARE(logs.size(), 4);
    QCOMPARE(logs.last()->methodModel()->methodName(), QString(BoundedColumns::shortTextLength, QLatin1Char('M')));
    QCOMPARE(items(dm.methodLogList()).size(), 2);
    verifyMemory(growth);
}

// A name is bounded in characters as SQLite counts them: 200 emoji (400 UTF-16 units) or 256
// are listed whole and the set read as it is; 257 are cut to 256, said once.
void CraftedHistoryFilesTest::namesWithinTheBoundListedWhole_data()
{
    QTest::addColumn<int>("emoji");
    QTest::addColumn<bool>("cut");
    QTest::newRow("200 emoji") << 200 << false;
    QTest::newRow("256 emoji") << 256 << false;
    QTest::newRow("257 emoji") << 257 << true;
}

void CraftedHistoryFilesTest::namesWithinTheBoundListedWhole()
{
    QFETCH(int, emoji);
    QFETCH(bool, cut);
    const QString testTube = QString::fromUtf8("\xF0\x9F\xA7\xAA");
    const QString name = testTube.repeated(emoji);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000009);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        QVERIFY(query.prepare(QStringLiteral("UPDATE methodSetupTable SET methodName = ? WHERE id = (SELECT min(id) FROM methodSetupTable)")));
        query.addBindValue(name);
        QVERIFY(query.exec());
        QVERIFY(query.exec(QStringLiteral("SELECT max(length(methodName)) FROM methodSetupTable")) && query.next());
        QCOMPARE(query.value(0).toInt(), emoji);
        QVERIFY(db.addTitrationLog({{"methodName", name}}, 0) > 0);
    }
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), cut ? 1 : 0);
    const QString listed = cut ? testTube.repeated(BoundedColumns::shortTextLength) : name;
    QStringList methods;
    for (const MethodModel *method : items(dm.methodLogList()))
        methods << method->methodName();
    QVERIFY2(methods.contains(listed), qPrintable(methods.join(QLatin1Char(' ')).left(300)));
    QStringList logs;
    for (const TitrationLogModel *log : items(dm.titrationLogList()))
        logs << log->methodModel()->methodName();
    QVERIFY(logs.contains(listed));
}

// What the check leaves to the connection's own guards: a statement that names a view or would
// fire a trigger of the file, or makes a value past the bound, runs none of them.
void CraftedHistoryFilesTest::guardedConnectionRunsNoCodeOfTheFile()
{
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000005);
    QVERIFY(writeShape(path, QStringLiteral("trigger on titrationLogTable")));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("guarded"));
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(HistoryFileCheck::guard(db));
        QVERIFY(!HistoryFileCheck::hasPlainTables(db));
        QSqlQuery query(db);
        QVERIFY(query.exec(QStringLiteral("INSERT INTO titrationLogTable(methodName) VALUES('Acid')")));
        QVERIFY(query.exec(QStringLiteral("SELECT count(*) FROM methodSetupTable")) && query.next());
        QCOMPARE(query.value(0).toInt(), 3);
        QVERIFY(query.exec(QStringLiteral("CREATE VIEW zzEndless AS ") + CraftedHistory::endless
                           + QStringLiteral("SELECT i FROM n")));
        QVERIFY(!query.exec(QStringLiteral("SELECT count(*) FROM zzEndless")));
        QVERIFY(!query.exec(QStringLiteral("SELECT length(printf('%.*c', %1, 'M'))").arg(HistoryFileCheck::valueLimit + 1))
                || !query.next() || query.value(0).isNull());
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("guarded"));
}

QTEST_MAIN(CraftedHistoryFilesTest)
// A titrator sends one file: a write-ahead log or a shared-memory file beside the downloaded
// file is another program's. It is removed before the file is checked, never read with it: the
// set is registered with what the file itself holds, and nothing stays beside it.
void CraftedHistoryFilesTest::filesBesideASetAtImport_data()
{
    QTest::addColumn<bool>("emptyLog");
    QTest::addColumn<bool>("withIndex");
    QTest::newRow("log with pages") << false << false;
    QTest::newRow("log with pages and its shared-memory file") << false << true;
    QTest::newRow("empty log and a shared-memory file") << true << true;
}

void CraftedHistoryFilesTest::filesBesideASetAtImport()
{
    QFETCH(bool, emptyLog);
    QFETCH(bool, withIndex);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000007);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    QVERIFY(placeLogBeside(path, emptyLog, withIndex));

    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));
    QCOMPARE(record.titrationCount(), 4);
    QVERIFY(nothingBeside(path));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QVERIFY(nothingBeside(path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    QCOMPARE(items(dm.titrationLogList()).size(), 3);
    const QList<MethodModel *> methods = items(dm.methodLogList());
    QCOMPARE(methods.size(), 2);
    for (const MethodModel *method : methods)
        QVERIFY(method->methodName() != QLatin1String("from the log"));
}

// A log that appears beside a registered set was written after its import: the set is refused
// before anything opens it, said as not usable, and nothing is written beside it (the engine
// would make a shared-memory file to read the log). An empty log and a shared-memory file hold
// nothing of the set: they are removed and the set opens.
void CraftedHistoryFilesTest::filesBesideASetAtOpening_data()
{
    QTest::addColumn<bool>("emptyLog");
    QTest::addColumn<bool>("opens");
    QTest::newRow("log with pages") << false << false;
    QTest::newRow("empty log and a shared-memory file") << true << true;
}

void CraftedHistoryFilesTest::filesBesideASetAtOpening()
{
    QFETCH(bool, emptyLog);
    QFETCH(bool, opens);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000008);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    QVERIFY(HistoryFileModel().addHistoryFile(serial, path));
    QVERIFY(placeLogBeside(path, emptyLog, emptyLog));
    const QByteArray log = HistoryFileFixture::digestOf(path + QStringLiteral("-wal"));
    const QByteArray set = HistoryFileFixture::digestOf(path);

    DataManager dm;
    SignalRecorder recorder(&dm);
    QCOMPARE(dm.getConnectionFromDb(path, 1, serial, 3, 2, 2, 2, 2), opens);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, historyLoadTimeoutMs);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), opens ? 0 : 1);
    QCOMPARE(items(dm.titrationLogList()).size(), opens ? 3 : 0);
    QVERIFY(!QFile::exists(path + QStringLiteral("-shm")));
    QCOMPARE(HistoryFileFixture::digestOf(path), set);
    if (opens)
        QVERIFY(nothingBeside(path));
    else
        QCOMPARE(HistoryFileFixture::digestOf(path + QStringLiteral("-wal")), log);
    QVERIFY(HistoryFileCheck::fileOf(QSqlDatabase::database()) != path || opens);
}

// SQLite folds only the ASCII letters of a name: a column named as one the loaders read, with the
// Kelvin sign (U+212A) for its "k", is another column to it and so to the program. Its text never
// stands in for the other's.
void CraftedHistoryFilesTest::columnNamedWithTheKelvinSignStandsInForNone()
{
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000010);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    const QString lookAlike = QStringLiteral("\"titrationSetup_Blan%1Required\"").arg(QChar(0x212A));
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        QVERIFY(query.exec(QStringLiteral("ALTER TABLE titrationLogTable ADD COLUMN %1 TEXT").arg(lookAlike)));
        QVERIFY(query.exec(QStringLiteral("UPDATE titrationLogTable SET titrationSetup_BlankRequired = printf('%.*c', 3000, 'R'), "
                                          "%1 = printf('%.*c', 3000, 'X')")
                               .arg(lookAlike)));
    }
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    const QList<TitrationLogModel *> logs = items(dm.titrationLogList()) + items(dm.mkaLogList());
    QCOMPARE(logs.size(), 4);
    for (const TitrationLogModel *log : logs)
        QCOMPARE(log->titrationSetupModel()->blankRequired(), QString(BoundedColumns::shortTextLength, QLatin1Char('R')));
    // The texts were cut.
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
}

// A report table may hold a column named rowid: the rows' ids are then read under another name
// the table leaves free, and each record's texts are its own.
void CraftedHistoryFilesTest::storedReportsReadByTheirOwnRowIds()
{
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000011);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        // Each report names its titration; the column rowid holds numbers that are no row's id.
        QVERIFY(query.exec(QStringLiteral("UPDATE reportSetupTable SET reportString = "
                                          "replace(reportString, 'Acidity', 'Acidity of ' || titrationId)")));
        QVERIFY(query.exec(QStringLiteral("ALTER TABLE reportSetupTable ADD COLUMN rowid integer")));
        QVERIFY(query.exec(QStringLiteral("UPDATE reportSetupTable SET rowid = id + 1000")));
    }
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));

    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));
    ReportController &controller = *dm.reportController();
    QList<QPair<int, QString>> given;
    controller.setWriterFactory(
        [&given](const QString &, InstrumentAccess *) { return std::make_unique<ReportsGiven>(&given); });
    int unread = 0;
    connect(&controller, &ReportController::reportRecordsUnread, this, [&unread](int count) { unread += count; });
    controller.setIsCSV(false);
    const QJsonObject request = QJsonDocument::fromJson(R"({"exportOf":"Titration Log","exportBy":"All",
                                                            "recordOffsetMin":0,"recordOffsetMax":1000,
                                                            "fileType":"Report","format":"Long"})")
                                    .object();
    QVERIFY(runExport(controller, request));
    QCOMPARE(unread, 0);
    // The report of every titration, each with its own text.
    QList<int> titrations;
    for (const TitrationLogModel *log : items(dm.titrationLogList()))
        titrations << log->titrationModel()->id();
    QList<int> reported;
    for (const auto &report : qAsConst(given)) {
        reported << report.first;
        QVERIFY2(report.second.contains(QStringLiteral("Acidity of %1\"").arg(report.first)), qPrintable(report.second));
    }
    std::sort(titrations.begin(), titrations.end());
    std::sort(reported.begin(), reported.end());

    QCOMPARE(reported, titrations);
}

// A registered set changed in place since its Import, its time of modification put back as any
// program can: what was learned of it holds no more (the file's status-change time cannot be put
// back), and it is read within the bounds. A last field that claims 2^31 bytes over an overflow
// chain that loops back is refused by SQLite; a value of 50 MB written into a column learned
// short, the file's size kept, is read by its first characters; a row of many long values is
// refused where it is read, before its reads walk the row over and over. Each is said, with the
// memory of the process bounded.
void CraftedHistoryFilesTest::changedInPlaceSinceImport_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("last field of 2^31 bytes over a looping overflow chain") << QStringLiteral("looping chain");
    QTest::newRow("50 MB in a column learned short, size and time put back") << QStringLiteral("50 MB");
    QTest::newRow("a row of 100 values of 300 KB") << QStringLiteral("many long values");
}

void CraftedHistoryFilesTest::changedInPlaceSinceImport()
{
    QFETCH(QString, change);
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000012);
    QVERIFY(HistoryDatabase::write(path, someLogs()));
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        if (change == QLatin1String("looping chain")) {
            // The newest titration ends in a text that runs onto overflow pages.
            QVERIFY(db.addTitrationLog({{"isitemSelected", QString(20000, QLatin1Char('S'))},
                                        {"logCreatedAt", HistoryDatabase::hoursAfterFirstEntry(-100)}},
                                       0)
                    > 0);
        } else if (change == QLatin1String("50 MB")) {
            // Free pages for a value of 50 MB, left by a table removed.
            QVERIFY(query.exec(QStringLiteral("CREATE TABLE zzSpare(a)")));
            QVERIFY(query.exec(QStringLiteral("INSERT INTO zzSpare VALUES(zeroblob(52000000))")));
            QVERIFY(query.exec(QStringLiteral("DROP TABLE zzSpare")));
        }
    }
    HistoryFileModel record;
    QCOMPARE(int(record.registerHistoryFile(serial, path)), int(HistoryFileModel::Registration::Added));

    const QFileInfo registered(path);
    const qint64 size = registered.size();
    const QDateTime modified = registered.lastModified();
    if (change == QLatin1String("looping chain")) {
        QVERIFY(CraftedHistory::claimLoopingLastField(path, QStringLiteral("titrationLogTable")));
    } else if (change == QLatin1String("50 MB")) {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        QVERIFY(query.exec(QStringLiteral("UPDATE titrationLogTable SET methodName = printf('%.*c', 50000000, 'M') "
                                          "WHERE id = (SELECT min(id) FROM titrationLogTable)")));
    } else {
        QVERIFY(CraftedHistory::writeShape(path, QStringLiteral("a row of 100 values of 300 KB")));
    }
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    if (change != QLatin1String("many long values"))
        QCOMPARE(QFileInfo(path).size(), size);
    QCOMPARE(QFileInfo(path).lastModified(), modified);

    DataManager dm;
    SignalRecorder recorder(&dm);
    const qint64 growth = peakGrowthKb([&] { QVERIFY(loadHistoryFile(dm, path)); });
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
    verifyMemory(growth);
    QStringList names;
    for (const TitrationLogModel *log : items(dm.titrationLogList()) + items(dm.mkaLogList()))
        names << log->methodModel()->methodName();
    // The 50 MB value listed by its first characters; the row of many long values not read.
    QCOMPARE(names.contains(QString(BoundedColumns::shortTextLength, QLatin1Char('M'))), change == QLatin1String("50 MB"));
    QVERIFY(!names.contains(QString(BoundedColumns::shortTextLength, QLatin1Char('L'))));
}

#include "tst_craftedhistoryfiles.moc"
