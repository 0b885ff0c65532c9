// End to end with a fake titrator behind the link: discovery lists it, an
// import downloads its database and registers it as a history file set whose
// counts are those of the served database.
#include "datamanager.h"
#include "faketitratorprocess.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "localdatabase.h"
#include "loginfo.h"
#include "titratormanager.h"
#include "titratormodel.h"
#include "titratornet.h"

#include <QJsonObject>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString serial = QStringLiteral("K450-E2E");

} // namespace

class HistoryImportTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void discoveredTitratorIsListed();
    void importRegistersServedDatabase();
    void unchangedDatabaseIsNoNewData();
    void htmlInsteadOfDatabaseIsRefused();

private:
    QJsonObject servedTitrator(const QString &database, const QString &lastModified) const;
    TitratorModel *listed(const QString &serial);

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
    QVERIFY(HistoryFileFixture::write(m_served, HistoryFileFixture::servedContent(QStringLiteral("Bench E2E"))));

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

    QTRY_VERIFY_WITH_TIMEOUT(listed(serial), 10000);
    TitratorModel *row = listed(serial);
    QTRY_COMPARE(row->connectionStatus(), QStringLiteral("Connected"));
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
    QVERIFY(added.wait(10000));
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

void HistoryImportTest::unchangedDatabaseIsNoNewData()
{
    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy notAdded(m_dm, &DataManager::newDatabaseNotAdded);
    TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
    QVERIFY(notAdded.wait(10000));
    QCOMPARE(added.count(), 0);
    m_logInfo->getTitratorDBFiles(serial);
    QCOMPARE(m_logInfo->dbCount(), 1);
}

void HistoryImportTest::htmlInsteadOfDatabaseIsRefused()
{
    const QString html = m_root.filePath(QStringLiteral("error.html"));
    QVERIFY(HistoryFileFixture::writeBytes(html, "<html><body>Service unavailable</body></html>\n"));
    m_fake.setTitrators({servedTitrator(html, QStringLiteral("Mon, 08 Mar 2021 10:00:00 GMT"))});

    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy notAdded(m_dm, &DataManager::newDatabaseNotAdded);
    TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
    QVERIFY(notAdded.wait(10000));
    QCOMPARE(added.count(), 0);
    m_logInfo->getTitratorDBFiles(serial);
    QCOMPARE(m_logInfo->dbCount(), 1);
}

QTEST_GUILESS_MAIN(HistoryImportTest)
#include "tst_historyimport.moc"
