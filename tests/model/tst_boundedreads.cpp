// What the loaders and the method reports keep of a set whatever its values, and how a set
// that cannot be read whole is said. Values of 50 MB in a column nothing shows, in a shown
// short text, in the calibration table (also one stored without rowids), in the settings, in
// what the method reports look up and in the curves and images of cycles, and 2 MB names in
// twelve logs, cost the opening and browsing of a set and the reports of its methods less than
// 100 MB beyond the same set with short values; a cut text is said once. A read that fails
// while a kind loads or a method report looks up (an unknown collation of a read column, a
// damaged page of a registered file, a column type SQLite cannot read) is said once, with the
// rows before it listed. A cycle's curve and image are read from its row when it is opened, as
// stored, only while its set is open, and a failed read is said then; the additions of an MKA
// cycle are read bounded. The light pass over a table goes a row at a time through large rows.
#include "boundedcolumns.h"
#include "emittedafter.h"
#include "curvepointstext.h"
#include "cyclecurveread.h"
#include "cycleimage.h"
#include "datamanager.h"
#include "historydatabase.h"
#include "historyfilecheck.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "historyload.h"
#include "listitems.h"
#include "loadeddigest.h"
#include "loadfigures.h"
#include "localdatabase.h"
#include "methodmodel.h"
#include "reportcontroller.h"
#include "signalrecorder.h"
#include "storedreportreader.h"
#include "tablepass.h"
#include "textcharacters.h"
#include "mkaadditionmodel.h"
#include "standardisationlogmodel.h"
#include "titrationlogmodel.h"
#include "titrationmodel.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPointer>
#include <QRandomGenerator>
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
    QVERIFY(emittedAfter(dm.reportController(), &ReportController::methodReportsEnded,
                         [&] { dm.reportController()->endMethodReports(); }));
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

// A curve of `points` points: two of their own, the same point over and over, one of its own.
QString longCurve(int points)
{
    return QStringLiteral("'(0.000|1.0),(0.100|2.5),' || replace(printf('%.*c', %1, 'x'), 'x', '(1.250|7.5),') "
                          "|| '(9.900|3.3)'")
        .arg(points - 3);
}

// A PNG image of noise that the interface shows, of nearly as many bytes as it shows.
QByteArray largestShownImage()
{
    QImage image(1100, 900, QImage::Format_RGB32);
    QRandomGenerator noise(7);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = noise.generate() | 0xff000000u;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG", 0);
    return bytes;
}

// The first cycle row of the file, as stored.
struct StoredCycle
{
    int titrationId = 0;
    int cycleNo = 0;
    // The curve's text in UTF-8, read as bytes: no conversion of a long text.
    QByteArray curve;
    QByteArray image;
};

StoredCycle firstStoredCycle(const QString &path)
{
    StoredCycle stored;
    HistoryDatabase db(path);
    QSqlQuery query(db.database());
    if (query.exec(QStringLiteral("SELECT titrationId, cycleNo, CAST(graphPoints AS BLOB), cycleImage "
                                  "FROM titrationCycleTable ORDER BY _rowid_ LIMIT 1"))
        && query.next()) {
        stored.titrationId = query.value(0).toInt();
        stored.cycleNo = query.value(1).toInt();
        stored.curve = query.value(2).toByteArray();
        stored.image = query.value(3).toByteArray();
    }
    return stored;
}

// The loaded cycle of the titration or standardisation entry of run `titrationId`.
TitrationCycleModel *loadedCycle(DataManager &dm, int titrationId, int cycleNo)
{
    QList<TitrationCycleModel *> cycles;
    for (TitrationLogModel *log : items(dm.titrationLogList())) {
        if (log->titrationModel()->id() == titrationId)
            cycles += items(log->titrationcycles());
    }
    for (StandardisationLogModel *log : items(dm.standLogList())) {
        if (log->titrationModel()->id() == titrationId)
            cycles += items(log->titrationcycles());
    }
    for (TitrationCycleModel *cycle : cycles) {
        if (cycle->cycleNo() == cycleNo)
            return cycle;
    }
    return nullptr;
}

QPointF pointAt(DataManager &dm, int index)
{
    QQmlListProperty<Points> points = dm.points();
    Points *point = points.at(&points, index);
    return point ? QPointF(point->pointx(), point->pointy()) : QPointF(-1, -1);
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
    void openedCycleReadsItsRow_data();
    void openedCycleReadsItsRow();
    void cycleOfASetNoLongerOpenIsNotRead_data();
    void cycleOfASetNoLongerOpenIsNotRead();
    void openedCurveIsReadInSteps_data();
    void openedCurveIsReadInSteps();
    void curveReadsTheSameInAnyPieces_data();
    void curveReadsTheSameInAnyPieces();
    void droppedCurveReadIsSaid_data();
    void droppedCurveReadIsSaid();
    void additionsReadBounded();
    void passGoesRowByRowThroughLargeRows();
    void leadingCharactersOfLongValues_data();
    void leadingCharactersOfLongValues();
    void shortTextsCountCharactersAsSQLite_data();
    void shortTextsCountCharactersAsSQLite();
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
    // Read when a cycle is opened, not kept in the records.
    QTest::newRow("50 MB curves and images of cycles")
        << 3
        << QStringList {QStringLiteral("UPDATE titrationCycleTable SET graphPoints = %1 WHERE rowid = "
                                       "(SELECT min(rowid) FROM titrationCycleTable)")
                            .arg(longCurve(big / 12)),
                        QStringLiteral("UPDATE titrationCycleTable SET cycleImage = zeroblob(%1) WHERE rowid = "
                                       "(SELECT max(rowid) FROM titrationCycleTable)")
                            .arg(big)}
        << -1 << 0;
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

    // Opening, the reports of its methods, then every field of every record read, as the
    // lists' bindings read them.
    const auto openAndBrowse = [](DataManager &dm, const QString &path) {
        QVERIFY(loadHistoryFile(dm, path));
        reportMethods(dm);
        QVERIFY(!LoadedDigest::text(dm, LoadedDigest::Cycles::AsKept).isEmpty());
    };
    qint64 shortGrowth = 0;
    {
        DataManager dm;
        shortGrowth = LoadFigures::peakGrowthKb([&] { openAndBrowse(dm, shortPath); });
        QCOMPARE(items(dm.titrationLogList()).size(), titrations);
    }
    DataManager dm;
    SignalRecorder recorder(&dm);
    const qint64 longGrowth = LoadFigures::peakGrowthKb([&] { openAndBrowse(dm, longPath); });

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

void BoundedReadsTest::openedCycleReadsItsRow_data()
{
    // SQL values of the first cycle row's curve and image; empty keeps the generated one,
    // ":png" is largestShownImage().
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("image");
    // Whether the opened cycle shows the stored curve and image; otherwise none.
    QTest::addColumn<bool>("curveShown");
    QTest::addColumn<bool>("imageShown");
    QTest::addColumn<int>("said");
    // Statements on the file before.
    QTest::addColumn<QStringList>("before");

    const int big = 50 * 1000 * 1000;
    QTest::newRow("50 MB curve") << longCurve(big / 12) << QString() << true << false << 0 << QStringList();
    QTest::newRow("image as large as is shown")
        << QString() << QStringLiteral(":png") << true << true << 0 << QStringList();
    QTest::newRow("50 MB image, larger than is shown")
        << QString() << QStringLiteral("zeroblob(%1)").arg(big) << true << false << 0 << QStringList();
    QTest::newRow("curve past the size bound")
        << repeated(HistoryFileCheck::valueLimit + 1, '1') << QString() << false << false << 1 << QStringList();
    // The row is found by its own id, not by the column's values.
    QTest::newRow("a column named rowid")
        << QString() << QStringLiteral(":png") << true << true << 0
        << QStringList {QStringLiteral("ALTER TABLE titrationCycleTable ADD COLUMN rowid")};
}

void BoundedReadsTest::openedCycleReadsItsRow()
{
    QFETCH(QString, curve);
    QFETCH(QString, image);
    QFETCH(bool, curveShown);
    QFETCH(bool, imageShown);
    QFETCH(int, said);
    QFETCH(QStringList, before);

    const QString path = HistoryFileFixture::downloadPath(serial, 1700000005);
    HistoryDatabase::Contents contents = smallSet();
    contents.cycleImages = false;
    QVERIFY(HistoryDatabase::write(path, contents));
    QVERIFY(before.isEmpty() || change(path, before));
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        QVERIFY(query.prepare(QStringLiteral("UPDATE titrationCycleTable SET graphPoints = %1, cycleImage = %2 "
                                             "WHERE _rowid_ = (SELECT min(_rowid_) FROM titrationCycleTable)")
                                  .arg(curve.isEmpty() ? QStringLiteral("graphPoints") : curve,
                                       image.isEmpty() ? QStringLiteral("cycleImage") : image)));
        if (image == QLatin1String(":png"))
            query.bindValue(QStringLiteral(":png"), largestShownImage());
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
    }
    QVERIFY(registered(path));
    const StoredCycle stored = firstStoredCycle(path);
    QVERIFY(stored.cycleNo > 0);
    QVERIFY(image != QLatin1String(":png") || CycleImage::isAcceptedPng(stored.image));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    // Nothing of the curve or image is read while the set loads.
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    TitrationCycleModel *cycle = loadedCycle(dm, stored.titrationId, stored.cycleNo);
    QVERIFY(cycle);
    QVERIFY(cycle->graphPoints().isEmpty() && cycle->cycleImage().isEmpty());

    // Opened as the data log opens it.
    const QString shownCurve = dm.cycleCurve(cycle);
    dm.cycleTabularData(shownCurve);
    const QByteArray shownImage = dm.cycleImageBytes(cycle);
    const QString imageUrl = dm.cycleImageByteArray(shownImage);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), said);
    QQmlListProperty<Points> points = dm.points();
    if (curveShown) {
        QVERIFY(shownCurve.toUtf8() == stored.curve);
        QCOMPARE(points.count(&points), stored.curve.count(',') + 1);
        const QList<QPointF> head = CurvePointsText::parse(QString::fromUtf8(stored.curve.left(stored.curve.indexOf("),") + 1)));
        const QList<QPointF> tail = CurvePointsText::parse(QString::fromUtf8(stored.curve.mid(stored.curve.lastIndexOf(',') + 1)));
        QCOMPARE(pointAt(dm, 0), QPointF(float(head.first().x()), float(head.first().y())));
        QCOMPARE(pointAt(dm, points.count(&points) - 1), QPointF(float(tail.first().x()), float(tail.first().y())));
    } else {
        QVERIFY(shownCurve.isEmpty());
    }
    if (imageShown) {
        QVERIFY(!stored.image.isEmpty());
        QVERIFY(shownImage == stored.image);
        QCOMPARE(imageUrl, QStringLiteral("data:image/jpg;base64,") + QString::fromLatin1(stored.image.toBase64()));
    } else {
        QVERIFY(shownImage.isEmpty());
    }

    // Opened again: a failed read is said once per set.
    if (said > 0) {
        dm.cycleCurve(cycle);
        QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), said);
    }
}

// The curve of an opened cycle is read from the event loop a piece at a time, and its table
// then holds the points that reading the curve whole gives: a 50 MB curve over many turns, a
// short one, a curve ending in an empty point, a number, a UTF-16 file's text.
void BoundedReadsTest::openedCurveIsReadInSteps_data()
{
    QTest::addColumn<QString>("curve");
    QTest::addColumn<QString>("encoding");
    QTest::addColumn<bool>("severalTurns");

    QTest::newRow("50 MB curve") << longCurve(50 * 1000 * 1000 / 12) << QStringLiteral("UTF-8") << true;
    QTest::newRow("short curve") << QString() << QStringLiteral("UTF-8") << false;
    QTest::newRow("ending in an empty point")
        << QStringLiteral("'(0.5|1.5),(0.6|1.6),'") << QStringLiteral("UTF-8") << false;
    QTest::newRow("a number") << QStringLiteral("2.5") << QStringLiteral("UTF-8") << false;
    QTest::newRow("UTF-16 file") << longCurve(100000) << QStringLiteral("UTF-16le") << false;
}

void BoundedReadsTest::openedCurveIsReadInSteps()
{
    QFETCH(QString, curve);
    QFETCH(QString, encoding);
    QFETCH(bool, severalTurns);

    const QString path = HistoryFileFixture::downloadPath(serial, 1700000006);
    QVERIFY(writeInEncoding(path, encoding));
    if (!curve.isEmpty()) {
        QVERIFY(change(path, {QStringLiteral("UPDATE titrationCycleTable SET graphPoints = %1 WHERE _rowid_ = "
                                             "(SELECT min(_rowid_) FROM titrationCycleTable)")
                                  .arg(curve)}));
    }
    QVERIFY(registered(path));
    const StoredCycle stored = firstStoredCycle(path);

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    TitrationCycleModel *cycle = loadedCycle(dm, stored.titrationId, stored.cycleNo);
    QVERIFY(cycle);

    // The points of the curve read whole.
    dm.cycleTabularData(dm.cycleCurve(cycle));
    QQmlListProperty<Points> points = dm.points();
    const int count = points.count(&points);
    QVERIFY(count > 0);
    QList<int> sampled {0, count / 3, count / 2, count - 1};
    for (int index = 1; index < count; index += 9973)
        sampled << index;
    QList<QPointF> expected;
    for (int index : qAsConst(sampled))
        expected << pointAt(dm, index);

    int turns = 0;
    QTimer turn;
    turn.setInterval(0);
    connect(&turn, &QTimer::timeout, [&turns] { ++turns; });
    turn.start();
    dm.showCycleCurve(cycle);
    QCOMPARE(points.count(&points), 0);
    QVERIFY(QTest::qWaitFor([&] { return points.count(&points) > 0; }, historyLoadTimeoutMs));
    turn.stop();
    QCOMPARE(points.count(&points), count);
    for (int at = 0; at < sampled.size(); ++at)
        QCOMPARE(pointAt(dm, sampled.at(at)), expected.at(at));
    if (severalTurns)
        QVERIFY2(turns > 10, qPrintable(QString::number(turns)));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
}

// A curve is read to the same points whatever the size of the pieces it is read in: a
// character of two, three or four bytes split between two pieces is read whole, and a NUL is a
// character of its field wherever a piece ends.
void BoundedReadsTest::curveReadsTheSameInAnyPieces_data()
{
    QTest::addColumn<int>("pieceBytes");
    for (int bytes : {1, 2, 3, 5, 7, 13, 64, 4096, CycleCurveRead::defaultPieceBytes})
        QTest::newRow(qPrintable(QStringLiteral("%1 bytes").arg(bytes))) << bytes;
}

void BoundedReadsTest::curveReadsTheSameInAnyPieces()
{
    QFETCH(int, pieceBytes);

    QByteArray stored;
    for (int point = 0; point < 60; ++point) {
        const QByteArray number = QByteArray::number(point);
        stored += "(" + number + ".5|" + number + "),";
        stored += "(" + number + QByteArray("\0|2.5", 5) + "),";
        stored += "(\xC3\xA9" + number + "|3\xE2\x82\xAC),(7." + number + "|\xF0\x9F\x98\x80),";
        stored += "(1e" + QByteArray::number(point % 5) + QByteArray("|8\0", 3) + "\xE2\x82\xAC),";
    }
    stored += QByteArray("(4.25|\0", 7);
    QVector<float> wholeX;
    QVector<float> wholeY;
    const QString text = QString::fromUtf8(stored.constData(), stored.size());
    QCOMPARE(text.count(QChar(0)), 121);
    CurvePointsText::read(text, wholeX, wholeY);
    QCOMPARE(wholeX.size(), 301);
    QCOMPARE(wholeX.at(4), 1.0f);
    QCOMPARE(wholeY.at(7), 0.0f);

    const QString path = HistoryFileFixture::downloadPath(serial, 1700000009);
    QVERIFY(HistoryDatabase::write(path, smallSet()));
    qint64 row = 0;
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        QVERIFY(query.exec(QStringLiteral("SELECT min(rowid) FROM titrationCycleTable")) && query.next());
        row = query.value(0).toLongLong();
        QVERIFY(query.prepare(QStringLiteral("UPDATE titrationCycleTable SET graphPoints = :curve WHERE rowid = :row")));
        query.bindValue(QStringLiteral(":curve"), text);
        query.bindValue(QStringLiteral(":row"), row);
        QVERIFY2(query.exec(), qPrintable(query.lastError().text()));
        QVERIFY(query.exec(QStringLiteral("SELECT length(CAST(graphPoints AS BLOB)) FROM titrationCycleTable WHERE rowid = %1").arg(row))
                && query.next());
        QCOMPARE(query.value(0).toInt(), stored.size());
    }
    QVERIFY(registered(path));
    DataManager dm;
    QVERIFY(loadHistoryFile(dm, path));

    CycleCurveRead read(row, QStringLiteral("rowid"), pieceBytes);
    int steps = 0;
    CycleCurveRead::State state = CycleCurveRead::State::Reading;
    while (state == CycleCurveRead::State::Reading && steps <= stored.size())
        state = read.step(), ++steps;
    QCOMPARE(state, CycleCurveRead::State::Done);
    QCOMPARE(steps, (stored.size() + pieceBytes - 1) / pieceBytes);
    QCOMPARE(read.x(), wholeX);
    QCOMPARE(read.y(), wholeY);
}

// A curve read dropped because another set was opened, or the connection pointed at the local
// file, is said to the interface: it no longer shows that a curve is being read.
void BoundedReadsTest::droppedCurveReadIsSaid_data()
{
    QTest::addColumn<bool>("otherSet");
    QTest::newRow("another set opened") << true;
    QTest::newRow("connection pointed at the local file") << false;
}

void BoundedReadsTest::droppedCurveReadIsSaid()
{
    QFETCH(bool, otherSet);

    const QString first = HistoryFileFixture::downloadPath(serial, 1700000010);
    const QString second = HistoryFileFixture::downloadPath(serial, 1700000011);
    for (const QString &path : {first, second}) {
        QVERIFY(HistoryDatabase::write(path, smallSet()));
        QVERIFY(registered(path));
    }
    QVERIFY(change(first, {QStringLiteral("UPDATE titrationCycleTable SET graphPoints = %1 WHERE rowid = "
                                          "(SELECT min(rowid) FROM titrationCycleTable)")
                               .arg(longCurve(10 * 1000 * 1000 / 12))}));
    const StoredCycle stored = firstStoredCycle(first);

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, first));
    TitrationCycleModel *cycle = loadedCycle(dm, stored.titrationId, stored.cycleNo);
    QVERIFY(cycle);
    // What the interface last learnt of the read, each time it is told.
    bool saidReading = false;
    int said = 0;
    connect(&dm, &DataManager::pointsChanged, this, [&] {
        saidReading = dm.curveReading();
        ++said;
    });
    dm.showCycleCurve(cycle);
    QVERIFY(saidReading);
    if (otherSet)
        QVERIFY(dm.getConnectionFromDb(second, 2, serial, 0, 0, 0, 0, 0));
    else
        QVERIFY(LocalDatabase::pointDefaultAtLocal());
    QVERIFY(dm.curveReading());
    said = 0;
    QTRY_VERIFY_WITH_TIMEOUT(!dm.curveReading(), historyLoadTimeoutMs);
    QTRY_VERIFY_WITH_TIMEOUT(said > 0 && !saidReading, historyLoadTimeoutMs);
    QQmlListProperty<Points> points = dm.points();
    QCOMPARE(points.count(&points), 0);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
}

void BoundedReadsTest::cycleOfASetNoLongerOpenIsNotRead_data()
{
    // Whether another set is opened; otherwise the connection goes back to the local file.
    QTest::addColumn<bool>("otherSet");
    QTest::newRow("another set opened") << true;
    QTest::newRow("connection pointed at the local file") << false;
}

void BoundedReadsTest::cycleOfASetNoLongerOpenIsNotRead()
{
    QFETCH(bool, otherSet);

    // Two sets alike but for the curve of their first cycle row.
    const QString first = HistoryFileFixture::downloadPath(serial, 1700000006);
    const QString second = HistoryFileFixture::downloadPath(serial, 1700000007);
    for (const QString &path : {first, second}) {
        QVERIFY(HistoryDatabase::write(path, smallSet()));
        QVERIFY(change(path, {QStringLiteral("UPDATE titrationCycleTable SET graphPoints = '(%1|1.0)' WHERE rowid = "
                                             "(SELECT min(rowid) FROM titrationCycleTable)")
                                  .arg(path == first ? 1 : 2)}));
        QVERIFY(registered(path));
    }
    const StoredCycle stored = firstStoredCycle(first);

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, first));
    QPointer<TitrationCycleModel> cycle = loadedCycle(dm, stored.titrationId, stored.cycleNo);
    QVERIFY(cycle);
    QCOMPARE(dm.cycleCurve(cycle), QStringLiteral("(1|1.0)"));

    // The records of the set before are released only from the event loop: the interface may
    // still ask for one.
    if (otherSet)
        QVERIFY(dm.getConnectionFromDb(second, 2, serial, 0, 0, 0, 0, 0));
    else
        QVERIFY(LocalDatabase::pointDefaultAtLocal());
    QVERIFY(cycle);
    QVERIFY(dm.cycleCurve(cycle).isEmpty());
    QVERIFY(dm.cycleImageBytes(cycle).isEmpty());
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
}

// The additions of an MKA cycle are read bounded as the loaders read: a value past the size
// bound (in a column of REAL affinity, whose typeof() SQLite reads whole) is cut, and the set
// is said.
void BoundedReadsTest::additionsReadBounded()
{
    const QString path = HistoryFileFixture::downloadPath(serial, 1700000008);
    QVERIFY(HistoryDatabase::write(path, smallSet()));
    int run = 0;
    int cycleNo = 0;
    {
        HistoryDatabase db(path);
        QSqlQuery query(db.database());
        QVERIFY(query.exec(QStringLiteral("SELECT titrationID, cycleNo FROM mkaAdditionTable ORDER BY rowid LIMIT 1")) && query.next());
        run = query.value(0).toInt();
        cycleNo = query.value(1).toInt();
    }
    QVERIFY(registered(path));
    // The cycle's last addition holds a value past the size bound (the import refuses it): it is
    // read by its first characters, cut and said, as a shown text past the bound is.
    QVERIFY(change(path, {QStringLiteral("UPDATE mkaAdditionTable SET volume = %1 WHERE rowid = "
                                         "(SELECT max(rowid) FROM mkaAdditionTable WHERE titrationID = %2 AND cycleNo = %3)")
                              .arg(repeated(HistoryFileCheck::valueLimit + 1, 'V'))
                              .arg(run)
                              .arg(cycleNo)}));

    DataManager dm;
    SignalRecorder recorder(&dm);
    QVERIFY(loadHistoryFile(dm, path));
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 0);
    dm.additionTabularData(cycleNo, run);
    const QList<MKAadditionModel *> additions = items(dm.mkaAdditionLists());
    QCOMPARE(additions.size(), 3);
    QCOMPARE(additions.at(0)->additionNo(), 1);
    QCOMPARE(additions.at(1)->additionNo(), 2);
    QCOMPARE(additions.at(1)->volume(), 0.5f);
    QCOMPARE(additions.at(2)->additionNo(), 3);
    QCOMPARE(recorder.count(QStringLiteral("historyFileNotUsable")), 1);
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
    // A column named rowid gives the same number for every row, not the rows' ids. (A file
    // whose columns take all three names is refused.)
    QTest::newRow("a column named rowid")
        << QStringLiteral("UTF-8") << many.arg(QChar(0x00E9)) << QStringList {QStringLiteral("rowid")};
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

// Every bound on a short text counts characters as SQLite's substr and length do, so what the
// program keeps is what substr(text, 1, 256) gives and a cut is said only where length() is past
// the bound: the loaders' values, a report record's short columns and the runs of its texts.
void BoundedReadsTest::shortTextsCountCharactersAsSQLite_data()
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\xA7\xAA");
    QTest::addColumn<QString>("text");
    QTest::newRow("200 emoji") << emoji.repeated(200);
    QTest::newRow("256 emoji") << emoji.repeated(256);
    QTest::newRow("257 emoji") << emoji.repeated(257);
    QTest::newRow("255 letters and an emoji") << QString(255, QLatin1Char('a')) + emoji;
    QTest::newRow("256 letters and an emoji") << QString(256, QLatin1Char('a')) + emoji;
    QTest::newRow("accents") << QString::fromUtf8("\xC3\xA9").repeated(300);
    QTest::newRow("257 letters") << QString(257, QLatin1Char('a'));
}

void BoundedReadsTest::shortTextsCountCharactersAsSQLite()
{
    QFETCH(QString, text);
    using StoredReportReader::TextBound;

    QString kept;
    bool longer = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("counting"));
        db.setDatabaseName(QStringLiteral(":memory:"));
        QVERIFY(db.open());
        QSqlQuery query(db);
        QVERIFY(query.prepare(QStringLiteral("SELECT substr(:text, 1, %1), length(:text) > %1").arg(BoundedColumns::shortTextLength)));
        query.bindValue(QStringLiteral(":text"), text);
        QVERIFY(query.exec() && query.next());
        kept = query.value(0).toString();
        longer = query.value(1).toBool();
        query.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("counting"));

    bool cut = false;
    QCOMPARE(BoundedColumns::shortValue(text, &cut).toString(), kept);
    QCOMPARE(cut, longer);
    cut = false;
    QCOMPARE(StoredReportReader::shortText(text, &cut), kept);
    QCOMPARE(cut, longer);

    // The same text as a run between separators of a report, in pieces split at any unit.
    const QString report = QStringLiteral("[") + text + QStringLiteral(",") + text + QStringLiteral("]");
    for (int piece : {1, 7, 64, report.size()}) {
        TextBound bound(StoredReportReader::reportStringLength);
        for (int at = 0; at < report.size(); at += piece)
            QVERIFY(bound.add(report.constData() + at, qMin(piece, report.size() - at)));
        QCOMPARE(bound.text(), QStringLiteral("[") + kept + QStringLiteral(",") + kept + QStringLiteral("]"));
        QCOMPARE(bound.cut(), longer);
    }

    // A report bounded in characters keeps as many characters, not UTF-16 units.
    TextBound whole(text.size() / 2);
    whole.add(text.constData(), text.size());
    QCOMPARE(whole.tooLong(), TextCharacters::count(text) > text.size() / 2);
}

#include "tst_boundedreads.moc"
