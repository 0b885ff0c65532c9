// Data service: what loading a whole history set yields and leaves behind — every loaded
// record of a generated set exactly as recorded, the history file's bytes untouched, and the
// records of a set released when another set is opened.
#include "datamanager.h"

#include "calibrationmodel.h"
#include "measurementmodel.h"

#include "historydatabase.h"
#include "historyfilefixture.h"
#include "listitems.h"
#include "loadeddigest.h"
#include "localdatabase.h"
#include "signalrecorder.h"

#include <QFile>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QtTest>

namespace {

constexpr int loadTimeoutMs = 20000;

// A set with rows of every kind: titration and MKA entries with cycles, curve texts, images
// and additions, standardisations, calibrations of every electrode type, measurements and
// methods with their setup rows.
QString smallSet()
{
    const QString path = HistoryDatabase::newHistoryPath();
    HistoryDatabase db(path);
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 5;
    contents.mkaLogs = 2;
    contents.standardisationLogs = 2;
    contents.calibrationLogs = 5;
    contents.measurementLogs = 2;
    contents.methods = 2;
    contents.cyclesPerLog = 2;
    contents.additionsPerMkaCycle = 2;
    if (!db.generate(contents))
        qWarning("cannot generate %s: %s", qPrintable(path), qPrintable(db.lastError()));
    return path;
}

} // namespace

class TestLoadedSets : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void everyLoadedRecordAsRecorded();
    void historyFileUnchangedByLoading_data();
    void historyFileUnchangedByLoading();
    void openingASetReleasesThePrevious();
    void connectionPointedElsewhereEndsTheLoad();
};

void TestLoadedSets::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

// The digest was taken from the loaders that built every record with its own table reads and
// read the cycles of every entry with a query of their own; loading must give the same
// records field for field, whatever it reads once per set.
void TestLoadedSets::everyLoadedRecordAsRecorded()
{
    const QString path = smallSet();
    DataManager dm;
    QCOMPARE(LoadedDigest::loadAllKinds(dm, path), 5 + 2 + 2 + 5 + 2 + 2);
    const QString text = LoadedDigest::text(dm);
    QVERIFY(text.contains(QLatin1String("titration[0].titrationcycles[1].cycleImage=")));
    QVERIFY(text.contains(QLatin1String("mka[1].mkacycles.size=2")));
    QVERIFY(text.contains(QLatin1String("calibration[4].calibrationcycles.size=3")));
    if (qEnvironmentVariableIsSet("ZZ_DIGEST_DUMP")) {
        QFile dump(qEnvironmentVariable("ZZ_DIGEST_DUMP"));
        QVERIFY(dump.open(QIODevice::WriteOnly));
        dump.write(text.toUtf8());
    }
    QCOMPARE(LoadedDigest::digest(dm), QByteArray("bde0f71c77033b376969a3a0babbf85e26bb533fe967b0b3873e9e9bff28a906"));
}

void TestLoadedSets::historyFileUnchangedByLoading_data()
{
    QTest::addColumn<QStringList>("droppedTables");
    // 0 for the small set, else the entries of a generated year of work.
    QTest::addColumn<int>("yearOfWorkLogs");
    QTest::newRow("as the titrator writes it") << QStringList() << 0;
    // Tables the record constructors create where they are missing, when they are built
    // for the instrument side.
    QTest::newRow("without the tables records create for themselves")
        << QStringList({QStringLiteral("titrationTable"), QStringLiteral("calibrationTable"),
                        QStringLiteral("electrodeSetupTable_import"), QStringLiteral("titrantSetupTable_import"),
                        QStringLiteral("titrationSetupTable_import"), QStringLiteral("mkaTitrationCycleTable")})
        << 0;
    // Many calibrations among the entries, each read for its figures.
    QTest::newRow("a year of work") << QStringList() << 120;
}

void TestLoadedSets::historyFileUnchangedByLoading()
{
    QFETCH(QStringList, droppedTables);
    QFETCH(int, yearOfWorkLogs);
    QString path = smallSet();
    if (yearOfWorkLogs > 0) {
        path = HistoryDatabase::newHistoryPath();
        QVERIFY(HistoryDatabase::write(path, HistoryDatabase::yearOfWork(yearOfWorkLogs)));
    }
    {
        const QString connection = QStringLiteral("drop-tables");
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(path);
            QVERIFY(db.open());
            QSqlQuery drop(db);
            for (const QString &table : droppedTables)
                QVERIFY2(drop.exec(QStringLiteral("DROP TABLE ") + table), qPrintable(table));
        }
        QSqlDatabase::removeDatabase(connection);
    }
    const QByteArray before = HistoryFileFixture::digestOf(path);
    const QStringList schemaBefore = HistoryFileFixture::schemaOf(path);
    QVERIFY(!before.isEmpty());

    DataManager dm;
    SignalRecorder recorder(&dm);
    dm.getConnectionFromDb(path, 1, QStringLiteral("SN1001"), 0, 0, 0, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, loadTimeoutMs);
    QCOMPARE(items(dm.titrationLogList()).size(), yearOfWorkLogs > 0 ? yearOfWorkLogs * 3 / 4 : 5);
    QCOMPARE(items(dm.methodLogList()).size(), yearOfWorkLogs > 0 ? 3 : 2);
    // Opened again, the way a user goes back to the same set.
    recorder.clear();
    dm.getConnectionFromDb(path, 1, QStringLiteral("SN1001"), 0, 0, 0, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, loadTimeoutMs);
    QSqlDatabase::database().close();

    QCOMPARE(HistoryFileFixture::schemaOf(path), schemaBefore);
    QCOMPARE(HistoryFileFixture::digestOf(path), before);
}

// Opening a set lets go of the records of the set shown before, with their cycles, points and
// sub-records, once the interface has been given the new lists; memory does not grow with the
// number of openings.
void TestLoadedSets::openingASetReleasesThePrevious()
{
    const QString first = smallSet();
    const QString second = smallSet();
    DataManager dm;
    SignalRecorder recorder(&dm);
    dm.getConnectionFromDb(first, 1, QStringLiteral("SN1001"), 0, 0, 0, 0, 0);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, loadTimeoutMs);

    TitrationLogModel *titration = items(dm.titrationLogList()).first();
    QList<QPointer<QObject>> loaded {
        titration,
        items(titration->titrationcycles()).first(),
        titration->methodModel()->titrationSetupModel(),
        titration->standardisationLogModel()->methodModel()->electrodeSetupModel(),
        items(items(dm.mkaLogList()).first()->mkacycles()).first(),
        items(dm.standLogList()).first(),
        items(items(dm.calibrationLogList()).first()->calibrationcycles()).first(),
        items(dm.calibrationLogList()).first()->calibrationModel(),
        items(dm.measurementLogList()).first()->methodModel()->titrantSetupModel(),
        items(dm.measurementLogList()).first()->measurementModel(),
        items(dm.methodLogList()).first()->electrodeSetupModel(),
        items(dm.methodLogList()).first(),
    };
    // A search leaves records out of the visible list; they go as well.
    dm.searchText(QStringLiteral("no such method"));
    QVERIFY(items(dm.titrationLogList()).isEmpty());

    // When the interface hears of the new, empty list, the old records are still there.
    bool aliveAtSignal = false;
    int listedAtSignal = -1;
    const QMetaObject::Connection connection = connect(&dm, &DataManager::titrationListChanged, this, [&] {
        aliveAtSignal = !loaded.first().isNull();
        listedAtSignal = items(dm.titrationLogList()).size();
    });
    recorder.clear();
    dm.getConnectionFromDb(second, 2, QStringLiteral("SN1001"), 0, 0, 0, 0, 0);
    disconnect(connection);
    QVERIFY(aliveAtSignal);
    QCOMPARE(listedAtSignal, 0);

    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, loadTimeoutMs);
    for (int i = 0; i < loaded.size(); ++i)
        QVERIFY2(loaded.at(i).isNull(), qPrintable(QString::number(i)));
    QCOMPARE(items(dm.titrationLogList()).size(), 5);

    // Reloading one kind lets go of its records too.
    QPointer<QObject> method = items(dm.methodLogList()).first();
    recorder.clear();
    dm.getMethodLogListFromDb(2);
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 1, loadTimeoutMs);
    QVERIFY(method.isNull());
    QCOMPARE(items(dm.methodLogList()).size(), 2);
}

// The rows of a kind are read in its first tick; if the connection no longer names the file
// the set was opened from, the kinds end without rows instead of loading another file's.
void TestLoadedSets::connectionPointedElsewhereEndsTheLoad()
{
    const QString set = smallSet();
    const QString other = smallSet();
    DataManager dm;
    SignalRecorder recorder(&dm);
    dm.getConnectionFromDb(set, 1, QStringLiteral("SN1001"), 0, 0, 0, 0, 0);
    {
        QSqlDatabase db = QSqlDatabase::database();
        db.close();
        db.setDatabaseName(other);
        QVERIFY(db.open());
    }
    QTRY_COMPARE_WITH_TIMEOUT(recorder.count(QStringLiteral("finished")), 6, loadTimeoutMs);
    QCOMPARE(recorder.count(QStringLiteral("titrationUpdated")), 0);
    QVERIFY(items(dm.titrationLogList()).isEmpty());
    QVERIFY(items(dm.methodLogList()).isEmpty());
}

QTEST_MAIN(TestLoadedSets)
#include "tst_loadedsets.moc"
