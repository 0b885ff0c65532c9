// End to end with a fake titrator behind the link, the program's data folder on a small file
// system of the test's own: an Import whose check of a file meets a fault of the machine (no
// room left on the disk, a write the system refuses) while it removes the file's planner
// statistics neither refuses nor removes that file, says the fault as a download that could not be
// stored, and the next Import, the fault gone, registers it. Both for a file found in the
// titrator's folder without a row and for the Import's own download.
#include "datamanager.h"
#include "faketitratorprocess.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "localdatabase.h"
#include "loginfo.h"
#include "outcomewait.h"
#include "smallfilesystem.h"
#include "titratordevice.h"
#include "titratormanager.h"
#include "titratormodel.h"
#include "titratornet.h"

#include <QDir>
#include <QMutex>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

namespace {

const QString serial = QStringLiteral("K450-FULL");
const QString servedModified = QStringLiteral("Sun, 07 Mar 2021 09:05:08 GMT");
// The data folder's file system: room for the sets of this test, and little more.
constexpr qint64 diskBytes = 32 * 1024 * 1024;

QDateTime httpTime(const QString &text)
{
    QDateTime time = QLocale::c().toDateTime(text, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
    time.setTimeSpec(Qt::UTC);
    return time;
}

QString downloadPathOf(const QString &lastModified)
{
    return HistoryFileFixture::downloadPath(serial, httpTime(lastModified).toSecsSinceEpoch());
}

int rowsNaming(const QString &path)
{
    QSqlQuery query(LocalDatabase::database());
    query.prepare(QStringLiteral("SELECT count(*) FROM historyFileTable WHERE historyFileName = :path"));
    query.bindValue(QStringLiteral(":path"), path);
    return query.exec() && query.next() ? query.value(0).toInt() : -1;
}

// A set as a titrator's database holds it, with the planner's statistics the check removes.
bool writeSetWithStatistics(const QString &path, const QString &bench)
{
    if (!HistoryDatabase::write(path, HistoryFileFixture::servedContents(bench)))
        return false;
    HistoryDatabase db(path);
    QSqlQuery query(db.database());
    return query.exec(QStringLiteral("ANALYZE")) && query.exec(QStringLiteral("SELECT count(*) FROM sqlite_stat1"))
        && query.next() && query.value(0).toInt() > 0;
}

// The debug output of the program, from every thread.
QMutex saidMutex;
QStringList said;
QtMessageHandler earlierHandler = nullptr;

void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    {
        const QMutexLocker lock(&saidMutex);
        said << message;
    }
    earlierHandler(type, context, message);
}

QStringList takeSaid()
{
    const QMutexLocker lock(&saidMutex);
    const QStringList taken = said;
    said.clear();
    return taken;
}

} // namespace

class ImportFaultsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void fileKeptUntilTheFaultIsGone_data();
    void fileKeptUntilTheFaultIsGone();

private:
    bool serve(const QString &served, const QString &lastModified);
    // Imports from the titrator: the outcome said of its own download.
    QString import();
    void makeFault(const QString &fault);
    void takeBackFault(const QString &fault);

    QTemporaryDir m_root;
    FakeTitratorProcess m_fake;
    QString m_served;
    QString m_filler;
    DataManager *m_dm = nullptr;
};

void ImportFaultsTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QString error;
    // The data folder's own file system, before any thread starts.
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    QVERIFY2(SmallFileSystem::mount(data, diskBytes, &error), qPrintable(error));
    m_filler = data + QStringLiteral("/filler");
    QVERIFY2(TitratorNet::isolate(true, &error), qPrintable(error));
    QVERIFY(m_root.isValid());
    earlierHandler = qInstallMessageHandler(recordMessage);
    // A write past the size limit fails; the signal it also raises would end the process.
    std::signal(SIGXFSZ, SIG_IGN);

    m_served = m_root.filePath(QStringLiteral("LanthorDB"));
    QVERIFY(HistoryDatabase::write(m_served, HistoryFileFixture::servedContents(QStringLiteral("Full bench"))));
    m_fake.setTitrators({FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, m_served)});
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::ChildNamespace, &error), qPrintable(error));

    QVERIFY(LocalDatabase::open());
    new TitratorModel;
    new HistoryFileModel;
    new LogInfo;
    m_dm = new DataManager;
    QVERIFY(serve(m_served, servedModified));
    QCOMPARE(import(), QStringLiteral("added"));
}

void ImportFaultsTest::cleanupTestCase()
{
    qInstallMessageHandler(earlierHandler);
    m_fake.stop();
}

bool ImportFaultsTest::serve(const QString &served, const QString &lastModified)
{
    QJsonObject titrator = FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, served);
    titrator.insert(QStringLiteral("lastModified"), lastModified);
    m_fake.setTitrators({titrator});
    TitratorManager *manager = TitratorManager::tmPtr();
    return QTest::qWaitFor(
        [manager] {
            TitratorDevice *device = manager->getTitrator(serial);
            if (device && device->online())
                return true;
            manager->refresh();
            return false;
        },
        outcomeWaitMs);
}

QString ImportFaultsTest::import()
{
    QSignalSpy added(m_dm, &DataManager::newDatabaseAdded);
    QSignalSpy nothingNew(m_dm, &DataManager::newDatabaseNotAdded);
    QSignalSpy refused(m_dm, &DataManager::newDatabaseRefused);
    QSignalSpy notStored(m_dm, &DataManager::newDatabaseNotStored);
    QSignalSpy incompatible(m_dm, &DataManager::newDatabaseIncompatible);
    TitratorManager::tmPtr()->downloadDatabase(serial, QStringLiteral("1.7"));
    const auto ends = [&] {
        return added.count() + nothingNew.count() + refused.count() + notStored.count() + incompatible.count();
    };
    if (!QTest::qWaitFor([&] { return ends() > 0; }, outcomeWaitMs))
        return QStringLiteral("no outcome");
    return added.count() ? QStringLiteral("added")
         : nothingNew.count() ? QStringLiteral("nothing new")
         : refused.count() ? QStringLiteral("refused")
         : notStored.count() ? QStringLiteral("not stored") : QStringLiteral("incompatible");
}

void ImportFaultsTest::makeFault(const QString &fault)
{
    if (fault == QLatin1String("disk full")) {
        QVERIFY(SmallFileSystem::fill(m_filler));
    } else {
        // Every write of a file fails, as on a disk that refuses writes.
        const rlimit none {0, RLIM_INFINITY};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &none), 0);
    }
}

void ImportFaultsTest::takeBackFault(const QString &fault)
{
    if (fault == QLatin1String("disk full")) {
        QVERIFY(QFile::remove(m_filler));
    } else {
        const rlimit any {RLIM_INFINITY, RLIM_INFINITY};
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &any), 0);
    }
}

void ImportFaultsTest::fileKeptUntilTheFaultIsGone_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<QString>("lastModified");
    QTest::addColumn<QString>("cause");

    QTest::newRow("found file, disk full") << "found" << "disk full" << "Mon, 01 Nov 2021 08:00:01 GMT"
                                           << "database or disk is full";
    QTest::newRow("found file, write refused") << "found" << "write refused" << "Mon, 01 Nov 2021 08:00:02 GMT"
                                               << "disk I/O error";
    QTest::newRow("own download, disk full") << "download" << "disk full" << "Mon, 01 Nov 2021 08:00:03 GMT"
                                             << "database or disk is full";
    QTest::newRow("own download, write refused") << "download" << "write refused" << "Mon, 01 Nov 2021 08:00:04 GMT"
                                                 << "disk I/O error";
}

// The fault comes as the file's check begins (another program fills the disk meanwhile; the disk
// refuses writes) and stays until the Import has said its outcome.
void ImportFaultsTest::fileKeptUntilTheFaultIsGone()
{
    QFETCH(QString, file);
    QFETCH(QString, fault);
    QFETCH(QString, lastModified);
    QFETCH(QString, cause);

    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QString target;
    QString served = m_served;
    QString servedAt = servedModified;
    if (file == QLatin1String("found")) {
        // A download whose registration did not end, still with its statistics; the titrator
        // serves the registered set.
        target = downloadPathOf(lastModified);
        QVERIFY(writeSetWithStatistics(target, QStringLiteral("Found ") + tag));
    } else {
        served = m_root.filePath(QStringLiteral("served-") + QString(tag).replace(QLatin1Char(' '), QLatin1Char('-')));
        QVERIFY(writeSetWithStatistics(served, QStringLiteral("Own ") + tag));
        servedAt = lastModified;
        target = downloadPathOf(lastModified);
    }
    const QByteArray digest = HistoryFileFixture::digestOf(file == QLatin1String("found") ? target : served);
    QVERIFY(serve(served, servedAt));

    // Made once, at the first check of the file.
    bool made = false;
    HistoryFileModel::setCheckStartHook([&](const QString &path) {
        if (path == target && !made) {
            makeFault(fault);
            made = true;
        }
    });
    const auto unhook = qScopeGuard([] { HistoryFileModel::setCheckStartHook({}); });
    QSignalSpy found(m_dm, &DataManager::foundSetAdded);
    takeSaid();
    const QString outcome = import();
    QVERIFY(made);
    takeBackFault(fault);
    const QStringList output = takeSaid();

    // The own download is said as one the disk could not store; a found file is not said at all,
    // and the Import's own download was registered before.
    QCOMPARE(outcome, file == QLatin1String("found") ? QStringLiteral("nothing new") : QStringLiteral("not stored"));
    QCOMPARE(found.count(), 0);
    QCOMPARE(rowsNaming(target), 0);
    QCOMPARE(HistoryFileFixture::digestOf(target), digest);
    QCOMPARE(QDir(QFileInfo(target).path()).entryList({QFileInfo(target).fileName() + QLatin1Char('*')},
                                                      QDir::Files | QDir::Hidden | QDir::System),
             QStringList {QFileInfo(target).fileName()});
    // The log says the fault, never the file's.
    const QString joined = output.join(QLatin1Char('\n'));
    QVERIFY2(joined.contains(QLatin1String("Cannot check")) && joined.contains(cause), qPrintable(joined));
    QVERIFY2(!joined.contains(QLatin1String("not a titrator database")), qPrintable(joined));

    // Room again, writes again: the next Import registers the file.
    const QString second = import();
    QCOMPARE(second, QStringLiteral("added"));
    QCOMPARE(rowsNaming(target), 1);
    QCOMPARE(found.count(), file == QLatin1String("found") ? 1 : 0);
}

QTEST_GUILESS_MAIN(ImportFaultsTest)
#include "tst_importfaults.moc"
