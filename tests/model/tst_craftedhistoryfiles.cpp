// History files made to harm the program: a view, a view over an endless recursive query, a
// generated column of 100 MB a row, a trigger or a virtual table in place of a table that the
// import, the loaders or the export read. Each is refused at the import and, when an older
// registered set's file has become one, at its opening, with nothing read from it and the
// memory of the process not grown; the shapes a titrator's file can have are still accepted,
// and a value past the size bound in a plain table is said, not loaded.
#include "datamanager.h"
#include "historydatabase.h"
#include "historyfilecheck.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "historyload.h"
#include "listitems.h"
#include "localdatabase.h"
#include "schemafile.h"
#include "signalrecorder.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

#include <functional>

namespace {

const QString serial = QStringLiteral("K450-C1");
// The memory a refused file may cost the process at most.
constexpr qint64 memoryMarginKb = 50 * 1024;

HistoryDatabase::Contents someLogs()
{
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 3;
    contents.mkaLogs = 1;
    contents.standardisationLogs = 2;
    contents.calibrationLogs = 2;
    contents.measurementLogs = 2;
    contents.cyclesPerLog = 1;
    contents.methodIds = {99999, 1, 2};
    return contents;
}

// The endless query of a crafted view: one row after another, never done.
const QString endless = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n) ");

// Statements that turn a generated file into a shape, run on a connection of their own.
QStringList shapeStatements(const QString &shape)
{
    const auto viewInPlaceOf = [](const QString &table, const QString &select) {
        return QStringList {QStringLiteral("ALTER TABLE %1 RENAME TO zzKept").arg(table),
                            QStringLiteral("CREATE VIEW %1 AS %2").arg(table, select)};
    };
    if (shape == QLatin1String("view of titrationLogTable"))
        return viewInPlaceOf(QStringLiteral("titrationLogTable"), QStringLiteral("SELECT * FROM zzKept"));
    if (shape == QLatin1String("endless view of methodSetupTable"))
        return viewInPlaceOf(QStringLiteral("methodSetupTable"),
                             endless + QStringLiteral("SELECT i AS id, 'M' AS methodName, i AS mcreatedAt FROM n"));
    if (shape == QLatin1String("endless view of reportSetupTable"))
        return viewInPlaceOf(QStringLiteral("reportSetupTable"),
                             endless + QStringLiteral("SELECT i AS id, 'Titration' AS reportType, i AS titrationId, "
                                                      "'x' AS reportString, NULL AS cycleImage1, i AS logTimeStamp FROM n"));
    if (shape == QLatin1String("endless view of setupTable"))
        return viewInPlaceOf(QStringLiteral("setupTable"),
                             endless + QStringLiteral("SELECT 'Bench' AS instrumentName, 0 AS temperatureFormat_Index FROM n"));
    if (shape == QLatin1String("generated column of 100 MB a row")) {
        // titrationLogTable as the titrator makes it, but its method name made by the file.
        QString create = SchemaFile::createStatement(QStringLiteral("log_schema.sql"), QStringLiteral("titrationLogTable"));
        const QString plain = QStringLiteral(",methodName varchar(30),");
        const int at = create.indexOf(plain);
        if (at < 0)
            return {};
        create.replace(at, plain.size(), QStringLiteral(",methodName varchar(30) AS (printf('%.*c', 100000000, 'M')),"));
        return {QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzKept"), create,
                QStringLiteral("CREATE TEMP TABLE zzColumns AS SELECT group_concat(name) AS names "
                               "FROM pragma_table_info('zzKept') WHERE name != 'methodName'"),
                QStringLiteral("zz:copy kept rows"), QStringLiteral("DROP TABLE zzKept")};
    }
    if (shape == QLatin1String("stored generated column in setupTable"))
        return {QStringLiteral("DROP TABLE setupTable"),
                QStringLiteral("CREATE TABLE setupTable(id integer primary key, instrumentName varchar(30) "
                               "AS ('Bench') STORED, temperatureFormat_Index integer)"),
                QStringLiteral("INSERT INTO setupTable(id, temperatureFormat_Index) VALUES(1, 0)")};
    if (shape == QLatin1String("trigger on titrationLogTable"))
        return {QStringLiteral("CREATE TRIGGER zzOnInsert AFTER INSERT ON titrationLogTable BEGIN "
                               "DELETE FROM methodSetupTable; END")};
    if (shape == QLatin1String("trigger on a table nothing reads"))
        return {QStringLiteral("CREATE TABLE zzOther(a)"),
                QStringLiteral("CREATE TRIGGER zzOnInsert AFTER INSERT ON zzOther BEGIN SELECT 1; END")};
    if (shape == QLatin1String("view of another name"))
        return {QStringLiteral("CREATE VIEW zzOther AS ") + endless + QStringLiteral("SELECT i FROM n")};
    if (shape == QLatin1String("virtual table for calibrationLogTable"))
        return {QStringLiteral("DROP TABLE calibrationLogTable"),
                QStringLiteral("CREATE VIRTUAL TABLE calibrationLogTable USING fts4(methodName, logCreatedAt)"),
                QStringLiteral("INSERT INTO calibrationLogTable VALUES('Acid', '2024-01-01T10:00:00.000')")};
    // Shapes a titrator's file can have.
    if (shape == QLatin1String("as the titrator writes it"))
        return {};
    if (shape == QLatin1String("indexes of expressions and partial ones"))
        return {QStringLiteral("CREATE INDEX zzByTime ON titrationLogTable(datetime(logCreatedAt))"),
                QStringLiteral("CREATE INDEX zzMka ON titrationLogTable(id) WHERE electrodeSetup_Type = 'ISE-MKA'")};
    if (shape == QLatin1String("CHECK constraints that a read never evaluates"))
        return {QStringLiteral("CREATE TABLE zzChecked(a CHECK (length(printf('%.*c', 100000000, 'M')) > 0))"),
                QStringLiteral("INSERT INTO zzChecked VALUES(1)")};
    if (shape == QLatin1String("table without rowid and table names in capitals"))
        return {QStringLiteral("CREATE TABLE zzKeyed(k integer primary key, v) WITHOUT ROWID"),
                QStringLiteral("ALTER TABLE titrationLogTable RENAME TO zzRenamed"),
                QStringLiteral("ALTER TABLE zzRenamed RENAME TO TITRATIONLOGTABLE")};
    if (shape == QLatin1String("older file without methods and settings"))
        return {QStringLiteral("DROP TABLE methodSetupTable"), QStringLiteral("DROP TABLE setupTable")};
    return {QStringLiteral("unknown shape")};
}

bool writeShape(const QString &path, const QString &shape)
{
    if (!HistoryDatabase::write(path, someLogs()))
        return false;
    bool written = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("crafting"));
        db.setDatabaseName(path);
        written = db.open();
        QSqlQuery query(db);
        for (const QString &statement : shapeStatements(shape)) {
            if (!written)
                break;
            if (statement == QLatin1String("zz:copy kept rows")) {
                // Every column but the generated one, in the order of the table.
                written = query.exec(QStringLiteral("SELECT names FROM temp.zzColumns")) && query.next();
                const QString names = written ? query.value(0).toString() : QString();
                query.finish();
                written = written
                    && query.exec(QStringLiteral("INSERT INTO titrationLogTable(%1) SELECT %1 FROM zzKept").arg(names));
            } else {
                written = query.exec(statement);
            }
            if (!written)
                qWarning() << "cannot shape" << path << statement << query.lastError().text();
        }
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("crafting"));
    return written;
}

qint64 statusKb(const char *field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray prefix = QByteArray(field) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix))
            return line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// How far the resident memory of the process rose above its size before, at its peak while
// `work` ran; -1 where the peak cannot be measured.
qint64 peakGrowthKb(const std::function<void()> &work)
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    // "5" starts the peak anew at the present size.
    if (!clear.open(QIODevice::WriteOnly) || clear.write("5") != 1)
        return -1;
    clear.close();
    const qint64 before = statusKb("VmRSS");
    work();
    const qint64 peak = statusKb("VmHWM");
    return before < 0 || peak < 0 ? -1 : qMax<qint64>(0, peak - before);
}

void verifyMemory(qint64 growthKb)
{
    if (growthKb < 0)
        qWarning("The peak memory of the process cannot be measured here.");
    else
        QVERIFY2(growthKb < memoryMarginKb, qPrintable(QStringLiteral("grew by %1 KiB").arg(growthKb)));
}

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
    void valuePastTheBoundIsSaid();
    void guardedConnectionRunsNoCodeOfTheFile();

private:
    static int historyRows();
    static void craftedShapes();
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
    for (const char *shape : {"view of titrationLogTable", "endless view of methodSetupTable",
                              "endless view of reportSetupTable", "endless view of setupTable",
                              "generated column of 100 MB a row", "stored generated column in setupTable",
                              "trigger on titrationLogTable", "trigger on a table nothing reads",
                              "view of another name", "virtual table for calibrationLogTable"})
        QTest::newRow(shape) << QString::fromLatin1(shape);
}

void CraftedHistoryFilesTest::craftedFilesRefusedAtImport_data()
{
    craftedShapes();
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
    QCOMPARE(int(registration), int(HistoryFileModel::Registration::Refused));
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
    QVERIFY(QSqlDatabase::database().databaseName() != path);
    verifyMemory(growth);
    // The set stays registered: its deletion removes the file.
    QCOMPARE(historyRows(), 1);
}

void CraftedHistoryFilesTest::titratorShapesAccepted_data()
{
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("methods");
    QTest::newRow("as the titrator writes it") << QStringLiteral("as the titrator writes it") << 2;
    QTest::newRow("indexes") << QStringLiteral("indexes of expressions and partial ones") << 2;
    QTest::newRow("CHECK constraints") << QStringLiteral("CHECK constraints that a read never evaluates") << 2;
    QTest::newRow("without rowid, capitals") << QStringLiteral("table without rowid and table names in capitals") << 2;
    QTest::newRow("older file") << QStringLiteral("older file without methods and settings") << 0;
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

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    QCOMPARE(items(dm.titrationLogList()).size(), 3);
    QCOMPARE(items(dm.mkaLogList()).size(), 1);
    QCOMPARE(items(dm.standLogList()).size(), 2);
    QCOMPARE(items(dm.calibrationLogList()).size(), 2);
    QCOMPARE(items(dm.measurementLogList()).size(), 2);
    QCOMPARE(items(dm.methodLogList()).size(), methods);
}

// A plain table may still hold a value larger than any a titrator writes: the read of it
// fails instead of filling memory, the rows before it stay listed, and the set is said.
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
    // The oversized entry is the oldest: the three before it are listed.
    QCOMPARE(items(dm.titrationLogList()).size(), 3);
    QCOMPARE(items(dm.methodLogList()).size(), 2);
    verifyMemory(growth);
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
        QVERIFY(query.exec(QStringLiteral("CREATE VIEW zzEndless AS ") + endless + QStringLiteral("SELECT i FROM n")));
        QVERIFY(!query.exec(QStringLiteral("SELECT count(*) FROM zzEndless")));
        QVERIFY(!query.exec(QStringLiteral("SELECT length(printf('%.*c', %1, 'M'))").arg(HistoryFileCheck::valueLimit + 1))
                || !query.next() || query.value(0).isNull());
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("guarded"));
}

QTEST_MAIN(CraftedHistoryFilesTest)
#include "tst_craftedhistoryfiles.moc"
