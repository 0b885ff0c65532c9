// End to end with a fake titrator behind the link: discovery lists it, an
// import downloads its database and registers it as a history file set whose
// counts are those of the served database, and every other way an import can
// end is told apart, crafted files among them.
#include "craftedhistory.h"
#include "datamanager.h"
#include "faketitratorprocess.h"
#include "gzipbody.h"
#include "heldregistrationchecks.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "localdatabase.h"
#include "loginfo.h"
#include "outcomewait.h"
#include "titratordevice.h"
#include "titratormanager.h"
#include "titratormodel.h"
#include "titratornet.h"

#include <QJsonObject>
#include <QMutex>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString serial = QStringLiteral("K450-E2E");
// A second titrator, at the fixed address.
const QString secondSerial = QStringLiteral("K450-E2F");

QDateTime httpTime(const QString &text)
{
    QDateTime time = QLocale::c().toDateTime(text, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    time.setTimeSpec(Qt::UTC);
    return time;
}

QString downloadPathOf(const QString &serialNumber, const QString &lastModified)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/DBFolder/")
        + serialNumber + QStringLiteral("/DB_") + QString::number(httpTime(lastModified).toSecsSinceEpoch());
}

} // namespace

class HistoryImportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void discoveredTitratorIsListed();
    void importRegistersServedDatabase();
    void importOutcomes_data();
    void importOutcomes();
    void secondImportWhileTheCheckRuns();
    void twoTitratorsImportAtOnce_data();
    void twoTitratorsImportAtOnce();
    void folderSwappedDuringTheRegistration_data();
    void folderSwappedDuringTheRegistration();
    void quitDuringTheCheckThenImport_data();
    void quitDuringTheCheckThenImport();
    void folderEntriesAtAnImport_data();
    void folderEntriesAtAnImport();
    void refusedFileSetAsideWhileUnchanged();
    void fileOfTheDownloadsNameLeftAsFound();

private:
    QJsonObject servedTitrator(const QString &database, const QString &lastModified) const;
    TitratorModel *listed(const QString &serial);
    // Serves the database at `served` as last modified at `lastModified`, the titrator online.
    bool serve(const QString &served, const QString &lastModified);
    static QStringList historyRows();

    QTemporaryDir m_root;
    FakeTitratorProcess m_fake;
    QString m_served;
    DataManager *m_dm = nullptr;
    LogInfo *m_logInfo = nullptr;
};

void HistoryImportTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    QVERIFY2(TitratorNet::isolate(true, &error), qPrintable(error));
    QVERIFY(m_root.isValid());

    m_served = m_root.filePath(QStringLiteral("LanthorDB"));
    QVERIFY(HistoryDatabase::write(m_served, HistoryFileFixture::servedContents(QStringLiteral("Bench E2E"))));

    // Found only by discovery: it answers the broadcast with its information.
    m_fake.setTitrators({servedTitrator(m_served, QStringLiteral("Sun, 07 Mar 2021 09:05:08 GMT"))});
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::ChildNamespace, &error), qPrintable(error));

    // As start-up does: the local database, the records, then the data service,
    // which creates the registry.
    QVERIFY(LocalDatabase::open());
    new TitratorModel;
    new HistoryFileModel;
    m_logInfo = new LogInfo;
    m_dm = new DataManager;
}

void HistoryImportTest::cleanupTestCase()
{
    m_fake.stop();
}

QJsonObject HistoryImportTest::servedTitrator(const QString &database, const QString &lastModified) const
{
    QJsonObject titrator = FakeTitratorProcess::titrator(TitratorNet::discoveredAddress(), serial, database);
    titrator.insert(QStringLiteral("discoveryAnswer"), QStringLiteral("info"));
    titrator.insert(QStringLiteral("lastModified"), lastModified);
    return titrator;
}

bool HistoryImportTest::serve(const QString &served, const QString &lastModified)
{
    m_fake.setTitrators({servedTitrator(served, lastModified)});
    TitratorManager *manager = TitratorManager::tmPtr();
    if (!manager->getTitrator(serial)->online()) {
        manager->refresh();
        return QTest::qWaitFor([manager] { return manager->getTitrator(serial)->online(); }, outcomeWaitMs);
    }
    return manager->getTitrator(serial)->online();
}

TitratorModel *HistoryImportTest::listed(const QString &wanted)
{
    QQmlListProperty<TitratorModel> list = m_dm->titratorlist();
    for (int i = 0; i < list.count(&list); ++i) {
        if (list.at(&list, i)->serial() == wanted)
            return list.at(&list, i);
    }
    return nullptr;
}

void HistoryImportTest::discoveredTitratorIsListed()
{
    // The home screen's first showing: load, mark, refresh.
    m_dm->getTitratorListFromDB();
    m_dm->displayStatusNotConnected();
    TitratorManager::tmPtr()->refresh();

    QTRY_VERIFY_WITH_TIMEOUT(listed(serial), outcomeWaitMs);
    TitratorModel *row = listed(serial);
    QTRY_COMPARE_WITH_TIMEOUT(row->connectionStatus(), QStringLiteral("Connected"), outcomeWaitMs);
    QCOMPARE(row->name(), FakeTitratorProcess::info(serial).value(QStringLiteral("name")).toString());
    QCOMPARE(row->ipAddress(), TitratorNet::discoveredAddress());
    QCOMPARE(row->dBVersion(), QStringLiteral("1.7"));
    QVERIFY(!m_fake.datagrams().isEmpty());
}

void HistoryImportTest::importRegistersServedDatabase()
{
    QVERIFY(listed(serial));
    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy notAdded(m_dm, &DataManager::newDatabaseNotAdded);
    TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
    QVERIFY(added.wait(outcomeWaitMs));
    QCOMPARE(notAdded.count(), 0);

    m_logInfo->getTitratorDBFiles(serial);
    QCOMPARE(m_logInfo->dbCount(), 1);
    const LogInfo *set = m_logInfo->sets().first();
    QCOMPARE(set->titrationCount(), 4);
    QCOMPARE(set->standCount(), 2);
    QCOMPARE(set->calCount(), 3);
    QCOMPARE(set->measureCount(), 1);
    QCOMPARE(set->methodCount(), 2);
    QCOMPARE(set->titratorName(), QStringLiteral("Bench E2E"));
    // Named after the served Last-Modified time, and the served bytes exactly.
    QVERIFY2(set->lanthorDBName().endsWith(QStringLiteral("/DBFolder/K450-E2E/DB_1615107908")),
             qPrintable(set->lanthorDBName()));
    QCOMPARE(HistoryFileFixture::digestOf(set->lanthorDBName()), HistoryFileFixture::digestOf(m_served));
}

QStringList HistoryImportTest::historyRows()
{
    QStringList rows;
    QSqlQuery query(LocalDatabase::database());
    if (query.exec(QStringLiteral("SELECT * FROM historyFileTable ORDER BY id"))) {
        while (query.next()) {
            QStringList values;
            for (int i = 0; i < query.record().count(); ++i)
                values << query.value(i).toString();
            rows << values.join(QLatin1Char('|'));
        }
    }
    return rows;
}

// Runs after the first import (DB_1615107908, 07 Mar 2021 09:05:08), in order.
void HistoryImportTest::importOutcomes_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("lastModified");
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("local");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("fileLeft");
    // Earlier downloads without a row that this Import registers before its own.
    QTest::addColumn<int>("earlierRegistered");

    const QString registered = QStringLiteral("Sun, 07 Mar 2021 09:05:08 GMT");
    QTest::newRow("already registered") << "database" << registered << "1.7" << "" << "nothing new" << true << 0;
    QTest::newRow("same time, html body") << "html" << registered << "1.7" << "" << "nothing new" << true << 0;
    QTest::newRow("same time, another database") << "other database" << registered << "1.7" << "" << "nothing new" << true << 0;
    QTest::newRow("html body") << "html" << "Mon, 08 Mar 2021 10:00:01 GMT" << "1.7" << "" << "refused" << false << 0;
    QTest::newRow("empty body") << "empty" << "Mon, 08 Mar 2021 10:00:02 GMT" << "1.7" << "" << "refused" << false << 0;
    QTest::newRow("truncated database") << "truncated" << "Mon, 08 Mar 2021 10:00:03 GMT" << "1.7" << "" << "refused" << false << 0;
    QTest::newRow("database without log tables") << "no log tables" << "Mon, 08 Mar 2021 10:00:04 GMT" << "1.7" << ""
                                                 << "refused" << false << 0;
    QTest::newRow("local database cannot take the row") << "other database" << "Mon, 08 Mar 2021 10:00:05 GMT" << "1.7"
                                                        << "read-only" << "not stored" << true << 0;
    QTest::newRow("version mismatch") << "other database" << "Mon, 08 Mar 2021 10:00:06 GMT" << "1.6" << ""
                                      << "incompatible" << false << 0;
    QTest::newRow("titrator does not answer") << "silent" << "Mon, 08 Mar 2021 10:00:07 GMT" << "1.7" << ""
                                              << "none" << false << 0;
    // The next download after the one the local database could not take: that one is registered
    // first, and the Import says its own outcome.
    QTest::newRow("endless view in place of methodSetupTable")
        << "shape:endless view of methodSetupTable" << "Mon, 08 Mar 2021 10:00:10 GMT" << "1.7" << "" << "refused" << false << 1;
    QTest::newRow("generated column of 100 MB a row") << "shape:generated column of 100 MB a row"
                                                       << "Mon, 08 Mar 2021 10:00:11 GMT" << "1.7" << "" << "refused" << false << 0;
    // The database, gzip-coded though no compression was offered: stored as sent, no database.
    QTest::newRow("compressed database") << "compressed database" << "Mon, 08 Mar 2021 10:00:12 GMT" << "1.7" << ""
                                         << "refused" << false << 0;
    QTest::newRow("new set") << "other database" << "Mon, 08 Mar 2021 10:00:08 GMT" << "1.7" << "" << "added" << true << 0;
}

void HistoryImportTest::importOutcomes()
{
    QFETCH(QString, body);
    QFETCH(QString, lastModified);
    QFETCH(QString, version);
    QFETCH(QString, local);
    QFETCH(QString, outcome);
    QFETCH(bool, fileLeft);
    QFETCH(int, earlierRegistered);

    const QString served = m_root.filePath(QStringLiteral("served-") + QString::fromLatin1(QTest::currentDataTag()));
    HistoryDatabase::Contents other = HistoryFileFixture::servedContents(QStringLiteral("Other bench"));
    other.titrationLogs = 6; // and the MKA log: 7 titration entries
    if (body == QLatin1String("database")) {
        QVERIFY(QFile::copy(m_served, served));
    } else if (body == QLatin1String("other database") || body == QLatin1String("silent")) {
        QVERIFY(HistoryDatabase::write(served, other));
    } else if (body == QLatin1String("compressed database")) {
        const QString plain = served + QStringLiteral(".db");
        QVERIFY(HistoryDatabase::write(plain, other));
        QFile plainFile(plain);
        QVERIFY(plainFile.open(QIODevice::ReadOnly));
        QVERIFY(GzipBody::write(served, plainFile.readAll()));
    } else if (body == QLatin1String("html")) {
        QVERIFY(HistoryFileFixture::writeBytes(served, "<html><body>Service unavailable</body></html>\n"));
    } else if (body == QLatin1String("empty")) {
        QVERIFY(HistoryFileFixture::writeBytes(served, QByteArray()));
    } else if (body == QLatin1String("truncated")) {
        QVERIFY(HistoryDatabase::write(served, other));
        QFile file(served);
        QVERIFY(file.resize(file.size() - 4096));
    } else if (body.startsWith(QLatin1String("shape:"))) {
        QVERIFY(CraftedHistory::writeShape(served, body.mid(6)));
    } else if (body == QLatin1String("no log tables")) {
        QVERIFY(HistoryFileFixture::writeBytes(served, QByteArray()));
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("nologs"));
            db.setDatabaseName(served);
            QVERIFY(db.open());
            QVERIFY(QSqlQuery(db).exec(QStringLiteral("CREATE TABLE setupTable(instrumentName varchar(30))")));
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("nologs"));
    }
    QJsonObject titrator = servedTitrator(served, lastModified);
    if (body == QLatin1String("silent"))
        titrator.insert(QStringLiteral("databaseDelayMs"), 3000);
    if (body == QLatin1String("compressed database"))
        titrator.insert(QStringLiteral("databaseContentEncoding"), QStringLiteral("gzip"));
    m_fake.setTitrators({titrator});

    QDateTime time = QLocale::c().toDateTime(lastModified, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    time.setTimeSpec(Qt::UTC);
    QVERIFY(time.isValid());
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)
        + QStringLiteral("/DBFolder/") + serial;
    const QString target = folder + QStringLiteral("/DB_") + QString::number(time.toSecsSinceEpoch());
    const QString first = folder + QStringLiteral("/DB_1615107908");
    const QByteArray firstDigest = HistoryFileFixture::digestOf(first);
    const QStringList rowsBefore = historyRows();
    QCOMPARE(firstDigest, HistoryFileFixture::digestOf(m_served));

    if (local == QLatin1String("read-only"))
        QVERIFY(QSqlQuery(LocalDatabase::database()).exec(QStringLiteral("PRAGMA query_only = 1")));

    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy nothingNew(m_dm, &DataManager::newDatabaseNotAdded);
    QSignalSpy refused(m_dm, &DataManager::newDatabaseRefused);
    QSignalSpy notStored(m_dm, &DataManager::newDatabaseNotStored);
    QSignalSpy incompatible(TitratorManager::tmPtr(), &TitratorManager::incompatibleDBVersion);
    QSignalSpy failed(TitratorManager::tmPtr(), &TitratorManager::titratorDatabaseFailed);
    QSignalSpy downloaded(TitratorManager::tmPtr(), &TitratorManager::titratorDatabaseDownloaded);
    QSignalSpy downloadNotStored(TitratorManager::tmPtr(), &TitratorManager::titratorDatabaseNotStored);
    TitratorManager::tmPtr()->downloadDatabase(serial, version);
    const auto ends = [&] { return added.count() + nothingNew.count() + refused.count() + notStored.count(); };
    if (outcome == QLatin1String("incompatible") || outcome == QLatin1String("none")) {
        // The refusal, which asks the titrator for nothing, or the download's failure at the
        // titrator's silence. Either way no download of the titrator is left under way and none
        // stored anything, and the data service registers only what a download stored: nothing
        // more can come of this Import.
        if (outcome == QLatin1String("incompatible"))
            QTRY_COMPARE_WITH_TIMEOUT(incompatible.count(), 1, outcomeWaitMs);
        else
            QTRY_COMPARE_WITH_TIMEOUT(failed.count(), 1, outcomeWaitMs);
        QVERIFY(!TitratorManager::tmPtr()->isDownloading(serial));
        QVERIFY(downloaded.isEmpty());
        QVERIFY(downloadNotStored.isEmpty());
        QCOMPARE(ends(), 0);
        QCOMPARE(incompatible.count(), outcome == QLatin1String("incompatible") ? 1 : 0);
        QCOMPARE(failed.count(), outcome == QLatin1String("none") ? 1 : 0);
    } else {
        QTRY_COMPARE_WITH_TIMEOUT(ends(), 1, outcomeWaitMs);
    }
    QSqlQuery(LocalDatabase::database()).exec(QStringLiteral("PRAGMA query_only = 0"));

    QCOMPARE(added.count(), outcome == QLatin1String("added") ? 1 : 0);
    QCOMPARE(nothingNew.count(), outcome == QLatin1String("nothing new") ? 1 : 0);
    QCOMPARE(refused.count(), outcome == QLatin1String("refused") ? 1 : 0);
    QCOMPARE(notStored.count(), outcome == QLatin1String("not stored") ? 1 : 0);

    // The registered set never changes; a new row only for a new set.
    QCOMPARE(HistoryFileFixture::digestOf(first), firstDigest);
    const QStringList rowsAfter = historyRows();
    QCOMPARE(rowsAfter.mid(0, rowsBefore.size()), rowsBefore);
    QCOMPARE(rowsAfter.size(), rowsBefore.size() + earlierRegistered + (outcome == QLatin1String("added") ? 1 : 0));
    if (target != first) {
        QCOMPARE(QFile::exists(target), fileLeft);
        if (fileLeft)
            QCOMPARE(HistoryFileFixture::digestOf(target), HistoryFileFixture::digestOf(served));
    }
    // No partial or temporary file is left behind.
    for (const QString &name : QDir(folder).entryList(QDir::Files | QDir::Hidden))
        QVERIFY2(!name.contains(QStringLiteral(".part")), qPrintable(name));
    if (outcome == QLatin1String("none"))
        m_fake.setTitrators({servedTitrator(m_served, QStringLiteral("Sun, 07 Mar 2021 09:05:08 GMT"))});
}

int rowsNaming(const QString &path)
{
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("SELECT count(*) FROM historyFileTable WHERE historyFileName = :path"));
    query.bindValue(QStringLiteral(":path"), path);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// Import pressed again the moment the first download has its final name, while that set's check
// still runs (held here on its thread): the unchanged database gives the same file, whose
// registration is under way, so the second Import says nothing new and the set has one row.
void HistoryImportTest::secondImportWhileTheCheckRuns()
{
    const QString lastModified = QStringLiteral("Tue, 09 Mar 2021 08:00:00 GMT");
    const QString served = m_root.filePath(QStringLiteral("served-held"));
    QVERIFY(HistoryDatabase::write(served, HistoryFileFixture::servedContents(QStringLiteral("Held bench"))));
    m_fake.setTitrators({servedTitrator(served, lastModified)});
    const QString target = downloadPathOf(serial, lastModified);

    HeldRegistrationChecks held;
    QSemaphore &entered = held.entered();
    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy nothingNew(m_dm, &DataManager::newDatabaseNotAdded);

    TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
    QTRY_VERIFY_WITH_TIMEOUT(entered.available() > 0, 30000);
    QVERIFY(entered.tryAcquire());
    QVERIFY(QFile::exists(target));

    TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
    QTRY_COMPARE_WITH_TIMEOUT(nothingNew.count(), 1, 30000);
    QCOMPARE(nothingNew.first().first().toString(), serial);
    QCOMPARE(added.count(), 0);
    QCOMPARE(entered.available(), 0);

    held.release();
    QTRY_COMPARE_WITH_TIMEOUT(added.count(), 1, 30000);
    QCOMPARE(added.first().first().toString(), serial);
    QCOMPARE(rowsNaming(target), 1);
    QCOMPARE(HistoryFileFixture::digestOf(target), HistoryFileFixture::digestOf(served));
}

// Two titrators behind the link: the import of the first (its body slow) ends in success, in a
// failure of its answer or in a refused body, while the second is imported meanwhile. The second
// titrator's request reaches it while the first import runs, each outcome names its own
// titrator, and neither changes the other's state.
void HistoryImportTest::twoTitratorsImportAtOnce_data()
{
    QTest::addColumn<QString>("firstEnds");
    QTest::addColumn<QString>("lastModified");

    QTest::newRow("success") << "added" << "Wed, 10 Mar 2021 08:00:01 GMT";
    QTest::newRow("failure") << "failed" << "Wed, 10 Mar 2021 08:00:02 GMT";
    QTest::newRow("refused body") << "refused" << "Wed, 10 Mar 2021 08:00:03 GMT";
}

void HistoryImportTest::twoTitratorsImportAtOnce()
{
    QFETCH(QString, firstEnds);
    QFETCH(QString, lastModified);

    const QString served = m_root.filePath(QStringLiteral("served-first-") + firstEnds);
    HistoryDatabase::Contents contents = HistoryFileFixture::servedContents(QStringLiteral("First bench"));
    if (firstEnds == QLatin1String("refused")) {
        // A page of 64 KiB in place of the database.
        QVERIFY(HistoryFileFixture::writeBytes(served, "<html><body>" + QByteArray(64 * 1024, 'x') + "</body></html>\n"));
    } else {
        QVERIFY(HistoryDatabase::write(served, contents));
    }
    QJsonObject first = servedTitrator(served, lastModified);
    if (firstEnds == QLatin1String("failed")) {
        // The body stops half-way and the connection closes: the titrator's answer failed.
        first.insert(QStringLiteral("databaseCutAfterBytes"), int(QFileInfo(served).size() / 2));
    }
    // A slow body (above the least progress a download must make): the first import runs for
    // seconds.
    first.insert(QStringLiteral("databaseChunkBytes"), 2048);
    first.insert(QStringLiteral("databaseChunkIntervalMs"), 100);

    const QString secondLastModified = QStringLiteral("Thu, 11 Mar 2021 08:00:00 GMT");
    const QString secondServed = m_root.filePath(QStringLiteral("served-second-") + firstEnds);
    QVERIFY(HistoryDatabase::write(secondServed, HistoryFileFixture::servedContents(QStringLiteral("Second bench"))));
    QJsonObject second = FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), secondSerial, secondServed);
    second.insert(QStringLiteral("lastModified"), secondLastModified);
    m_fake.setTitrators({first, second});
    m_fake.clearLog();

    TitratorManager *manager = TitratorManager::tmPtr();
    if (!manager->getTitrator(secondSerial) || !manager->getTitrator(secondSerial)->online()) {
        manager->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(manager->getTitrator(secondSerial) && manager->getTitrator(secondSerial)->online(), 15000);
    }
    if (!manager->getTitrator(serial)->online()) {
        manager->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(manager->getTitrator(serial)->online(), 15000);
    }
    // The first titrator's body is larger than the chunks that arrive in a second.
    QVERIFY(QFileInfo(served).size() > 20 * 1024);
    // The second titrator's sets from an earlier row start over.
    const QString secondTarget = downloadPathOf(secondSerial, secondLastModified);
    {
        QSqlQuery query(LocalDatabase::database());
        query.prepare(QStringLiteral("DELETE FROM historyFileTable WHERE serialNo = :serial"));
        query.bindValue(QStringLiteral(":serial"), secondSerial);
        QVERIFY(query.exec());
        QFile::remove(secondTarget);
    }

    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy refused(m_dm, &DataManager::newDatabaseRefused);
    QSignalSpy failed(manager, &TitratorManager::titratorDatabaseFailed);
    QSignalSpy status(manager, &TitratorManager::titratorStatusUpdated);

    manager->downloadDatabase(serial, QStringLiteral("1.7"));
    QTRY_COMPARE_WITH_TIMEOUT(m_fake.requests(QStringLiteral("GET"), QStringLiteral("/LanthorDB"),
                                              TitratorNet::discoveredAddress()).size(), 1, 15000);
    manager->downloadDatabase(secondSerial, QStringLiteral("1.7"));

    // The second titrator's set is registered, its request having reached it while the first
    // titrator was still sending.
    QTRY_VERIFY_WITH_TIMEOUT(added.contains(QVariantList{secondSerial}), 30000);
    QCOMPARE(rowsNaming(secondTarget), 1);
    const auto firstEnded = [&] {
        return added.contains(QVariantList{serial}) || refused.contains(QVariantList{serial})
            || failed.contains(QVariantList{serial});
    };
    QTRY_VERIFY_WITH_TIMEOUT(firstEnded(), 60000);
    int secondAsked = -1;
    int firstAnswered = -1;
    const QList<QJsonObject> log = m_fake.log();
    for (int i = 0; i < log.size(); ++i) {
        const QJsonObject &entry = log.at(i);
        if (entry.value(QStringLiteral("path")).toString() != QLatin1String("/LanthorDB")
            || entry.value(QStringLiteral("method")).toString() != QLatin1String("GET"))
            continue;
        const QString event = entry.value(QStringLiteral("event")).toString();
        const QString local = entry.value(QStringLiteral("local")).toString();
        if (event == QLatin1String("request") && local == TitratorNet::fixedAddress() && secondAsked < 0)
            secondAsked = i;
        if (event == QLatin1String("answered") && local == TitratorNet::discoveredAddress())
            firstAnswered = i;
    }
    QVERIFY(secondAsked >= 0);
    QVERIFY2(firstAnswered < 0 || secondAsked < firstAnswered,
             qPrintable(QStringLiteral("asked at %1, first answered at %2").arg(secondAsked).arg(firstAnswered)));

    QCOMPARE(added.contains(QVariantList{serial}), firstEnds == QLatin1String("added"));
    QCOMPARE(refused.contains(QVariantList{serial}), firstEnds == QLatin1String("refused"));
    QCOMPARE(failed.contains(QVariantList{serial}), firstEnds == QLatin1String("failed"));
    QVERIFY(!failed.contains(QVariantList{secondSerial}));
    QVERIFY(!refused.contains(QVariantList{secondSerial}));
    QCOMPARE(rowsNaming(downloadPathOf(serial, lastModified)), firstEnds == QLatin1String("added") ? 1 : 0);
    // Only the first titrator's failure turns it offline; the second stays online.
    QCOMPARE(status.contains(QVariantList({serial, false})), firstEnds == QLatin1String("failed"));
    QVERIFY(!status.contains(QVariantList({secondSerial, false})));
    QVERIFY(manager->getTitrator(secondSerial)->online());
    QVERIFY(listed(secondSerial));
    QCOMPARE(listed(secondSerial)->connectionStatus(), QStringLiteral("Connected"));

    if (firstEnds == QLatin1String("failed")) {
        // Back for the next row.
        m_fake.setTitrators({servedTitrator(m_served, QStringLiteral("Sun, 07 Mar 2021 09:05:08 GMT")), second});
        manager->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(manager->getTitrator(serial)->online(), 15000);
    }
}

// The serial's folder is swapped for a link to a folder outside the program's while the
// registration's check of a download is under way, the link's target holding a user's file of
// the download's name: the check reads the downloaded file, a refused one is removed from the
// program's own folder, and the user's file stays as it is.
void HistoryImportTest::folderSwappedDuringTheRegistration_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("lastModified");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("database") << "database" << "Fri, 12 Mar 2021 08:00:01 GMT" << "added";
    QTest::newRow("html body") << "html" << "Fri, 12 Mar 2021 08:00:02 GMT" << "refused";
}

void HistoryImportTest::folderSwappedDuringTheRegistration()
{
    QFETCH(QString, body);
    QFETCH(QString, lastModified);
    QFETCH(QString, outcome);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString served = m_root.filePath(QStringLiteral("served-swapped-") + tag);
    if (body == QLatin1String("database"))
        QVERIFY(HistoryDatabase::write(served, HistoryFileFixture::servedContents(QStringLiteral("Swapped bench"))));
    else
        QVERIFY(HistoryFileFixture::writeBytes(served, "<html><body>Service unavailable</body></html>\n"));
    m_fake.setTitrators({servedTitrator(served, lastModified)});
    TitratorManager *manager = TitratorManager::tmPtr();
    if (!manager->getTitrator(serial)->online()) {
        manager->refresh();
        QTRY_VERIFY_WITH_TIMEOUT(manager->getTitrator(serial)->online(), outcomeWaitMs);
    }

    const QString target = downloadPathOf(serial, lastModified);
    const QString folder = QFileInfo(target).path();
    const QString moved = folder + QStringLiteral(".moved");
    const QString outside = m_root.filePath(QStringLiteral("outside-") + tag);
    const QString note = outside + QLatin1Char('/') + QFileInfo(target).fileName();
    QVERIFY(QDir().mkpath(outside));
    QVERIFY(HistoryFileFixture::writeBytes(note, "a user's own note"));
    const QDateTime noteTime = QFileInfo(note).lastModified();
    const auto unswap = qScopeGuard([&] {
        if (QFileInfo(folder).isSymLink() && QFile::remove(folder))
            QDir().rename(moved, folder);
    });

    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy refused(m_dm, &DataManager::newDatabaseRefused);
    QSignalSpy notStored(m_dm, &DataManager::newDatabaseNotStored);
    {
        HeldRegistrationChecks held;
        manager->downloadDatabase(serial, QStringLiteral("1.7"));
        QTRY_VERIFY_WITH_TIMEOUT(held.entered().available() > 0, outcomeWaitMs);
        QVERIFY(held.entered().tryAcquire());
        QVERIFY(QDir().rename(folder, moved));
        QVERIFY(QFile::link(outside, folder));
        held.release();
        QTRY_COMPARE_WITH_TIMEOUT(added.count() + refused.count() + notStored.count(), 1, outcomeWaitMs);
    }
    QCOMPARE(added.count(), outcome == QLatin1String("added") ? 1 : 0);
    QCOMPARE(refused.count(), outcome == QLatin1String("refused") ? 1 : 0);

    // The user's file is the one that was there, alone, untouched.
    QCOMPARE(QDir(outside).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList{QFileInfo(note).fileName()});
    QFile noteFile(note);
    QVERIFY(noteFile.open(QIODevice::ReadOnly));
    QCOMPARE(noteFile.readAll(), QByteArray("a user's own note"));
    QCOMPARE(QFileInfo(note).lastModified(), noteTime);

    // The download in the program's own folder: registered as served, or refused and removed.
    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir().rename(moved, folder));
    QCOMPARE(rowsNaming(target), outcome == QLatin1String("added") ? 1 : 0);
    QCOMPARE(QFile::exists(target), outcome == QLatin1String("added"));
    if (outcome == QLatin1String("added"))
        QCOMPARE(HistoryFileFixture::digestOf(target), HistoryFileFixture::digestOf(served));
}

// The program quits (its data service goes, as at the end of main()) while the registration's check
// of a download runs: the check is interrupted and the file stays, whole, without a row. The next
// Import from that titrator, in a new run, registers every such file before its own download,
// whatever the titrator serves then, and says the outcome of its own download; a set added when
// its own was registered already, since the list shows a new set. With two quits, the second comes
// during the check of the first file, which the second Import registers first.
void HistoryImportTest::quitDuringTheCheckThenImport_data()
{
    QTest::addColumn<QStringList>("cut");
    QTest::addColumn<QString>("next");
    QTest::addColumn<QString>("nextModified");
    QTest::addColumn<QString>("outcome");

    QTest::newRow("changed database") << QStringList{"Sat, 13 Mar 2021 08:00:01 GMT"} << "database"
                                      << "Sat, 13 Mar 2021 09:00:01 GMT" << "added";
    QTest::newRow("registered database") << QStringList{"Sat, 13 Mar 2021 08:00:02 GMT"} << "registered"
                                         << "Sun, 07 Mar 2021 09:05:08 GMT" << "added";
    QTest::newRow("html body") << QStringList{"Sat, 13 Mar 2021 08:00:03 GMT"} << "html"
                               << "Sat, 13 Mar 2021 09:00:03 GMT" << "refused";
    QTest::newRow("two quits, changed database")
        << QStringList{"Sat, 13 Mar 2021 08:00:04 GMT", "Sat, 13 Mar 2021 08:00:05 GMT"} << "database"
        << "Sat, 13 Mar 2021 09:00:04 GMT" << "added";
}

void HistoryImportTest::quitDuringTheCheckThenImport()
{
    QFETCH(QStringList, cut);
    QFETCH(QString, next);
    QFETCH(QString, nextModified);
    QFETCH(QString, outcome);

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    TitratorManager *manager = TitratorManager::tmPtr();
    QStringList cutFiles;
    QStringList cutServed;
    for (int i = 0; i < cut.size(); ++i) {
        const QString served = m_root.filePath(QStringLiteral("served-cut-%1-%2").arg(tag).arg(i));
        // Each a set of its own: a file with the bytes of a registered set is that set again.
        QVERIFY(HistoryDatabase::write(
            served, HistoryFileFixture::servedContents(QStringLiteral("Cut bench %1 %2").arg(tag).arg(i))));
        QVERIFY(serve(served, cut.at(i)));
        cutFiles << downloadPathOf(serial, cut.at(i));
        cutServed << served;

        // Each check is held as it begins until the program's end interrupts it.
        QSemaphore entered;
        QString checked;
        HistoryFileModel::setCheckStartHook([&entered, &checked](const QString &path) {
            checked = path;
            entered.release();
            while (!QThread::currentThread()->isInterruptionRequested())
                QThread::msleep(1);
        });
        manager->downloadDatabase(serial, QStringLiteral("1.7"));
        QTRY_VERIFY_WITH_TIMEOUT(entered.available() > 0, outcomeWaitMs);
        QVERIFY(entered.tryAcquire());
        HistoryFileModel::setCheckStartHook({});
        // The first file left so is checked first at the next Import.
        QCOMPARE(checked, cutFiles.first());

        // The program's end, and a new run in the same data folder.
        delete m_dm;
        m_dm = new DataManager;
        QCOMPARE(entered.available(), 0);
        for (int j = 0; j <= i; ++j) {
            QCOMPARE(rowsNaming(cutFiles.at(j)), 0);
            QCOMPARE(HistoryFileFixture::digestOf(cutFiles.at(j)), HistoryFileFixture::digestOf(cutServed.at(j)));
        }
    }

    const QString served = next == QLatin1String("registered") ? m_served
                                                               : m_root.filePath(QStringLiteral("served-next-") + tag);
    if (next == QLatin1String("database"))
        QVERIFY(HistoryDatabase::write(served, HistoryFileFixture::servedContents(QStringLiteral("Next bench"))));
    else if (next == QLatin1String("html"))
        QVERIFY(HistoryFileFixture::writeBytes(served, "<html><body>Service unavailable</body></html>\n"));
    QVERIFY(serve(served, nextModified));
    const QString nextFile = downloadPathOf(serial, nextModified);
    if (next == QLatin1String("registered"))
        QCOMPARE(rowsNaming(nextFile), 1);

    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy nothingNew(m_dm, &DataManager::newDatabaseNotAdded);
    QSignalSpy refused(m_dm, &DataManager::newDatabaseRefused);
    QSignalSpy notStored(m_dm, &DataManager::newDatabaseNotStored);
    QSignalSpy failed(manager, &TitratorManager::titratorDatabaseFailed);
    QSignalSpy status(manager, &TitratorManager::titratorStatusUpdated);
    manager->downloadDatabase(serial, QStringLiteral("1.7"));
    const auto ends = [&] { return added.count() + nothingNew.count() + refused.count() + notStored.count(); };
    QTRY_COMPARE_WITH_TIMEOUT(ends(), 1, outcomeWaitMs);
    QCOMPARE(added.count(), outcome == QLatin1String("added") ? 1 : 0);
    QCOMPARE(refused.count(), outcome == QLatin1String("refused") ? 1 : 0);
    QCOMPARE(added.count() + refused.count(), 1);

    // Every download in the serial's folder has its row, one; the refused one is gone.
    for (const QString &file : qAsConst(cutFiles))
        QCOMPARE(rowsNaming(file), 1);
    QCOMPARE(QFile::exists(nextFile), outcome == QLatin1String("added"));
    const QDir folder(QFileInfo(nextFile).path());
    const QStringList downloads = folder.entryList({QStringLiteral("DB_*")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : downloads)
        QVERIFY2(rowsNaming(folder.filePath(name)) == 1, qPrintable(name));
    m_logInfo->getTitratorDBFiles(serial);
    QCOMPARE(m_logInfo->dbCount(), downloads.size());

    // The titrator stays online.
    QVERIFY(failed.isEmpty());
    QVERIFY(!status.contains(QVariantList({serial, false})));
    QVERIFY(manager->getTitrator(serial)->online());
}

// What else the serial's folder holds at an Import. Only an entry named exactly as a download is
// named (DB_ and its seconds) that no row names and that the program may read (a regular file of
// this user with one name that nobody else has open or locked) is taken up before the Import's own
// download: registered when it is a set of its own. Nothing proves the program wrote it, so one the
// check refuses, or one with the bytes of a registered set, stays as it was. Everything else stays
// as it was, not read, not registered: a user's files of other names, links, a file with a second
// name, of another user, or held open and locked by another program.
void HistoryImportTest::folderEntriesAtAnImport_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("fate");
    QTest::addColumn<QString>("lastModified");

    QTest::newRow("notes.txt, a set") << "notes.txt" << "file" << "database" << "stays" << "Sun, 14 Mar 2021 08:00:01 GMT";
    QTest::newRow("DB_12.bak, a set") << "DB_12.bak" << "file" << "database" << "stays" << "Sun, 14 Mar 2021 08:00:02 GMT";
    QTest::newRow("DB_x, a page") << "DB_x" << "file" << "html" << "stays" << "Sun, 14 Mar 2021 08:00:03 GMT";
    QTest::newRow("link to a set") << "DB_1000000001" << "link" << "database" << "stays" << "Sun, 14 Mar 2021 08:00:04 GMT";
    QTest::newRow("link to a page") << "DB_1000000002" << "link" << "html" << "stays" << "Sun, 14 Mar 2021 08:00:05 GMT";
    QTest::newRow("page with a second name") << "DB_1000000003" << "second name" << "html" << "stays"
                                             << "Sun, 14 Mar 2021 08:00:06 GMT";
    QTest::newRow("page of another user") << "DB_1000000004" << "other user" << "html" << "stays"
                                          << "Sun, 14 Mar 2021 08:00:07 GMT";
    QTest::newRow("set of another user") << "DB_1000000005" << "other user" << "database" << "stays"
                                         << "Sun, 14 Mar 2021 08:00:08 GMT";
    QTest::newRow("page held open and locked") << "DB_1000000006" << "held open" << "html" << "stays"
                                               << "Sun, 14 Mar 2021 08:00:09 GMT";
    // Named as a download and read, but refused: nothing proves the program wrote it, so it stays
    // as it was, set aside.
    QTest::newRow("page of ours") << "DB_1000000007" << "file" << "html" << "stays" << "Sun, 14 Mar 2021 08:00:10 GMT";
    QTest::newRow("truncated set of ours") << "DB_1000000009" << "file" << "truncated" << "stays"
                                           << "Sun, 14 Mar 2021 08:00:12 GMT";
    QTest::newRow("text file of ours") << "DB_1000000010" << "file" << "text" << "stays"
                                       << "Sun, 14 Mar 2021 08:00:13 GMT";
    // The check makes a file a rollback-journal one before it reads it: refused, the file gets
    // its own header back.
    QTest::newRow("truncated write-ahead-log set of ours") << "DB_1000000013" << "file" << "truncated wal" << "stays"
                                                          << "Sun, 14 Mar 2021 08:00:16 GMT";
    // The bytes of the registered set under another download name: that set again.
    QTest::newRow("copy of a registered set") << "DB_1000000011" << "file" << "copy" << "stays"
                                              << "Sun, 14 Mar 2021 08:00:14 GMT";
    // Not the name a download of that time gets (a leading zero): never read, a set or not.
    QTest::newRow("set under a name with a leading zero") << "DB_01000000012" << "file" << "database" << "stays"
                                                          << "Sun, 14 Mar 2021 08:00:15 GMT";
    QTest::newRow("set of ours") << "DB_1000000008" << "file" << "database" << "registered"
                                 << "Sun, 14 Mar 2021 08:00:11 GMT";
}

namespace {

// What stands at a name, not followed: type, file, size and last change, or an empty list.
QList<qint64> entryStamp(const QString &path)
{
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0)
        return {};
    return {qint64(status.st_mode), qint64(status.st_ino), qint64(status.st_size), qint64(status.st_mtim.tv_sec),
            qint64(status.st_mtim.tv_nsec), qint64(status.st_ctim.tv_sec), qint64(status.st_ctim.tv_nsec)};
}

} // namespace

void HistoryImportTest::folderEntriesAtAnImport()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, body);
    QFETCH(QString, fate);
    QFETCH(QString, lastModified);
    if (kind == QLatin1String("other user") && ::geteuid() != 0)
        QSKIP("only root gives a file to another user");

    const QString tag = QString::fromLatin1(QTest::currentDataTag()).replace(QLatin1Char(' '), QLatin1Char('-'));
    const QString own = downloadPathOf(serial, lastModified);
    const QString folder = QFileInfo(own).path();
    const QString entry = folder + QLatin1Char('/') + name;
    // A link's target lies outside the program's folders; a second name beside the serial's folder.
    const QString content = kind == QLatin1String("link") ? m_root.filePath(QStringLiteral("target-") + tag)
                          : kind == QLatin1String("second name")
                              ? QFileInfo(folder).path() + QStringLiteral("/second-name-") + tag
                              : entry;
    const QString registered = downloadPathOf(serial, QStringLiteral("Sun, 07 Mar 2021 09:05:08 GMT"));
    if (body == QLatin1String("database") || body.startsWith(QLatin1String("truncated"))) {
        QVERIFY(HistoryDatabase::write(content, HistoryFileFixture::servedContents(QStringLiteral("Entry bench ") + tag)));
        if (body == QLatin1String("truncated wal")) {
            HistoryDatabase db(content);
            QSqlQuery query(db.database());
            QVERIFY(query.exec(QStringLiteral("PRAGMA journal_mode = WAL")) && query.next());
            QCOMPARE(query.value(0).toString(), QStringLiteral("wal"));
        }
        if (body.startsWith(QLatin1String("truncated")))
            QVERIFY(QFile::resize(content, QFileInfo(content).size() / 2));
    } else if (body == QLatin1String("copy")) {
        QCOMPARE(rowsNaming(registered), 1);
        QVERIFY(QFile::copy(registered, content));
    } else if (body == QLatin1String("text")) {
        QVERIFY(HistoryFileFixture::writeBytes(content, "a note of 22 bytes.\n\n\n"));
    } else {
        QVERIFY(HistoryFileFixture::writeBytes(content, "<html><body>Service unavailable</body></html>\n"));
    }
    const auto removeAll = qScopeGuard([&] {
        QFile::remove(entry);
        QFile::remove(content);
    });
    if (kind == QLatin1String("link"))
        QVERIFY(QFile::link(content, entry));
    if (kind == QLatin1String("second name"))
        QCOMPARE(::link(QFile::encodeName(content).constData(), QFile::encodeName(entry).constData()), 0);
    if (kind == QLatin1String("other user"))
        QCOMPARE(::chown(QFile::encodeName(entry).constData(), 65534, 65534), 0);
    QFile holder(entry);
    if (kind == QLatin1String("held open")) {
        QVERIFY(holder.open(QIODevice::ReadOnly));
        struct flock lock = {};
        lock.l_type = F_RDLCK;
        lock.l_whence = SEEK_SET;
        QCOMPARE(::fcntl(holder.handle(), F_SETLK, &lock), 0);
    }
    const QList<qint64> entryBefore = entryStamp(entry);
    const QList<qint64> contentBefore = entryStamp(content);
    const QByteArray digest = HistoryFileFixture::digestOf(content);
    QVERIFY(!entryBefore.isEmpty());

    const QString served = m_root.filePath(QStringLiteral("served-entry-") + tag);
    QVERIFY(HistoryDatabase::write(served, HistoryFileFixture::servedContents(QStringLiteral("Own bench"))));
    QVERIFY(serve(served, lastModified));
    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy nothingNew(m_dm, &DataManager::newDatabaseNotAdded);
    QSignalSpy refused(m_dm, &DataManager::newDatabaseRefused);
    QSignalSpy notStored(m_dm, &DataManager::newDatabaseNotStored);
    TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
    QTRY_COMPARE_WITH_TIMEOUT(added.count() + nothingNew.count() + refused.count() + notStored.count(), 1,
                              outcomeWaitMs);
    // The Import's own download is registered whatever else the folder holds.
    QCOMPARE(added.count(), 1);
    QCOMPARE(rowsNaming(own), 1);
    holder.close();

    QCOMPARE(rowsNaming(entry), fate == QLatin1String("registered") ? 1 : 0);
    if (fate == QLatin1String("stays") && body == QLatin1String("truncated wal")) {
        // Its header written back: the bytes and the modification time are those it had, its
        // status-change time moved.
        QCOMPARE(entryStamp(entry).mid(0, 5), entryBefore.mid(0, 5));
        QCOMPARE(HistoryFileFixture::digestOf(content), digest);
    } else if (fate == QLatin1String("stays")) {
        QCOMPARE(entryStamp(entry), entryBefore);
        QCOMPARE(entryStamp(content), contentBefore);
        QCOMPARE(HistoryFileFixture::digestOf(content), digest);
    }
    // The registered set stays as it was.
    QCOMPARE(rowsNaming(registered), 1);
    QCOMPARE(HistoryFileFixture::digestOf(registered), HistoryFileFixture::digestOf(m_served));
}

// A file of the serial's folder that the check refused is not read again while its bytes stay the
// same, in this run or the next: Imports that follow, from a new run too, leave it unchecked and as
// it was. Once another program wrote a set in its place, the next Import registers it, and says a
// set added although its own download was known.
void HistoryImportTest::refusedFileSetAsideWhileUnchanged()
{
    const QString lastModified = QStringLiteral("Mon, 15 Mar 2021 08:00:01 GMT");
    const QString entry = HistoryFileFixture::downloadPath(serial, 1000000020);
    QVERIFY(HistoryFileFixture::writeBytes(entry, "<html><body>Service unavailable</body></html>\n"));
    const auto removeEntry = qScopeGuard([&entry] { QFile::remove(entry); });
    const QList<qint64> before = entryStamp(entry);

    QStringList checked;
    QMutex checkedMutex;
    HistoryFileModel::setCheckStartHook([&](const QString &path) {
        const QMutexLocker lock(&checkedMutex);
        checked << path;
    });
    const auto unhook = qScopeGuard([] { HistoryFileModel::setCheckStartHook({}); });
    const QString served = m_root.filePath(QStringLiteral("served-set-aside"));
    QVERIFY(HistoryDatabase::write(served, HistoryFileFixture::servedContents(QStringLiteral("Set-aside bench"))));
    QVERIFY(serve(served, lastModified));
    const auto import = [this] {
        QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
        QSignalSpy nothingNew(m_dm, &DataManager::newDatabaseNotAdded);
        QSignalSpy refused(m_dm, &DataManager::newDatabaseRefused);
        QSignalSpy notStored(m_dm, &DataManager::newDatabaseNotStored);
        TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
        if (!QTest::qWaitFor([&] { return added.count() + nothingNew.count() + refused.count() + notStored.count() > 0; },
                             outcomeWaitMs))
            return QStringLiteral("no outcome");
        return added.count() == 1 ? QStringLiteral("added")
             : nothingNew.count() == 1 ? QStringLiteral("nothing new")
             : refused.count() == 1 ? QStringLiteral("refused") : QStringLiteral("not stored");
    };

    // Checked once and refused.
    QCOMPARE(import(), QStringLiteral("added"));
    QCOMPARE(checked.count(entry), 1);
    QCOMPARE(rowsNaming(entry), 0);
    QCOMPARE(entryStamp(entry), before);

    // Not again, in this run or the next.
    QCOMPARE(import(), QStringLiteral("nothing new"));
    delete m_dm;
    m_dm = new DataManager;
    QVERIFY(serve(served, lastModified));
    QCOMPARE(import(), QStringLiteral("nothing new"));
    QCOMPARE(checked.count(entry), 1);
    QCOMPARE(entryStamp(entry), before);

    // A set written in its place is a set of its own.
    QVERIFY(QFile::remove(entry));
    QVERIFY(HistoryDatabase::write(entry, HistoryFileFixture::servedContents(QStringLiteral("Written in place"))));
    QSignalSpy found(m_dm, &DataManager::foundSetAdded);
    QCOMPARE(import(), QStringLiteral("added"));
    QCOMPARE(checked.count(entry), 2);
    QCOMPARE(rowsNaming(entry), 1);
    QCOMPARE(found.count(), 1);
}

// A file that was there under the name the Import's download gets (a page, here) is kept as the
// download, not written again: the Import did not write it, so a refusal leaves it as it was, and
// the next Import of that time says the same without reading it again.
void HistoryImportTest::fileOfTheDownloadsNameLeftAsFound()
{
    const QString lastModified = QStringLiteral("Mon, 15 Mar 2021 09:00:01 GMT");
    const QString target = downloadPathOf(serial, lastModified);
    QVERIFY(HistoryFileFixture::writeBytes(target, "<html><body>Service unavailable</body></html>\n"));
    const auto removeTarget = qScopeGuard([&target] { QFile::remove(target); });
    const QList<qint64> before = entryStamp(target);
    QVERIFY(serve(m_served, lastModified));

    int checks = 0;
    HistoryFileModel::setCheckStartHook([&checks, &target](const QString &path) {
        if (path == target)
            ++checks;
    });
    const auto unhook = qScopeGuard([] { HistoryFileModel::setCheckStartHook({}); });
    for (int import = 0; import < 2; ++import) {
        QSignalSpy refused(m_dm, &DataManager::newDatabaseRefused);
        TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
        QVERIFY(refused.wait(outcomeWaitMs));
        QCOMPARE(rowsNaming(target), 0);
        QCOMPARE(entryStamp(target), before);
    }
    QCOMPARE(checks, 1);
}

QTEST_GUILESS_MAIN(HistoryImportTest)
#include "tst_historyimport.moc"
