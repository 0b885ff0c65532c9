// Every statement the program runs on an open set, run as the program runs it (on the interface
// thread, from the data service's calls; the stored reports on the export's own thread):
// opening and loading every kind, opening every cycle (its row, curve, image and additions),
// searching, the method reports, the CSV exports, the report selections, the settings snapshot
// and the export of the stored reports. The set holds a long text in every column of every
// table, but the keys the reads join by (the columns named id or ending in it) and the curves
// and images, which are read whole within their own bounds: as many in a row as the Import
// admits, spread over the table's rows and over a few sets in turn. SQLite makes an allocation
// of a value's size whenever a statement loads it whole (for a function of it, a comparison, a
// sort or a plain read), so the largest allocation of each step shows whether one did: a
// statement added later that loads a long value whole fails here, whatever its timing. The
// values are 256 KiB, longer than anything a bounded read allocates: 50 MB in each of the
// set's 660 such columns would make a file of 33 GB (tst_boundedreads holds 50 MB values in
// single columns). The set is opened as learned at its Import, as imported by an earlier
// version (not learned yet) and as changed after its Import (learned short); the peak memory
// of each stays within 100 MB of the same set with short values.
#include "datamanager.h"
#include "emittedafter.h"
#include "exportrun.h"
#include "fakeremovablestorage.h"
#include "historydatabase.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "historyload.h"
#include "listitems.h"
#include "loadfigures.h"
#include "localdatabase.h"
#include "longcolumns.h"
#include "methodmodel.h"
#include "reportcontroller.h"
#include "setcheck.h"
#include "sqliteallocations.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"
#include "standardisationlogmodel.h"

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>

namespace {

const QString serial = QStringLiteral("SN1001");
constexpr int longBytes = 256 * 1024;
// Above anything SQLite allocates for a statement that reads a long value by its first
// characters or its stored size (its lookaside and page-cache blocks are about 120 KiB at
// most), below the buffer of any value of longBytes loaded whole.
constexpr qint64 allocationLimit = 192 * 1024;
constexpr qint64 memoryMarginKb = 100 * 1024;

HistoryDatabase::Contents smallSet()
{
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 3;
    contents.mkaLogs = 2;
    contents.standardisationLogs = 2;
    contents.calibrationLogs = 2;
    contents.measurementLogs = 2;
    contents.methods = 2;
    contents.cyclesPerLog = 2;
    contents.curvePoints = 10;
    contents.cycleImages = true;
    contents.reports = true;
    return contents;
}

bool isKey(const QString &column)
{
    return column.endsWith(QLatin1String("id"), Qt::CaseInsensitive);
}

// The curves and the images (of a cycle, of a stored report) are read whole within their own
// bounds.
bool readWhole(const QString &column)
{
    return column.compare(QLatin1String("graphPoints"), Qt::CaseInsensitive) == 0
           || column.startsWith(QLatin1String("cycleImage"), Qt::CaseInsensitive);
}

QJsonObject reportRequest(const QString &kind, const QString &fileType)
{
    return QJsonDocument::fromJson(QStringLiteral(R"({"exportOf":"%1","exportBy":"All","recordOffsetMin":0,
                                                      "recordOffsetMax":1000,"fileType":"%2","format":"Long"})")
                                       .arg(kind, fileType)
                                       .toUtf8())
        .object();
}

// The long values a row of the long set holds at most: the bounded reads of more would walk the
// row's pages past what the Import admits (LongColumns::extraWalkBytes), each from the row's
// start to its value, and the Import refuses such a row.
int longValuesPerRow()
{
    int values = 2;
    while (qint64(longBytes) * values * (values - 1) / 2 <= LongColumns::extraWalkBytes / 2)
        ++values;
    return values;
}

// Writes part `part` of the long values of the set: a long text in every column but the keys,
// curves and images of every table that holds rows, at most longValuesPerRow() in a row, the
// columns spread over the table's rows in their order and over as many parts as the rows of the
// tables with the most columns need. The number of values written; 0 once every column had its
// part, -1 on failure.
int makeLong(const QString &path, int part)
{
    HistoryDatabase file(path);
    QSqlDatabase db = file.database();
    QSqlQuery query(db);
    // A long text where a titrator writes a flag, too.
    query.exec(QStringLiteral("PRAGMA ignore_check_constraints = ON"));
    QStringList tables;
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
    while (query.next())
        tables << query.value(0).toString();
    const int perRow = longValuesPerRow();
    int written = 0;
    for (const QString &table : tables) {
        QStringList columns;
        query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        while (query.next()) {
            const QString column = query.value(1).toString();
            if (!isKey(column) && !readWhole(column))
                columns << column;
        }
        QList<qint64> rows;
        query.exec(QStringLiteral("SELECT rowid FROM \"%1\" ORDER BY rowid").arg(table));
        while (query.next())
            rows << query.value(0).toLongLong();
        const int inPart = rows.size() * perRow;
        for (int row = 0; row < rows.size(); ++row) {
            const int first = part * inPart + row * perRow;
            const QStringList chunk = columns.mid(first, perRow);
            if (first >= columns.size() || chunk.isEmpty())
                break;
            QStringList sets;
            for (const QString &column : chunk)
                sets << QStringLiteral("\"%1\" = printf('%.*c', %2, 'L')").arg(column).arg(longBytes);
            if (!query.exec(QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = %3")
                                .arg(table, sets.join(QStringLiteral(", ")))
                                .arg(rows.at(row)))) {
                qWarning() << table << query.lastError().text();
                return -1;
            }
            written += chunk.size();
        }
    }
    return written;
}

bool registered(const QString &path)
{
    HistoryFileModel record;
    return record.registerHistoryFile(serial, path) == HistoryFileModel::Registration::Added;
}

// What the Import learned of a set, forgotten: the set reads as one an earlier version imported.
bool forgetLearned(const QString &path)
{
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("DELETE FROM historyFileLearnedColumns WHERE historyFileName = :name"));
    query.bindValue(QStringLiteral(":name"), path);
    return query.exec();
}

// One step of the program on the set, and the largest allocation SQLite made in it.
struct Step
{
    QString name;
    qint64 largest = 0;
};

} // namespace

class SetStatementsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void noStatementLoadsALongValueWhole_data();
    void noStatementLoadsALongValueWhole();

private:
    QTemporaryDir m_volume;
};

void SetStatementsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_volume.isValid());
    QVERIFY(LocalDatabase::open());
    // The check of each opening for damage since the Import reads every record on a thread of
    // its own (PRAGMA quick_check), one value at a time within the value bound: it runs none of
    // the program's statements on the set and holds neither the window nor an export.
    SetCheck::setThreadStartHook([] { SqliteAllocations::ignoreThisThread(); });
}

void SetStatementsTest::init()
{
    QSqlQuery query(LocalDatabase::database());
    QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS historyFileTable")));
    QDir(HistoryFolder::root()).removeRecursively();
    { HistoryFileModel creatingTheTable; }
}

void SetStatementsTest::noStatementLoadsALongValueWhole_data()
{
    QTest::addColumn<bool>("forget");
    QTest::addColumn<bool>("changeAfterImport");

    QTest::newRow("learned at its Import") << false << false;
    QTest::newRow("imported by an earlier version") << true << false;
    QTest::newRow("changed after its Import") << false << true;
}

void SetStatementsTest::noStatementLoadsALongValueWhole()
{
    QFETCH(bool, forget);
    QFETCH(bool, changeAfterImport);

    const QString shortPath = HistoryFileFixture::downloadPath(serial, 1700000001);
    QVERIFY(HistoryDatabase::write(shortPath, smallSet()));
    QVERIFY(registered(shortPath));

    FakeRemovableStorage volume(m_volume.path());
    QList<Step> steps;
    const auto step = [&steps](const QString &name, const std::function<void()> &work) {
        SqliteAllocations::reset();
        work();
        steps.append({name, SqliteAllocations::largest()});
    };
    // Everything the program reads of a set, step by step.
    const auto everyStatement = [&](DataManager &dm, const QString &path) {
        dm.setRemovableStorage(&volume);
        step(QStringLiteral("opening and loading every kind"), [&] { QVERIFY(loadHistoryFile(dm, path)); });
        QList<TitrationCycleModel *> cycles;
        for (TitrationLogModel *log : items(dm.titrationLogList()))
            cycles += items(log->titrationcycles());
        for (StandardisationLogModel *log : items(dm.standLogList()))
            cycles += items(log->titrationcycles());
        for (TitrationCycleModel *cycle : cycles) {
            step(QStringLiteral("opening a cycle's curve"), [&] {
                dm.showCycleCurve(cycle);
                QTRY_VERIFY_WITH_TIMEOUT(!dm.curveReading(), 60000);
            });
            step(QStringLiteral("reading a cycle's image"), [&] { dm.cycleImageBytes(cycle); });
        }
        for (TitrationLogModel *log : items(dm.titrationLogList()) + items(dm.mkaLogList()))
            step(QStringLiteral("reading a run's cycles"), [&] { dm.getTitrationCycleFromDb(log->titrationModel()->id()); });
        for (TitrationLogModel *log : items(dm.mkaLogList())) {
            for (int cycleNo = 0; cycleNo <= 2; ++cycleNo)
                step(QStringLiteral("reading an MKA cycle's additions"),
                     [&] { dm.additionTabularData(cycleNo, log->titrationModel()->id()); });
        }
        step(QStringLiteral("searching"), [&] {
            for (const QString &text : {QStringLiteral("L"), QString()}) {
                dm.searchText(text);
                dm.mkaSearch(text);
                dm.methodSearch(text);
                dm.calibrationSearch(text);
                dm.measurementSearch(text);
                dm.searchFieldText(text);
            }
        });
        for (MethodModel *method : items(dm.methodLogList())) {
            step(QStringLiteral("a method report"), [&] {
                dm.reportController()->methodTextReport(
                    method->id(), QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                    QStringLiteral("{}"), QStringLiteral("{}"), method->mupdatedAt(), method->methodName(),
                    QDateTime::currentDateTime(), QStringLiteral("K450"));
                QVERIFY(emittedAfter(dm.reportController(), &ReportController::methodReportsEnded,
                                     [&] { dm.reportController()->endMethodReports(); }));
            });
        }
        for (int kind = 0; kind < 5; ++kind) {
            // Each export runs on the data service's export thread; the step ends with it.
            const auto exporting = [&](int by, bool custom, const QString &from, const QString &to) {
                QVERIFY(emittedAfter(&dm, &DataManager::logExportEnded,
                                     [&] { dm.exportDataLogs(kind, by, custom, from, to); }));
            };
            step(QStringLiteral("exporting kind %1 whole").arg(kind), [&] { exporting(0, false, {}, {}); });
            step(QStringLiteral("exporting kind %1 by rows").arg(kind),
                 [&] { exporting(1, false, QStringLiteral("1"), QStringLiteral("5")); });
            step(QStringLiteral("exporting kind %1 by dates").arg(kind),
                 [&] { exporting(2, true, QStringLiteral("2000-01-01"), QStringLiteral("2100-01-01")); });
            step(QStringLiteral("exporting kind %1 by days").arg(kind),
                 [&] { exporting(2, false, QStringLiteral("60"), QString()); });
        }
        step(QStringLiteral("the settings snapshot"), [&] { dm.getSetupModelFilled(); });
        // The stored reports, read on the export's own thread.
        for (const QString &kind : {QStringLiteral("Titration Log"), QStringLiteral("Calibration Log")}) {
            for (const QString &fileType : {QStringLiteral("Report"), QStringLiteral("CSV")})
                step(QStringLiteral("exporting the stored %1 reports as %2").arg(kind, fileType),
                     [&] { QVERIFY(runExport(*dm.reportController(), reportRequest(kind, fileType))); });
        }
    };

    qint64 shortGrowth = 0;
    {
        DataManager dm;
        shortGrowth = LoadFigures::peakGrowthKb([&] { everyStatement(dm, shortPath); });
    }
    // The long values in parts, a set each.
    int written = 0;
    for (int part = 0;; ++part) {
        const QString longPath = HistoryFileFixture::downloadPath(serial, 1700000002 + part);
        QVERIFY(HistoryDatabase::write(longPath, smallSet()));
        int inPart = changeAfterImport ? 0 : makeLong(longPath, part);
        QVERIFY(inPart >= 0);
        if (!changeAfterImport && inPart == 0)
            break;
        QVERIFY(registered(longPath));
        if (changeAfterImport) {
            inPart = makeLong(longPath, part);
            QVERIFY(inPart >= 0);
            if (inPart == 0)
                break;
        }
        if (forget)
            QVERIFY(forgetLearned(longPath));
        written += inPart;

        steps.clear();
        DataManager dm;
        const qint64 longGrowth = LoadFigures::peakGrowthKb([&] { everyStatement(dm, longPath); });

        QVERIFY(steps.size() > 40);
        for (const Step &done : steps) {
            QVERIFY2(done.largest < allocationLimit,
                     qPrintable(QStringLiteral("part %1, %2: an allocation of %3 bytes")
                                    .arg(part)
                                    .arg(done.name)
                                    .arg(done.largest)));
        }
        // The set was listed, its long rows among the others.
        QCOMPARE(items(dm.calibrationLogList()).size(), 2);
        QCOMPARE(items(dm.measurementLogList()).size(), 2);
        if (shortGrowth >= 0 && longGrowth >= 0)
            QVERIFY2(longGrowth - shortGrowth < memoryMarginKb,
                     qPrintable(QStringLiteral("part %1: %2 KiB against %3 KiB").arg(part).arg(longGrowth).arg(shortGrowth)));
    }
    QVERIFY(written > 500);
}

int main(int argc, char *argv[])
{
    // Before SQLite is first used.
    if (!SqliteAllocations::install()) {
        qCritical("Cannot count SQLite's allocations");
        return 1;
    }
#ifdef QT_WIDGETS_LIB
    QApplication app(argc, argv);
#else
    QGuiApplication app(argc, argv);
#endif
    SetStatementsTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_setstatements.moc"
