// HTTP requests of the titrator fetcher against the fake titrator on loopback:
// queued requests, time-outs, answer checks, the stored database file and the
// bounds of a download (the disk's free space, the largest database, the least
// progress, and a body stored as sent, never inflated), and what a killed download
// or an earlier writer leaves in the titrator's folder.
#include "childcase.h"
#include "downloadstorage.h"
#include "faketitratorprocess.h"
#include "filefailures.h"
#include "gzipbody.h"
#include "outcomewait.h"
#include "smalldisk.h"
#include "temporaryfiles.h"
#include "titratorfetcher.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

const char syncHeldMark[] = "the body's sync is held";

// The machine's calls, but the body's sync never ends: it says so on the output and waits until
// the process is killed. Without `unnamed` the file system has no unnamed files.
class HeldSync : public DownloadStorage
{
public:
    bool unnamed = true;

    int openUnnamed(int folder) const override
    {
        if (unnamed)
            return DownloadStorage::openUnnamed(folder);
        errno = EOPNOTSUPP;
        return -1;
    }
    int syncFile(int) const override
    {
        std::printf("%s\n", syncHeldMark);
        std::fflush(stdout);
        for (;;)
            ::pause();
    }
};

QStringList namesIn(const QDir &folder)
{
    return folder.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

} // namespace

class TitratorFetcherTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void queuedRequestsKeepTheirOwnReplies();
    void requestEnds_data();
    void requestEnds();
    void writeFailureLeavesNoFile();
    void codedBodyIsStoredAsSent();
    void downloadBoundedByTheDisk_data();
    void downloadBoundedByTheDisk();
    void existingCopyIsNeverReplaced_data();
    void existingCopyIsNeverReplaced();
    void killDuringTheSyncLeavesNothing_data();
    void killDuringTheSyncLeavesNothing();
    void leftoversOfEarlierWriters_data();
    void leftoversOfEarlierWriters();
    void informationAnswers_data();
    void informationAnswers();
    void addressThatIsNotIPv4SendsNothing_data();
    void addressThatIsNotIPv4SendsNothing();

private:
    static constexpr int Timeout = 1000;
    // The least progress of a download in these tests: 16 KiB/s over the pause limit.
    static constexpr qint64 FloorRate = 16 * 1024;
    static QByteArray randomBytes(int size);
    static QByteArray readAll(const QString &path);
    static bool writeFile(const QString &path, const QByteArray &bytes);
    std::unique_ptr<TitratorFetcher> makeFetcher(const QString &ip = QStringLiteral("127.0.0.1"));
    QJsonObject titrator() const;

    FakeTitratorProcess m_fake;
    QTemporaryDir m_work;
    QString m_served;
    QByteArray m_content;
};

QByteArray TitratorFetcherTest::randomBytes(int size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(QRandomGenerator::global()->bounded(256));
    return bytes;
}

QByteArray TitratorFetcherTest::readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TitratorFetcherTest::writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

void TitratorFetcherTest::initTestCase()
{
    if (isChildCase()) {
        // A child only downloads into its parent's folder from its parent's fake titrator, and is
        // killed: it keeps nothing of its own.
        m_work.remove();
        QDir(m_fake.directory()).removeRecursively();
        return;
    }
    QVERIFY(m_work.isValid());
    m_served = m_work.filePath(QStringLiteral("served.db"));
    m_content = randomBytes(256 * 1024);
    QFile file(m_served);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(m_content);
    file.close();
    QString error;
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::Loopback, &error), qPrintable(error));
}

void TitratorFetcherTest::init()
{
    if (isChildCase())
        return;
    m_fake.setTitrators({titrator()});
    m_fake.clearLog();
    QDir(m_work.filePath(QStringLiteral("out"))).removeRecursively();
}

QJsonObject TitratorFetcherTest::titrator() const
{
    return FakeTitratorProcess::titrator(QStringLiteral("127.0.0.1"), QStringLiteral("K450-001"), m_served);
}

std::unique_ptr<TitratorFetcher> TitratorFetcherTest::makeFetcher(const QString &ip)
{
    auto fetcher = std::make_unique<TitratorFetcher>(ip, Timeout, m_fake.httpPort());
    fetcher->setProgressFloor(FloorRate, Timeout);
    return fetcher;
}

void TitratorFetcherTest::queuedRequestsKeepTheirOwnReplies()
{
    // The information answer comes late; the download asked for meanwhile
    // must wait for its own reply and not be finished with the other's.
    QJsonObject slowInfo = titrator();
    slowInfo.insert("infoDelayMs", Timeout / 5);
    m_fake.setTitrators({slowInfo});
    auto fetcher = makeFetcher();
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    const QDir out(m_work.filePath(QStringLiteral("out")));

    QStringList ends;
    QByteArray infoSeen;
    QString fileSeen;
    fetcher->fetchInfo([&](bool ok) {
        ends << QStringLiteral("info:%1").arg(ok);
        infoSeen = fetcher->data();
    });
    fetcher->fetchDatabase(out, [&](bool ok) {
        ends << QStringLiteral("database:%1").arg(ok);
        fileSeen = fetcher->databaseFile();
    });
    fetcher->fetchDatabaseTime([&](bool ok) { ends << QStringLiteral("time:%1").arg(ok); });

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, outcomeWaitMs);
    QCOMPARE(ends, QStringList({"info:1", "database:1", "time:1"}));
    QCOMPARE(QJsonDocument::fromJson(infoSeen).object(), FakeTitratorProcess::info("K450-001"));
    QCOMPARE(fileSeen, out.filePath(QStringLiteral("DB_1615107908")));
    QFile stored(fileSeen);
    QVERIFY(stored.open(QIODevice::ReadOnly));
    QCOMPARE(stored.readAll(), m_content);
    QCOMPARE(fetcher->lastModified(), QDateTime(QDate(2021, 3, 7), QTime(9, 5, 8), Qt::UTC));
    QVERIFY(fetcher->isIdle());
}

void TitratorFetcherTest::requestEnds_data()
{
    QTest::addColumn<QString>("request");
    QTest::addColumn<QJsonObject>("change");
    QTest::addColumn<bool>("succeeds");

    QTest::newRow("information later than the limit")
        << "info" << QJsonObject{{"infoDelayMs", 3 * Timeout}} << false;
    QTest::newRow("database headers later than the limit")
        << "database" << QJsonObject{{"databaseDelayMs", 3 * Timeout}} << false;
    QTest::newRow("database body pausing longer than the limit")
        << "database"
        << QJsonObject{{"databaseChunkBytes", 64 * 1024}, {"databaseChunkIntervalMs", 3 * Timeout}}
        << false;
    // 32 pieces a tenth of the limit apart: the whole transfer takes about
    // three times the limit, but no pause reaches it.
    QTest::newRow("database body arriving steadily for longer than the limit")
        << "database"
        << QJsonObject{{"databaseChunkBytes", 8 * 1024}, {"databaseChunkIntervalMs", Timeout / 10}}
        << true;
    QTest::newRow("database body cut short")
        << "database" << QJsonObject{{"databaseCutAfterBytes", 100 * 1024}} << false;
    // A byte every half limit: no pause reaches the limit, and the body would take a day and a
    // half; it falls below the floor within the first window.
    QTest::newRow("database body dripping")
        << "database" << QJsonObject{{"databaseChunkBytes", 1}, {"databaseChunkIntervalMs", Timeout / 2}}
        << false;
}

void TitratorFetcherTest::requestEnds()
{
    QFETCH(QString, request);
    QFETCH(QJsonObject, change);
    QFETCH(bool, succeeds);

    const QDir out(m_work.filePath(QStringLiteral("out")));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    const QString target = out.filePath(QStringLiteral("DB_1615107908"));

    QJsonObject slow = titrator();
    for (auto it = change.constBegin(); it != change.constEnd(); ++it)
        slow.insert(it.key(), it.value());
    m_fake.setTitrators({slow});

    auto fetcher = makeFetcher();
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    if (request == QLatin1String("info"))
        fetcher->fetchInfo();
    else
        fetcher->fetchDatabase(out);
    QVERIFY(finished.wait(outcomeWaitMs));
    QCOMPARE(finished.at(0).at(0).toBool(), succeeds);

    // The next request gets its own answer, and the abandoned one adds no
    // second end.
    m_fake.setTitrators({titrator()});
    fetcher->fetchDatabaseTime();
    QVERIFY(finished.wait(outcomeWaitMs));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(1).at(0).toBool(), true);

    if (request == QLatin1String("database")) {
        // A complete body under its name, or nothing at all: no partial file.
        QCOMPARE(out.entryList(QDir::Files | QDir::Hidden),
                 succeeds ? QStringList{"DB_1615107908"} : QStringList());
        if (succeeds)
            QCOMPARE(readAll(target), m_content);
    }
}

void TitratorFetcherTest::writeFailureLeavesNoFile()
{
    const QDir out(m_work.filePath(QStringLiteral("out")));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    // An older set of the titrator stays as it is.
    const QString older = out.filePath(QStringLiteral("DB_1600000000"));
    {
        QFile earlier(older);
        QVERIFY(earlier.open(QIODevice::WriteOnly));
        earlier.write("earlier copy");
    }

    // A full disk, as far as this process can tell: writes past 64 KiB fail.
    rlimit saved{};
    QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 64 * 1024;
    QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);

    auto fetcher = makeFetcher();
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    fetcher->fetchDatabase(out);
    const bool ended = finished.wait(5000);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    QVERIFY(ended);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QCOMPARE(fetcher->databaseFile(), QString());
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden), QStringList{"DB_1600000000"});
    QCOMPARE(readAll(older), QByteArray("earlier copy"));
}

// A titrator that compresses its answer though the program offered no compression: the body is
// stored as it came, so neither memory nor the disk take more than the bytes sent, and the
// import's check judges it.
void TitratorFetcherTest::codedBodyIsStoredAsSent()
{
    const QString coded = m_work.filePath(QStringLiteral("served.gz"));
    QVERIFY(GzipBody::write(coded, m_content, 1024 * 1024));
    QJsonObject served = titrator();
    served.insert("database", coded);
    served.insert("databaseContentEncoding", "gzip");
    m_fake.setTitrators({served});

    const QDir out(m_work.filePath(QStringLiteral("out")));
    auto fetcher = makeFetcher();
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    fetcher->fetchInfo();
    fetcher->fetchDatabaseTime();
    fetcher->fetchDatabase(out);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 3, outcomeWaitMs);
    for (const QList<QVariant> &end : finished)
        QCOMPARE(end.at(0).toBool(), true);
    QCOMPARE(readAll(out.filePath(QStringLiteral("DB_1615107908"))), readAll(coded));

    // Every request said that it takes the body only as it is stored.
    const QList<QJsonObject> log = m_fake.log();
    int requests = 0;
    for (const QJsonObject &entry : log) {
        if (entry.value("event").toString() != QLatin1String("request"))
            continue;
        ++requests;
        QCOMPARE(entry.value("acceptEncoding").toString(), QStringLiteral("identity"));
    }
    QCOMPARE(requests, 3);
}

void TitratorFetcherTest::downloadBoundedByTheDisk_data()
{
    QTest::addColumn<bool>("endless");
    QTest::addColumn<qint64>("diskSize");
    QTest::addColumn<qint64>("freeAtStart");
    QTest::addColumn<qint64>("sizeLimit"); // -1: none
    QTest::addColumn<bool>("stored");

    const qint64 MiB = 1024 * 1024;
    // Room for 12.8 MiB: 16 MiB free less 5% of 64 MiB.
    QTest::newRow("endless body, small disk") << true << 64 * MiB << 16 * MiB << qint64(-1) << false;
    QTest::newRow("endless body, large disk, past the size limit")
        << true << 1024 * 1024 * MiB << 512 * 1024 * MiB << 3 * MiB << false;
    // The 256 KiB body announced: 300 KiB free less 5% of 4 MiB leaves about 95 KiB.
    QTest::newRow("announced body larger than the room") << false << 4 * MiB << 300 * 1024LL << qint64(-1) << false;
    QTest::newRow("announced body larger than the size limit")
        << false << 64 * MiB << 16 * MiB << 255 * 1024LL << false;
    QTest::newRow("body that fits") << false << 4 * MiB << 1 * MiB << 256 * 1024LL << true;
}

void TitratorFetcherTest::downloadBoundedByTheDisk()
{
    QFETCH(bool, endless);
    QFETCH(qint64, diskSize);
    QFETCH(qint64, freeAtStart);
    QFETCH(qint64, sizeLimit);
    QFETCH(bool, stored);

    const QDir out(m_work.filePath(QStringLiteral("out")));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    QJsonObject served = titrator();
    served.insert("databaseEndless", endless);
    m_fake.setTitrators({served});
    const SmallDisk disk(out.path(), diskSize, freeAtStart);

    auto fetcher = makeFetcher();
    fetcher->setStorageLimits(&disk, sizeLimit);
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    bool notStored = false;
    {
        // Should the download not stop, it may still not fill the real disk.
        const SmallFileLimit seatBelt(256 * 1024 * 1024);
        fetcher->fetchDatabase(out, [&](bool) { notStored = fetcher->notStored(); });
        QVERIFY(finished.wait(60000));
    }
    QCOMPARE(finished.at(0).at(0).toBool(), stored);
    QCOMPARE(notStored, !stored);
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden), stored ? QStringList{"DB_1615107908"} : QStringList());
    if (stored)
        QCOMPARE(readAll(out.filePath(QStringLiteral("DB_1615107908"))), m_content);

    // The disk was never left with less than the margin free; an endless body was written up to
    // it (on the small disk) and its transfer cut by the fetcher.
    const qint64 margin = diskSize / 100 * TitratorFetcher::FreeSpaceMarginPercent;
    QVERIFY2(disk.leastFree() >= margin, qPrintable(QString::number(disk.leastFree())));
    if (endless && sizeLimit < 0)
        QVERIFY2(disk.leastFree() < margin + 1024 * 1024, qPrintable(QString::number(disk.leastFree())));
    // Between two readings of the free space the download wrote at most a small part of the
    // margin (and at most one read buffer more), so another program cannot take the margin
    // unseen meanwhile.
    const qint64 step = qMin(TitratorFetcher::FreeSpaceRecheckBytes,
                             margin / TitratorFetcher::FreeSpaceRechecksPerMargin);
    QVERIFY2(disk.largestGrowth() <= step + TitratorFetcher::ReadBufferSize,
             qPrintable(QString::number(disk.largestGrowth())));
    if (endless) {
        const auto cut = [this] {
            const QList<QJsonObject> log = m_fake.log();
            return std::any_of(log.cbegin(), log.cend(), [](const QJsonObject &entry) {
                return entry.value("event").toString() == QLatin1String("endless");
            });
        };
        QTRY_VERIFY_WITH_TIMEOUT(cut(), outcomeWaitMs);
    }
}

// The file of a modification time is a registered set once it exists: a body
// served with that time again, whatever it holds, never replaces it.
void TitratorFetcherTest::existingCopyIsNeverReplaced_data()
{
    QTest::addColumn<QByteArray>("served");
    QTest::addColumn<bool>("appearsDuringTransfer");

    QTest::newRow("other database, file there before") << randomBytes(128 * 1024) << false;
    QTest::newRow("html page, file there before")
        << QByteArray("<html><body>Service unavailable</body></html>\n") << false;
    QTest::newRow("other database, file appears during the transfer") << randomBytes(128 * 1024) << true;
}

void TitratorFetcherTest::existingCopyIsNeverReplaced()
{
    QFETCH(QByteArray, served);
    QFETCH(bool, appearsDuringTransfer);

    const QDir out(m_work.filePath(QStringLiteral("out")));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    const QString target = out.filePath(QStringLiteral("DB_1615107908"));
    const QByteArray registered("registered set");
    const auto writeRegistered = [&] {
        QFile file(target);
        return file.open(QIODevice::WriteOnly) && file.write(registered) == registered.size();
    };

    const QString other = m_work.filePath(QStringLiteral("other.db"));
    {
        QFile file(other);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(served);
    }
    QJsonObject changed = FakeTitratorProcess::titrator(QStringLiteral("127.0.0.1"), QStringLiteral("K450-001"), other);
    if (appearsDuringTransfer) {
        changed.insert("databaseChunkBytes", 8 * 1024);
        changed.insert("databaseChunkIntervalMs", Timeout / 10);
    } else {
        QVERIFY(writeRegistered());
    }
    m_fake.setTitrators({changed});

    auto fetcher = makeFetcher();
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    fetcher->fetchDatabase(out);
    if (appearsDuringTransfer) {
        // A sixteenth of the body every tenth of a second: well under way.
        QTRY_VERIFY_WITH_TIMEOUT(!m_fake.requests("GET", "/LanthorDB").isEmpty(), outcomeWaitMs);
        QTest::qWait(300);
        QCOMPARE(finished.count(), 0);
        QVERIFY(writeRegistered());
    }
    QVERIFY(finished.wait(outcomeWaitMs));

    // The outcome is the file that is there, exactly as it was.
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    QCOMPARE(fetcher->databaseFile(), target);
    QCOMPARE(fetcher->lastModified(), QDateTime(QDate(2021, 3, 7), QTime(9, 5, 8), Qt::UTC));
    QCOMPARE(readAll(target), registered);
    QCOMPARE(out.entryList(QDir::Files | QDir::Hidden), QStringList{"DB_1615107908"});
}

void TitratorFetcherTest::killDuringTheSyncLeavesNothing_data()
{
    QTest::addColumn<bool>("unnamed");
    QTest::newRow("body without a name until it is whole") << true;
    QTest::newRow("file system without unnamed files") << false;
}

// The program is killed (a crash, a kill, a quit that does not wait) while a download's whole
// body is synced, which a large body on a slow disk makes long: a child process runs the
// download with its sync held and is killed there. The body has no name in the folder during
// the sync, or only its writer's temporary one; after the next start and Import the folder holds
// the new download alone.
void TitratorFetcherTest::killDuringTheSyncLeavesNothing()
{
    QFETCH(bool, unnamed);
    if (isChildCase()) {
        HeldSync storage;
        storage.unnamed = unnamed;
        TitratorFetcher fetcher(QStringLiteral("127.0.0.1"), Timeout, quint16(qEnvironmentVariableIntValue("ZZ_FAKE_PORT")));
        fetcher.setStorageCalls(&storage);
        QSignalSpy finished(&fetcher, &TitratorFetcher::finished);
        fetcher.fetchDatabase(QDir(qEnvironmentVariable("ZZ_DOWNLOAD_FOLDER")));
        QVERIFY(finished.wait(outcomeWaitMs));
        QFAIL("the download ended without its sync");
    }

    const QDir out(m_work.filePath(QStringLiteral("out")));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(childCaseMark), QStringLiteral("1"));
    environment.insert(QStringLiteral("ZZ_FAKE_PORT"), QString::number(m_fake.httpPort()));
    environment.insert(QStringLiteral("ZZ_DOWNLOAD_FOLDER"), out.path());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("killDuringTheSyncLeavesNothing:") + QString::fromLatin1(QTest::currentDataTag())});
    QByteArray output;
    QTRY_VERIFY2_WITH_TIMEOUT((output += child.readAll()).contains(syncHeldMark), output.constData(), outcomeWaitMs);

    const QStringList during = namesIn(out);
    if (unnamed) {
        QCOMPARE(during, QStringList());
    } else {
        QCOMPARE(during.size(), 1);
        QVERIFY2(TemporaryFiles::isTemporaryName(QFile::encodeName(during.first())), qPrintable(during.first()));
    }
    child.kill();
    QVERIFY(child.waitForFinished(outcomeWaitMs));
    QCOMPARE(namesIn(out), during);

    // The next start: a fetcher of another process than the killed one, and an Import.
    auto fetcher = makeFetcher();
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    fetcher->fetchDatabase(out);
    QVERIFY(finished.wait(outcomeWaitMs));
    QVERIFY(finished.at(0).at(0).toBool());
    QCOMPARE(namesIn(out), QStringList{"DB_1615107908"});
    QCOMPARE(readAll(out.filePath(QStringLiteral("DB_1615107908"))), m_content);
}

// What other writers left in the titrator's folder goes at the next download where it is
// provably a body file of this program's that nobody holds: a temporary file whose writer is
// gone, or the temporary file of an earlier version's download ("DB_<seconds>.part." and six
// letters or digits), which its writer kept open until it was named. Anything else stays.
void TitratorFetcherTest::leftoversOfEarlierWriters_data()
{
    QTest::addColumn<QString>("leftover");
    QTest::addColumn<bool>("removed");

    QTest::newRow("an earlier version's body file") << "part" << true;
    QTest::newRow("an earlier version's body file that a program holds open") << "part, held open" << false;
    QTest::newRow("a link named as an earlier version's body file") << "part, link" << false;
    QTest::newRow("a user's file whose name only looks alike") << "part, other name" << false;
    QTest::newRow("a temporary file whose writer is gone") << "temporary, writer gone" << true;
    QTest::newRow("a temporary file whose writer lives") << "temporary, writer lives" << false;
}

void TitratorFetcherTest::leftoversOfEarlierWriters()
{
    QFETCH(QString, leftover);
    QFETCH(bool, removed);

    const QDir out(m_work.filePath(QStringLiteral("out")));
    QVERIFY(out.mkpath(QStringLiteral(".")));
    const QString elsewhere = m_work.filePath(QStringLiteral("elsewhere"));
    const QByteArray bytes("what a body file held");
    QVERIFY(writeFile(elsewhere, bytes));

    QString name = QStringLiteral("DB_1615107908.part.Ab3dE9");
    if (leftover == QLatin1String("part, other name")) {
        name = QStringLiteral("DB_1615107908.part.Ab3dE");
    } else if (leftover.startsWith(QLatin1String("temporary"))) {
        TemporaryFiles::Writer writer = TemporaryFiles::thisWriter();
        if (leftover == QLatin1String("temporary, writer gone")) {
            // A process that has ended.
            QProcess ended;
            ended.start(QStringLiteral("true"), QStringList());
            QVERIFY(ended.waitForStarted(outcomeWaitMs));
            writer.pid = ended.processId();
            QVERIFY(ended.waitForFinished(outcomeWaitMs));
        }
        name = QString::fromLatin1(TemporaryFiles::temporaryName(writer, "k3x9q2"));
    }
    const QString path = out.filePath(name);
    if (leftover == QLatin1String("part, link"))
        QVERIFY(QFile::link(elsewhere, path));
    else
        QVERIFY(writeFile(path, bytes));
    QFile holder(path);
    if (leftover == QLatin1String("part, held open"))
        QVERIFY(holder.open(QIODevice::ReadOnly));

    auto fetcher = makeFetcher();
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    fetcher->fetchDatabase(out);
    QVERIFY(finished.wait(outcomeWaitMs));
    QVERIFY(finished.at(0).at(0).toBool());

    QStringList expected{"DB_1615107908"};
    if (!removed)
        expected << name;
    expected.sort();
    QCOMPARE(namesIn(out), expected);
    QCOMPARE(readAll(out.filePath(QStringLiteral("DB_1615107908"))), m_content);
    if (!removed && leftover != QLatin1String("part, link"))
        QCOMPARE(readAll(path), bytes);
    QCOMPARE(readAll(elsewhere), bytes);
}

void TitratorFetcherTest::informationAnswers_data()
{
    QTest::addColumn<QJsonObject>("change");
    QTest::addColumn<bool>("succeeds");
    QTest::addColumn<QByteArray>("data");

    const QByteArray earlier = QJsonDocument(FakeTitratorProcess::info("K450-001")).toJson(QJsonDocument::Compact);
    const QString atLimit(int(TitratorFetcher::InfoSizeLimit), QLatin1Char('x'));
    QTest::newRow("not found") << QJsonObject{{"infoStatus", 404}} << false << earlier;
    QTest::newRow("server error") << QJsonObject{{"infoStatus", 500}} << false << earlier;
    QTest::newRow("redirect")
        << QJsonObject{{"infoStatus", 302}, {"location", "http://127.0.0.1/elsewhere.json"}} << false
        << earlier;
    QTest::newRow("larger than the limit") << QJsonObject{{"infoBody", atLimit + "x"}} << false << earlier;
    QTest::newRow("at the limit") << QJsonObject{{"infoBody", atLimit}} << true << atLimit.toLatin1();
    QTest::newRow("empty") << QJsonObject{{"infoBody", ""}} << true << QByteArray();
}

void TitratorFetcherTest::informationAnswers()
{
    QFETCH(QJsonObject, change);
    QFETCH(bool, succeeds);
    QFETCH(QByteArray, data);

    auto fetcher = makeFetcher();
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    fetcher->fetchInfo();
    QVERIFY(finished.wait(outcomeWaitMs));
    QVERIFY(finished.at(0).at(0).toBool());

    QJsonObject answer = titrator();
    for (auto it = change.constBegin(); it != change.constEnd(); ++it)
        answer.insert(it.key(), it.value());
    m_fake.setTitrators({answer});
    fetcher->fetchInfo();
    QVERIFY(finished.wait(outcomeWaitMs));
    QCOMPARE(finished.at(1).at(0).toBool(), succeeds);
    QCOMPARE(fetcher->data(), data);
    QVERIFY(m_fake.requests("GET", "/elsewhere.json").isEmpty());
}

void TitratorFetcherTest::addressThatIsNotIPv4SendsNothing_data()
{
    QTest::addColumn<QString>("address");
    QTest::newRow("three parts") << "127.0.1";
    QTest::newRow("path inside") << "127.0.0.1/x";
    QTest::newRow("host name") << "localhost";
    QTest::newRow("port inside") << "127.0.0.1:80";
}

void TitratorFetcherTest::addressThatIsNotIPv4SendsNothing()
{
    QFETCH(QString, address);
    auto fetcher = makeFetcher(address);
    QSignalSpy finished(fetcher.get(), &TitratorFetcher::finished);
    fetcher->fetchInfo();
    QCOMPARE(finished.count(), 0);
    QVERIFY(finished.wait(outcomeWaitMs));
    QCOMPARE(finished.at(0).at(0).toBool(), false);
    QVERIFY(m_fake.log().isEmpty());
}

QTEST_GUILESS_MAIN(TitratorFetcherTest)
#include "tst_titratorfetcher.moc"
