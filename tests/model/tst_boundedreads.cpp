// What the loaders and the method reports keep of a set whatever its values, and how a set
// that cannot be read whole is said. Values of 50 MB in a column nothing shows, in a shown
// short text, in the calibration table (also one stored without rowids), in the settings and in
// what the method reports look up, and 2 MB names in twelve logs, cost the opening of a set
// and the reports of its methods less than 100 MB beyond the same set with short values; a cut
// text is said once. A read that fails while a kind loads or a method report looks up (an
// unknown collation of a read column, a damaged page of a registered file, a column type
// SQLite cannot read, a curve past the size bound) is said once, with the rows before it
// listed. The light pass over a table goes a row at a time through large rows.
#include "boundedcolumns.h"
#include "datamanager.h"
#include "historydatabase.h"
#include "historyfilecheck.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "historyload.h"
#include "listitems.h"
#include "loadfigures.h"
#include "localdatabase.h"
#include "methodmodel.h"
#include "reportcontroller.h"
#include "signalrecorder.h"
#include "tablepass.h"
#include "titrationlogmodel.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>


namespace {

const QString serial = QStringLiteral("SN1001");
constexpr qint64 memoryMarginKb = 100 * 1024;

// A few logs of every kind: 3 titrations, 1 MKA, 2 standardisations, 2 calibrations,
// 2 measurements and two methods; `titrations` more titrations where asked.
HistoryDatabase::Contents smallSet(int titrations = 3)
{
    HistoryDatabase::Contents contents;
    contents.titrationLogs = titrations;
    contents.mkaLogs = 1;
    contents.standardisationLogs = 2;
    contents.calibrationLogs = 2;
    contents.measurementLogs = 2;
    contents.methods = 2;
    contents.cyclesPerLog = 1;
    contents.curvePoints = 10;
    contents.cycleImages = false;
    contents.reports = false;
    return contents;
}

// Runs statements on a connection of the test's own, without the program's guards.
bool change(const QString &path, const QStringList &statements)
{
    HistoryDatabase db(path);
    QSqlQuery query(db.database());
    for (const QString &statement : statements) {
        if (!query.exec(statement)) {
            qWarning() << statement.left(200) << query.lastError().text();
            return false;
        }
    }
    return true;
}

QString repeated(int length, char character)
{
    return QStringLiteral("printf('%.*c', %1, '%2')").arg(length).arg(QLatin1Char(character));
}

// Zeroes the right-most leaf below the root of a table: the rows of the highest rowids; the
// root itself where the table fits in it.
bool zeroLastLeaf(const QString &path, const QString &table)
{
    int rootPage = 0;
    int pageSize = 0;
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        if (!query.exec(QStringLiteral("SELECT rootpage FROM sqlite_master WHERE name = '%1'").arg(table)) || !query.next())
            return false;
        rootPage = query.value(0).toInt();
        if (!query.exec(QStringLiteral("PRAGMA page_size")) || !query.next())
            return false;
        pageSize = query.value(0).toInt();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite) || !file.seek(qint64(rootPage - 1) * pageSize))
        return false;
    const QByteArray root = file.read(pageSize);
    // A leaf table page is 0x0D.
    if (root.size() == pageSize && quint8(root.at(0)) == 0x0D)
        return file.seek(qint64(rootPage - 1) * pageSize) && file.write(QByteArray(pageSize, '\0')) == pageSize;
    // An interior table page (0x05) keeps its right-most child at bytes 8-11.
    if (root.size() != pageSize || quint8(root.at(0)) != 0x05)
        return false;
    const quint32 leaf = qFromBigEndian<quint32>(reinterpret_cast<const uchar *>(root.constData()) + 8);
    return file.seek(qint64(leaf - 1) * pageSize) && file.write(QByteArray(pageSize, '\0')) == pageSize;
}

// The method reports of every method listed, as the export hands them over one by one; no
// file is written (the reports are not CSV).
void reportMethods(DataManager &dm)
{
    for (MethodModel *method : items(dm.methodLogList()))
        dm.reportController()->methodTextReport(method->id(), QStringLiteral("{}"), QStringLiteral("{}"),
                                                QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                                QStringLiteral("{}"), method->mupdatedAt(), method->methodName(),
                                                QDateTime::currentDateTime(), QStringLiteral("K450"));
}

// calibrationTable made again without rowids, its rows kept.
QStringList calibrationsWithoutRowids()
{
    return {QStringLiteral("CREATE TABLE c2(id integer primary key,electrodeSetupId varchar(30),electrodeName varchar(30),"
                           "electrodeType varchar(30),bufferGroup varchar(30),resolution varchar(30),iseType varchar(30),"
                           "significantDigits varchar(30),directMeasureUnit varchar(30),methodId varchar(30),"
                           "calNo varchar(30),sampleId varchar(30),stirSpeed varchar(30),mcreatedAt DATETIME,"
                           "mupdatedAt DATETIME,avgSlope DOUBLE) WITHOUT ROWID"),
            QStringLiteral("INSERT INTO c2 SELECT * FROM calibrationTable"), QStringLiteral("DROP TABLE calibrationTable"),
            QStringLiteral("ALTER TABLE c2 RENAME TO calibrationTable")};
}

// A new file at `path` in the given text encoding holding smallSet().
bool writeInEncoding(const QString &path, const QString &encoding)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    const QString connection = QStringLiteral("encoding");
    bool made = false;
    {
        QSqlDatabase raw = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        raw.setDatabaseName(path);
        QSqlQuery query(raw);
        // The encoding holds from the first table on.
        made = raw.open() && query.exec(QStringLiteral("PRAGMA encoding = '%1'").arg(encoding))
               && query.exec(QStringLiteral("CREATE TABLE zz(a)")) && query.exec(QStringLiteral("DROP TABLE zz"));
        raw.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return made && HistoryDatabase(path).generate(smallSet());
}

bool registered(const QString &path)
{
    HistoryFileModel record;
    return record.registerHistoryFile(serial, path) == HistoryFileModel::Registration::Added;
}

} // namespace

class BoundedReadsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void longValuesKeepMemoryBounded_data();
    void longValuesKeepMemoryBounded();
    void readFailuresAreSaid_data();
    void readFailuresAreSaid();
    void passGoesRowByRowThroughLargeRows();
    void leadingCharactersOfLongValues_data();
    void leadingCharactersOfLongValues();
};

void BoundedReadsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

void BoundedReadsTest::init()
{
    QSqlQuery query(LocalDatabase::database());
    QVERIFY(query.exec(QStringLiteral("DROP TABLE IF EXISTS historyFileTable")));
    QDir(HistoryFolder::root()).removeRecursively();
    { HistoryFileModel creatingTheTable; }
}

void BoundedReadsTest::longValuesKeepMemoryBounded_data()
{
    QTest::addColumn<int>("titrations");
    QTest::addColumn<QStringList>("statements");
    // The name a titration entry shows, or empty where it keeps its own.
    QTest::addColumn<int>("shownNameLength");
    QTest::addColumn<int>("said");

    const int big = 50 * 1000 * 1000;
    QTest::newRow("50 MB passwords, never shown")
        << 3 << QStringList {QStringLiteral("UPDATE titrationLogTable SET methodPassword = %1").arg(repeated(big, 'P'))}
        << -1 << 0;
    QTest::newRow("50 MB method names, shown")
        << 3 << QStringList {QStringLiteral("UPDATE titrationLogTable SET methodName = %1").arg(repeated(big, 'M'))}
        << BoundedColumns::shortTextLength << 1;
    QTest::newRow("50 MB calibration rows")
        << 3
        << QStringList {QStringLiteral("INSERT INTO calibrationTable(electrodeName, mcreatedAt, avgSlope) "
                                       "SELECT electrodeName, mcreatedAt, avgSlope FROM calibrationTable"),
                        QStringLiteral("UPDATE calibrationTable SET electrodeName = %1").arg(repeated(big, 'E'))}
        << -1 << 0;
    QTest::newRow("50 MB calibration rows stored without rowids")
        << 3
        << (calibrationsWithoutRowids()
            << QStringLiteral("UPDATE calibrationTable SET electrodeName = %1").arg(repeated(big, 'E')))
        << -1 << 0;
    QTest::newRow("50 MB settings")
        << 3
        << QStringList {QStringLiteral("UPDATE setupTable SET temperatureInput = %1").arg(repeated(big, 'T'))}
        << -1 << 1;
    QTest::newRow("50 MB calibration slopes of a method, in its report")
        << 3
        << QStringList {QStringLiteral("UPDATE calibrationTable SET methodId = (SELECT min(id) FROM methodSetupTable), "
                                       "avgSlope = %1 WHERE rowid = (SELECT min(rowid) FROM calibrationTable)")
                            .arg(repeated(big, 'S'))}
        << -1 << 1;
    QTest::newRow("2 MB method names in 12 logs")
        << 12
        << QStringList {QStringLiteral("UPDATE titrationLogTable SET methodName = %1").arg(repeated(2 * 1000 * 1000, 'M'))}
        << BoundedColumns::shortTextLength << 1;
}

void BoundedReadsTest::longValuesKeepMemoryBounded()
{
    QFETCH(int, titrations);
    QFETCH(QStringList, statements);
    QFETCH(int, shownNameLength);
    QFETCH(int, said);

    const QString shortPath = HistoryFileFixture::downloadPath(serial, 1700000001);
    const QString longPath = HistoryFileFixture::downloadPath(serial, 1700000002);
    QVERIFY(HistoryDatabase::write(shortPath, smallSet(titrations)));
    QVERIFY(HistoryDatabase::write(longPath, smallSet(titrations)));
    QVERIFY(change(longPath, statements));
    QVERIFY(registered(shortPath));
    QVERIFY(registered(longPath));

    qint64 shortGrowth = 0;
    {
        DataManager dm;
        shortGrowth = LoadFigures::peakGrowthKb([&] {
            QVERIFY(loadHistoryFile(dm, shortPath));
            reportMethods(dm);
        });
        QCOMPARE(items(dm.titrationLogList()).size(), titrations);
    }
    DataManager dm;
    SignalRecorder recorder(&dm);
    const qint64 longGrowth = LoadFigures::peakGrowthKb([&] {
        QVERIFY(loadHistoryFile(dm, longPath));
        reportMethods(dm);
    });

    QCOMPARE(items(dm.titrationLogList()).size(), titrations);
    QCOMPARE(items(dm.mkaLogList()).size(), 1);
    QCOMPARE(items(dm.standLogList()).size(), 2);
    QCOMPARE(items(dm.calibrationLogList()).size(), 2);
    QCOMPARE(items(dm.measurementLogList()).size(), 2);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), said);
    for (TitrationLogModel *log : items(dm.titrationLogList())) {
        QVERIFY(log->methodModel()->methodPassword().isEmpty());
        if (shownNameLength >= 0)
            QCOMPARE(log->methodModel()->methodName(), QString(shownNameLength, QLatin1Char('M')));
    }
    if (shortGrowth < 0 || longGrowth < 0)
        QSKIP("The peak memory of the process cannot be measured here.");
    QVERIFY2(longGrowth - shortGrowth < memoryMarginKb,
             qPrintable(QStringLiteral("%1 KiB against %2 KiB").arg(longGrowth).arg(shortGrowth)));
}

void BoundedReadsTest::readFailuresAreSaid_data()
{
    QTest::addColumn<int>("titrations");
    // Statements on the file before it is registered, and after.
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("after");
    // The table whose last leaf is zeroed after the registration, or empty.
    QTest::addColumn<QString>("damaged");
    // The titration entries listed: at least, at most.
    QTest::addColumn<int>("fewest");
    QTest::addColumn<int>("most");

    QTest::newRow("unknown collation on a read column")
        << 3
        << QStringList {QStringLiteral("PRAGMA writable_schema = ON"),
                        QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'electrodeSetup_Type varchar(30)', "
                                       "'electrodeSetup_Type varchar(30) COLLATE nosuch') WHERE name = 'titrationLogTable'")}
        << QStringList() << QString() << 0 << 0;
    QTest::newRow("table page damaged after registration")
        << 80 << QStringList() << QStringList() << QStringLiteral("titrationLogTable") << 1 << 79;
    QTest::newRow("first titration's page damaged after registration")
        << 3 << QStringList() << QStringList() << QStringLiteral("titrationTable") << 3 << 3;
    QTest::newRow("settings page damaged after registration")
        << 3 << QStringList() << QStringList() << QStringLiteral("setupTable") << 3 << 3;
    QTest::newRow("unknown collation on a column a method report reads")
        << 3
        << QStringList {QStringLiteral("PRAGMA writable_schema = ON"),
                        QStringLiteral("UPDATE sqlite_master SET sql = replace(sql, 'methodId varchar(30)', "
                                       "'methodId varchar(30) COLLATE nosuch') WHERE name = 'calibrationTable'")}
        << QStringList() << QString() << 3 << 3;
    QTest::newRow("column type that cannot be read")
        << 3 << QStringList()
        << QStringList {QStringLiteral("PRAGMA writable_schema = ON"),
                        QStringLiteral("UPDATE sqlite_master SET sql = sql || ' STRICT' WHERE name = 'measurementLogTable'")}
        << QString() << 0 << 0;
    QTest::newRow("curve past the size bound")
        << 3 << QStringList()
        << QStringList {QStringLiteral("UPDATE titrationCycleTable SET graphPoints = %1 WHERE rowid = "
                                       "(SELECT min(rowid) FROM titrationCycleTable)")
                            .arg(repeated(HistoryFileCheck::valueLimit + 1, '1'))}
        << QString() << 3 << 3;
}

void BoundedReadsTest::readFailuresAreSaid()
{
    QFETCH(int, titrations);
    QFETCH(QStringList, before);
    QFETCH(QStringList, after);
    QFETCH(QString, damaged);
    QFETCH(int, fewest);
    QFETCH(int, most);

    const QString path = HistoryFileFixture::downloadPath(serial, 1700000003);
    QVERIFY(HistoryDatabase::write(path, smallSet(titrations)));
    QVERIFY(before.isEmpty() || change(path, before));
    QVERIFY(registered(path));
    QVERIFY(after.isEmpty() || change(path, after));
    QVERIFY(damaged.isEmpty() || zeroLastLeaf(path, damaged));

    DataManager dm;
    SignalRecorder recorder(&dm);
    dm.getConnectionFromDb(path, 1, serial, 0, 0, 0, 0, 0);
    QVERIFY(QTest::qWaitFor([&recorder] { return recorder.count(QStringLiteral("finished")) >= 6; },
                            historyLoadTimeoutMs));
    reportMethods(dm);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
    const int listed = items(dm.titrationLogList()).size();
    QVERIFY2(listed >= fewest && listed <= most, qPrintable(QString::number(listed)));
}

// A pass over rows of 5 MB copies one row a slice; over small rows, many.
void BoundedReadsTest::passGoesRowByRowThroughLargeRows()
{
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000004);
    QVERIFY(HistoryDatabase::write(path, smallSet()));
    QVERIFY(change(path, {QStringLiteral("CREATE TABLE big(name, createdAt)"),
                          QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 8) "
                                         "INSERT INTO big SELECT %1, i FROM n")
                              .arg(repeated(5 * 1000 * 1000, 'B')),
                          QStringLiteral("CREATE TABLE small(name, createdAt)"),
                          QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 4000) "
                                         "INSERT INTO small SELECT 'S', i FROM n")}));
    {
        // The connection the loaders read on.
        QSqlDatabase db = QSqlDatabase::contains(QSqlDatabase::defaultConnection)
                              ? QSqlDatabase::database(QSqlDatabase::defaultConnection, false)
                              : QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"));
        db.close();
        db.setDatabaseName(path);
        QVERIFY(db.open());
        QVERIFY(HistoryFileCheck::admit(db));
        QVERIFY(BoundedColumns::prepareConnection(db));
        for (const QString &table : {QStringLiteral("big"), QStringLiteral("small")}) {
            TablePass pass(QStringLiteral("zz_test_"), table, QStringLiteral("createdAt AS o"), QStringLiteral("o"));
            int calls = 0;
            // One slice a call: the deadline has always passed.
            while (pass.advance(QDeadlineTimer(0)) == TablePass::State::Copying)
                ++calls;
            QCOMPARE(pass.advance(QDeadlineTimer(0)), TablePass::State::Done);
            if (table == QLatin1String("big")) {
                QVERIFY2(pass.largestSliceRows() <= 2, qPrintable(QString::number(pass.largestSliceRows())));
            } else {
                QVERIFY2(pass.slices() < 400, qPrintable(QString::number(pass.slices())));
            }
            pass.drop();
        }
        db.close();
    }
}

// The start of a long text or blob in a shown column is read without loading the value, and
// is what SQLite's own substr() gives, cut as the loaders cut: in every text encoding a file
// may have, for characters of every length, and where a column of the file takes the name
// the row ids are read by.
void BoundedReadsTest::leadingCharactersOfLongValues_data()
{
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("columns");

    const QString many = QStringLiteral("replace(printf('%.*c', 3000, 'x'), 'x', '%1')");
    QTest::newRow("one-byte characters") << QStringLiteral("UTF-8") << repeated(5000, 'M') << QStringList();
    QTest::newRow("two-byte characters, UTF-16le")
        << QStringLiteral("UTF-16le") << many.arg(QChar(0x00E9)) << QStringList();
    QTest::newRow("three-byte characters") << QStringLiteral("UTF-8") << many.arg(QChar(0x6C34)) << QStringList();
    QTest::newRow("three-byte characters, UTF-16be")
        << QStringLiteral("UTF-16be") << many.arg(QChar(0x6C34)) << QStringList();
    const QString clef = QString::fromUcs4(U"\U0001D11E");
    QTest::newRow("outside the basic plane") << QStringLiteral("UTF-8") << many.arg(clef) << QStringList();
    QTest::newRow("outside the basic plane, UTF-16le")
        << QStringLiteral("UTF-16le") << many.arg(clef) << QStringList();
    QTest::newRow("mixed lengths") << QStringLiteral("UTF-8")
                                   << QStringLiteral("replace(printf('%.*c', 600, 'x'), 'x', 'a%1b%2')")
                                          .arg(QChar(0x6C34), clef)
                                   << QStringList();
    QTest::newRow("a blob") << QStringLiteral("UTF-8") << QStringLiteral("CAST(%1 AS BLOB)").arg(many.arg(QChar(0x6C34)))
                            << QStringList();
    // Short enough for the statement's own read, long enough to be cut.
    QTest::newRow("300 characters") << QStringLiteral("UTF-8") << repeated(300, 'M') << QStringList();
    // A column named rowid gives the same number for every row, not the rows' ids; with all
    // three names taken, the rows are read by plain statements and the values by substr().
    QTest::newRow("a column named rowid")
        << QStringLiteral("UTF-8") << many.arg(QChar(0x00E9)) << QStringList {QStringLiteral("rowid")};
    QTest::newRow("every row id name taken")
        << QStringLiteral("UTF-8") << many.arg(QChar(0x00E9))
        << QStringList {QStringLiteral("rowid"), QStringLiteral("_rowid_"), QStringLiteral("oid")};
}

void BoundedReadsTest::leadingCharactersOfLongValues()
{
    QFETCH(QString, encoding);
    QFETCH(QString, value);
    QFETCH(QStringList, columns);

    const QString path = HistoryFileFixture::downloadPath(serial, 1700000005);
    QVERIFY(writeInEncoding(path, encoding));
    QStringList statements {QStringLiteral("UPDATE titrationLogTable SET methodName = %1").arg(value)};
    for (const QString &column : qAsConst(columns)) {
        statements << QStringLiteral("ALTER TABLE titrationLogTable ADD COLUMN %1 INTEGER").arg(column)
                   << QStringLiteral("UPDATE titrationLogTable SET %1 = 1000").arg(column);
    }
    QVERIFY(change(path, statements));

    // What SQLite's substr() gives, cut as the loaders cut.
    QString expected;
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        QVERIFY(query.exec(QStringLiteral("SELECT substr(methodName, 1, %1) FROM titrationLogTable LIMIT 1")
                               .arg(BoundedColumns::shortTextLength + 1))
                && query.next());
        bool cut = false;
        const QVariant kept = BoundedColumns::shortValue(query.value(0), &cut);
        QVERIFY(cut);
        expected = kept.toString();
    }
    QVERIFY(!expected.isEmpty());
    QVERIFY(registered(path));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    const QList<TitrationLogModel *> logs = items(dm.titrationLogList());
    QCOMPARE(logs.size(), 3);
    for (TitrationLogModel *log : logs)
        QCOMPARE(log->methodModel()->methodName(), expected);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
}

QTEST_MAIN(BoundedReadsTest)
#include "tst_boundedreads.moc"
