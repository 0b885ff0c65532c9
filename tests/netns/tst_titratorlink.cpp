// The titrator link end to end with the program's own settings: the fake
// titrator sits in a child namespace behind a veth link at 169.254.6.6 (and a
// second titrator at 169.254.6.7), this test in a namespace of its own at
// 169.254.6.1.
#include "downloadstorage.h"
#include "faketitratorprocess.h"
#include "filefailures.h"
#include "outcomewait.h"
#include "smalldisk.h"
#include "titratordevice.h"
#include "titratorfetcher.h"
#include "titratormanager.h"
#include "titratornet.h"

#include <QDir>
#include <QDirIterator>
#include <QTimer>
#include <QJsonDocument>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>
#include <sched.h>
#include <sys/mount.h>

class TitratorLinkTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void discoveryFindsTheSecondTitrator();
    void refreshCompleteFollowsTheLastCall();
    void downloadStoresTheServedFile();
    void downloadThatWouldFillTheDiskIsNotStored();
    void diskFilledByAnotherProgram_data();
    void diskFilledByAnotherProgram();
    void storageRefusalIsNotTheTitrators_data();
    void storageRefusalIsNotTheTitrators();
    void downloadRefused_data();
    void downloadRefused();
    void failureModes_data();
    void failureModes();

private:
    QJsonObject fixedTitrator() const;
    QJsonObject secondTitrator(bool answersDiscovery) const;
    static bool ready(const TitratorManager &manager, const QString &serial);
    static QByteArray readFile(const QString &path);
    // The program's settings with a least download progress that tests reach in a second or two.
    static TitratorLinkSettings quickFloor();

    FakeTitratorProcess m_fake;
    QTemporaryDir m_work;
    QString m_served;
    QString m_page;
    QString m_dbFolder;
};

static const QString FixedSerial = QStringLiteral("K450-0001");
static const QString SecondSerial = QStringLiteral("K450-0002");
// The name "Sun, 07 Mar 2021 09:05:08 GMT" gives the stored copy.
static const QString StoredName = QStringLiteral("DB_1615107908");

namespace {

// A registry and what it tells of the fixed titrator's downloads.
struct DownloadWatch
{
    explicit DownloadWatch(const TitratorLinkSettings &settings)
        : manager(settings)
        , notStored(&manager, &TitratorManager::titratorDatabaseNotStored)
        , downloaded(&manager, &TitratorManager::titratorDatabaseDownloaded)
        , status(&manager, &TitratorManager::titratorStatusUpdated)
    {
    }

    // Said once as an import that stored nothing; the titrator stays online, and no download is
    // under way.
    void verifyNotStored() const
    {
        QCOMPARE(notStored.count(), 1);
        QCOMPARE(notStored.first().at(0).toString(), FixedSerial);
        QVERIFY(downloaded.isEmpty());
        QVERIFY(!status.contains(QVariantList({FixedSerial, false})));
        QVERIFY(manager.getTitrator(FixedSerial)->online());
        QVERIFY(!manager.isDownloading(FixedSerial));
    }

    TitratorManager manager;
    QSignalSpy notStored;
    QSignalSpy downloaded;
    QSignalSpy status;
};

} // namespace

void TitratorLinkTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    qRegisterMetaType<TitratorDevice *>();
    QString error;
    QVERIFY2(TitratorNet::isolate(true, &error), qPrintable(error));
    QVERIFY(m_work.isValid());

    QByteArray content(300 * 1024, Qt::Uninitialized);
    for (char &c : content)
        c = char(QRandomGenerator::global()->bounded(256));
    m_served = m_work.filePath(QStringLiteral("LanthorDB"));
    m_page = m_work.filePath(QStringLiteral("page.html"));
    for (const auto &file : {qMakePair(m_served, content),
                             qMakePair(m_page, QByteArray("<!DOCTYPE html><html><body>K450</body></html>"))}) {
        QFile out(file.first);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(file.second);
    }
    m_dbFolder = TitratorLinkSettings().dbFolder;
    QVERIFY(m_dbFolder.startsWith(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)));

    m_fake.setTitrators({fixedTitrator(), secondTitrator(true)});
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::ChildNamespace, &error), qPrintable(error));
}

void TitratorLinkTest::init()
{
    m_fake.setTitrators({fixedTitrator(), secondTitrator(true)});
    m_fake.clearLog();
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
}

void TitratorLinkTest::cleanupTestCase()
{
    m_fake.stop();
}

QJsonObject TitratorLinkTest::fixedTitrator() const
{
    return FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), FixedSerial, m_served);
}

QJsonObject TitratorLinkTest::secondTitrator(bool answersDiscovery) const
{
    QJsonObject titrator = FakeTitratorProcess::titrator(TitratorNet::discoveredAddress(), SecondSerial, m_served);
    titrator.insert("discoveryAnswer", answersDiscovery ? "info" : "none");
    return titrator;
}

bool TitratorLinkTest::ready(const TitratorManager &manager, const QString &serial)
{
    const TitratorDevice *device = manager.getTitrator(serial);
    return device && device->online();
}

TitratorLinkSettings TitratorLinkTest::quickFloor()
{
    TitratorLinkSettings settings;
    settings.downloadFloorBytesPerSecond = 4 * 1024;
    settings.downloadFloorWindowMs = 1500;
    return settings;
}

QByteArray TitratorLinkTest::readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TitratorLinkTest::discoveryFindsTheSecondTitrator()
{
    m_fake.setTitrators({fixedTitrator(), secondTitrator(false)});
    TitratorManager manager;
    // The fixed titrator is asked for its information as the registry is made.
    QTRY_COMPARE_WITH_TIMEOUT(m_fake.requests("GET", "/info.json", TitratorNet::fixedAddress()).size(), 1, outcomeWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(ready(manager, FixedSerial), outcomeWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(m_fake.datagrams().size(), 1, outcomeWaitMs);
    QCOMPARE(manager.devices().size(), 1);

    m_fake.setTitrators({fixedTitrator(), secondTitrator(true)});
    QSignalSpy status(&manager, &TitratorManager::titratorStatusUpdated);
    manager.refresh();
    QTRY_VERIFY_WITH_TIMEOUT(ready(manager, SecondSerial), outcomeWaitMs);
    TitratorDevice *second = manager.getTitrator(SecondSerial);
    QCOMPARE(second->ip(), TitratorNet::discoveredAddress());
    QCOMPARE(second->titratorName(), QStringLiteral("Bench K450-0002"));
    QVERIFY(status.contains(QVariantList({SecondSerial, true})));

    const QByteArray expected = R"({"IPAddress":"169.254.6.1","Type":"ZelkaZoth PC Host","datagramType":"discover"})";
    const auto datagrams = m_fake.datagrams();
    QCOMPARE(datagrams.size(), 2);
    for (const QJsonObject &datagram : datagrams) {
        QCOMPARE(QByteArray::fromBase64(datagram.value("data").toString().toLatin1()), expected);
        QCOMPARE(datagram.value("from").toString(), TitratorNet::programAddress());
        QCOMPARE(datagram.value("to").toString(), TitratorNet::broadcastAddress());
        QCOMPARE(datagram.value("toPort").toInt(), 4646);
    }

    // A third pass: the second titrator's answer is a duplicate, and the
    // program's own datagram, received back, adds nothing either.
    status.clear();
    manager.refresh();
    QTRY_COMPARE_WITH_TIMEOUT(m_fake.datagrams().size(), 3, outcomeWaitMs);
    QTRY_VERIFY_WITH_TIMEOUT(status.contains(QVariantList({SecondSerial, true})), outcomeWaitMs);
    QCOMPARE(manager.devices(), (QList<TitratorDevice *>{manager.getTitrator(FixedSerial), second}));
}

void TitratorLinkTest::refreshCompleteFollowsTheLastCall()
{
    TitratorManager manager;
    QSignalSpy complete(&manager, &TitratorManager::refreshComplete);
    QVERIFY(complete.wait(60000));
    complete.clear();

    // Timers run out in the order they are due, however late the machine runs them. The probe
    // is due a little after the first call's refresh time would have run out, and well before
    // the second call's runs out: the signal must not have come when it fires.
    const int refreshTimeMs = TitratorLinkSettings().refreshTimeMs;
    int completedAtProbe = -1;
    QTimer probe;
    probe.setSingleShot(true);
    probe.setTimerType(Qt::PreciseTimer);
    connect(&probe, &QTimer::timeout, this, [&] { completedAtProbe = complete.count(); });
    probe.start(refreshTimeMs + refreshTimeMs / 5);
    manager.refresh();
    QTimer::singleShot(refreshTimeMs * 2 / 5, Qt::PreciseTimer, &manager, [&manager] { manager.refresh(); });
    QVERIFY(complete.wait(60000));
    QCOMPARE(completedAtProbe, 0);
    QCOMPARE(complete.count(), 1);
}

void TitratorLinkTest::downloadStoresTheServedFile()
{
    TitratorManager manager;
    QTRY_VERIFY_WITH_TIMEOUT(ready(manager, FixedSerial), outcomeWaitMs);
    QSignalSpy downloaded(&manager, &TitratorManager::titratorDatabaseDownloaded);
    manager.downloadDatabase(FixedSerial, QStringLiteral("1.7"));
    QVERIFY(downloaded.wait(outcomeWaitMs));
    QCOMPARE(downloaded.count(), 1);
    QCOMPARE(downloaded.first().at(0).toString(), FixedSerial);

    const QString expected = m_dbFolder + "/" + FixedSerial + "/" + StoredName;
    QCOMPARE(manager.getTitrator(FixedSerial)->latestDbFileName(), expected);
    QCOMPARE(readFile(expected), readFile(m_served));
    QCOMPARE(m_fake.requests("GET", "/LanthorDB", TitratorNet::fixedAddress()).size(), 1);
}

void TitratorLinkTest::downloadThatWouldFillTheDiskIsNotStored()
{
    QJsonObject endless = fixedTitrator();
    endless.insert("databaseEndless", true);
    m_fake.setTitrators({endless, secondTitrator(false)});
    // 16 MiB free on a file system of 64 MiB: room for 12.8 MiB above the margin.
    const qint64 MiB = 1024 * 1024;
    const SmallDisk disk(m_dbFolder, 64 * MiB, 16 * MiB);
    TitratorLinkSettings settings;
    settings.volumes = &disk;
    DownloadWatch watch(settings);
    QTRY_VERIFY_WITH_TIMEOUT(ready(watch.manager, FixedSerial), outcomeWaitMs);
    {
        // Should the download not stop, it may still not fill the real disk.
        const SmallFileLimit seatBelt(256 * MiB);
        watch.manager.downloadDatabase(FixedSerial, QStringLiteral("1.7"));
        QVERIFY(watch.notStored.wait(outcomeWaitMs));
    }

    // Said as an import that stored nothing; the titrator stays online, the disk keeps its
    // margin, and no file is left.
    watch.verifyNotStored();
    QVERIFY(disk.leastFree() >= 64 * MiB / 100 * TitratorFetcher::FreeSpaceMarginPercent);
    QCOMPARE(disk.used(), qint64(0));
    QCOMPARE(QDir(m_dbFolder + "/" + FixedSerial).entryList(QDir::Files | QDir::Hidden), QStringList());
}

namespace {

// A probe of a file system that tells nothing of its size or free space.
class SilentDisk : public VolumeProbe
{
public:
    QVector<Volume> mountedVolumes() const override { return {}; }
    Volume volumeAt(const QString &) const override { return Volume(); }
};

// Mounts a tmpfs of `bytes` at `path`, in a mount namespace of this test's own (made at the first
// call and kept by the process), so that nothing of it is seen outside.
bool mountSmallDisk(const QString &path, qint64 bytes, QString *error)
{
    static bool privateMounts = false;
    if (!privateMounts) {
        if (unshare(CLONE_NEWNS) != 0
            || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            *error = QStringLiteral("no mount namespace: %1").arg(QString::fromLocal8Bit(strerror(errno)));
            return false;
        }
        privateMounts = true;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (mount("zzsmalldisk", QFile::encodeName(path).constData(), "tmpfs", MS_NOSUID | MS_NODEV,
              options.constData()) != 0) {
        *error = QStringLiteral("no tmpfs: %1").arg(QString::fromLocal8Bit(strerror(errno)));
        return false;
    }
    return true;
}

// The machine's calls, but the one named fails with `error`.
class FailingStorage : public DownloadStorage
{
public:
    QString failing;
    int error = EIO;

    ssize_t write(int descriptor, const char *data, size_t size) const override
    {
        return fails(QStringLiteral("write")) ? -1 : DownloadStorage::write(descriptor, data, size);
    }
    int syncFile(int descriptor) const override
    {
        return fails(QStringLiteral("file sync")) ? -1 : DownloadStorage::syncFile(descriptor);
    }
    int nameFile(int descriptor, int folder, const QByteArray &name) const override
    {
        return fails(QStringLiteral("rename")) ? -1 : DownloadStorage::nameFile(descriptor, folder, name);
    }
    int renameWithoutReplacing(int folder, const QByteArray &from, const QByteArray &to) const override
    {
        return fails(QStringLiteral("rename")) ? -1 : DownloadStorage::renameWithoutReplacing(folder, from, to);
    }
    int syncFolder(int folder) const override
    {
        return fails(QStringLiteral("folder sync")) ? -1 : DownloadStorage::syncFolder(folder);
    }

private:
    bool fails(const QString &step) const
    {
        if (step != failing)
            return false;
        errno = error;
        return true;
    }
};

// Every entry below a folder, with its kind, size, content and times: what a program outside
// would see changed.
QStringList folderState(const QString &path)
{
    QStringList state;
    QDirIterator it(path, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo entry(it.next());
        QFile file(entry.filePath());
        const QByteArray content = entry.isFile() && !entry.isSymLink() && file.open(QIODevice::ReadOnly)
            ? file.readAll() : QByteArray();
        state << QStringList{entry.filePath(), entry.isSymLink() ? entry.symLinkTarget() : QString(),
                             QString::number(entry.size()), QString::fromLatin1(content.toHex()),
                             QString::number(entry.lastModified().toMSecsSinceEpoch()),
                             QString::number(int(entry.permissions()))}.join(QLatin1Char('|'));
    }
    const QFileInfo top(path);
    state << QString::number(top.lastModified().toMSecsSinceEpoch()) << QString::number(int(top.permissions()));
    return state;
}

} // namespace

// The titrator sends its whole body, and this program cannot store it: whatever the folder, the
// write, the sync or the rename met, the import is said as not stored, the titrator stays online
// (its status is not changed, so its row in the titrators' table is not either), nothing of the
// download is left, and the next Import stores the file. A link in place of the titrator's
// folder, put there before the Import or swapped in for the folder during the body, leads
// nowhere: nothing outside the program's folders is created, changed or removed, a user's file
// of the download's name there included.
void TitratorLinkTest::storageRefusalIsNotTheTitrators_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("finalNameInTarget");

    QTest::newRow("read-only folder before the body") << "read-only before" << 0 << false;
    QTest::newRow("folder made read-only during the body") << "read-only during" << 0 << false;
    QTest::newRow("write fails: disk full") << "write" << ENOSPC << false;
    QTest::newRow("write fails: quota") << "write" << EDQUOT << false;
    QTest::newRow("write fails: I/O error") << "write" << EIO << false;
    QTest::newRow("file sync fails") << "file sync" << EIO << false;
    QTest::newRow("rename fails") << "rename" << EACCES << false;
    QTest::newRow("folder sync fails") << "folder sync" << EIO << false;
    QTest::newRow("folder a link before the Import") << "link before" << 0 << false;
    QTest::newRow("folder a link before the Import, to a file of the final name") << "link before" << 0 << true;
    QTest::newRow("folder swapped for a link during the body") << "link during" << 0 << false;
    QTest::newRow("folder swapped for a link during the body, to a file of the final name")
        << "link during" << 0 << true;
}

void TitratorLinkTest::storageRefusalIsNotTheTitrators()
{
    QFETCH(QString, fault);
    QFETCH(int, error);
    QFETCH(bool, finalNameInTarget);

    // About a second of body, so that the folder can change under it.
    QJsonObject titrator = fixedTitrator();
    titrator.insert("databaseChunkBytes", 16 * 1024);
    titrator.insert("databaseChunkIntervalMs", 50);
    m_fake.setTitrators({titrator, secondTitrator(false)});

    FailingStorage storage;
    storage.error = error;
    if (error != 0)
        storage.failing = fault;
    TitratorLinkSettings settings;
    settings.storage = &storage;
    DownloadWatch watch(settings);
    QTRY_VERIFY(ready(watch.manager, FixedSerial));
    const QString folder = m_dbFolder + "/" + FixedSerial;
    QVERIFY(QDir().mkpath(folder));
    const auto writable = [&] {
        if (!QFileInfo(folder).isSymLink())
            QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    };
    const auto restore = qScopeGuard(writable);

    // A folder outside the program's folders that a link may lead to, holding a user's file of
    // the download's name.
    const QString outside = m_work.filePath(QStringLiteral("outside"));
    QDir(outside).removeRecursively();
    QVERIFY(QDir().mkpath(outside));
    if (finalNameInTarget) {
        QFile note(outside + "/" + StoredName);
        QVERIFY(note.open(QIODevice::WriteOnly));
        QCOMPARE(note.write("a user's own note"), qint64(17));
    }
    const QStringList outsideBefore = folderState(outside);
    const QString moved = folder + QStringLiteral(".moved");
    const auto swapForLink = [&] {
        return (fault == QLatin1String("link before") ? QDir().rmdir(folder) : QDir().rename(folder, moved))
            && QFile::link(outside, folder);
    };
    const auto undoSwap = [&] {
        if (QFileInfo(folder).isSymLink()) {
            QFile::remove(folder);
            if (!QDir().rename(moved, folder))
                QDir().mkpath(folder);
        }
    };
    const auto unswap = qScopeGuard(undoSwap);
    {
        const WithoutFileOverride asAUser;
        if (fault == QLatin1String("read-only before"))
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        if (fault == QLatin1String("link before"))
            QVERIFY(swapForLink());
        watch.manager.downloadDatabase(FixedSerial, QStringLiteral("1.7"));
        if (fault == QLatin1String("read-only during") || fault == QLatin1String("link during")) {
            // The body's file is open in the folder (it may have no name there yet), the body not
            // yet whole.
            const auto bodyOpen = [&] {
                const QDir descriptors(QStringLiteral("/proc/self/fd"));
                for (const QString &entry : descriptors.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
                    if (QFile::symLinkTarget(descriptors.filePath(entry)).startsWith(folder + "/"))
                        return true;
                }
                return false;
            };
            QTRY_VERIFY_WITH_TIMEOUT(bodyOpen(), 10000);
            QVERIFY(watch.downloaded.isEmpty());
            if (fault == QLatin1String("link during"))
                QVERIFY(swapForLink());
            else
                QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        }
        const bool said = watch.notStored.wait(30000);
        writable();
        QVERIFY2(said, qPrintable(QStringLiteral("downloaded %1, files %2").arg(watch.downloaded.count()).arg(QDir(folder).entryList(QDir::Files | QDir::Hidden).join(", "))));
    }
    watch.verifyNotStored();
    QCOMPARE(folderState(outside), outsideBefore);
    // The titrator's own folder, moved away under the download, got nothing either.
    if (fault == QLatin1String("link during"))
        QCOMPARE(QDir(moved).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                 QStringList());
    undoSwap();
    // A temporary file its folder no longer let go of is emptied now, and removed at the next
    // download.
    const QStringList left = QDir(folder).entryList(QDir::Files | QDir::Hidden);
    QVERIFY2(left.isEmpty() || fault == QLatin1String("read-only during"), qPrintable(left.join(", ")));
    for (const QString &name : left)
        QCOMPARE(QFileInfo(folder + "/" + name).size(), qint64(0));

    // The next Import, with the disk as it should be, stores the file and leaves nothing else.
    storage.failing.clear();
    watch.manager.downloadDatabase(FixedSerial, QStringLiteral("1.7"));
    QVERIFY(watch.downloaded.wait(30000));
    QCOMPARE(watch.notStored.count(), 1);
    QCOMPARE(readFile(folder + "/" + StoredName), readFile(m_served));
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{StoredName});
    QVERIFY(watch.manager.getTitrator(FixedSerial)->online());
    QVERIFY(!watch.status.contains(QVariantList({FixedSerial, false})));
}

void TitratorLinkTest::diskFilledByAnotherProgram_data()
{
    QTest::addColumn<bool>("leaveHalfTheMargin");
    QTest::addColumn<bool>("diskTellsItsSpace");

    // Seen at the next check of the room, a small part of the margin later.
    QTest::newRow("another program takes the margin") << true << true;
    // Seen at the write that fails, or at that check, whichever comes first.
    QTest::newRow("another program fills the disk") << false << true;
    // Seen only at the write that fails.
    QTest::newRow("another program fills a disk that tells nothing of its space") << false << false;
}

// An 8 MiB file system of its own; the titrator sends 4 MiB at about 2 MiB/s, and once the
// download has begun another program takes the disk's room. The download stops and is said as
// not stored, the titrator stays online, and nothing of it is left.
void TitratorLinkTest::diskFilledByAnotherProgram()
{
    QFETCH(bool, leaveHalfTheMargin);
    QFETCH(bool, diskTellsItsSpace);

    const qint64 MiB = 1024 * 1024;
    const QString small = m_work.filePath(QStringLiteral("small"));
    QVERIFY(QDir().mkpath(small));
    QString error;
    if (!mountSmallDisk(small, 8 * MiB, &error))
        QSKIP(qPrintable(error));
    const auto unmount = qScopeGuard([&] { umount2(QFile::encodeName(small).constData(), MNT_DETACH); });

    const QString served = m_work.filePath(QStringLiteral("large"));
    {
        QByteArray content(int(4 * MiB), Qt::Uninitialized);
        for (char &c : content)
            c = char(QRandomGenerator::global()->bounded(256));
        QFile file(served);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    QJsonObject titrator = fixedTitrator();
    titrator.insert("database", served);
    titrator.insert("databaseChunkBytes", 64 * 1024);
    titrator.insert("databaseChunkIntervalMs", 30);
    m_fake.setTitrators({titrator, secondTitrator(false)});

    const SilentDisk silent;
    TitratorLinkSettings settings;
    settings.dbFolder = small + QStringLiteral("/DBFolder");
    if (!diskTellsItsSpace)
        settings.volumes = &silent;
    DownloadWatch watch(settings);
    QTRY_VERIFY_WITH_TIMEOUT(ready(watch.manager, FixedSerial), outcomeWaitMs);
    const qint64 freeBefore = QStorageInfo(small).bytesAvailable();
    watch.manager.downloadDatabase(FixedSerial, QStringLiteral("1.7"));

    // The download has begun (its temporary file, which has no name yet, holds bytes), and is
    // far from its end.
    QTRY_VERIFY_WITH_TIMEOUT(QStorageInfo(small).bytesAvailable() < freeBefore - 64 * 1024, outcomeWaitMs);
    QVERIFY(watch.downloaded.isEmpty());
    const qint64 margin = 8 * MiB / 100 * TitratorFetcher::FreeSpaceMarginPercent;
    const qint64 free = QStorageInfo(small).bytesAvailable();
    const qint64 taken = leaveHalfTheMargin ? free - margin / 2 : free;
    QVERIFY(taken > 0);
    QVERIFY2(TitratorNet::run(QStringLiteral("fallocate"),
                              {QStringLiteral("-l"), QString::number(taken), small + QStringLiteral("/filler")},
                              &error),
             qPrintable(error));

    QVERIFY(watch.notStored.wait(outcomeWaitMs));
    watch.verifyNotStored();
    // Nothing left, with a name or without: the disk holds the other program's file alone.
    QCOMPARE(QDir(settings.dbFolder + "/" + FixedSerial).entryList(QDir::Files | QDir::Hidden), QStringList());
    QVERIFY(QStorageInfo(small).bytesAvailable() >= freeBefore - taken - 4096);
}

void TitratorLinkTest::downloadRefused_data()
{
    QTest::addColumn<QString>("serial");
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("incompatible");
    QTest::newRow("trailing zero") << FixedSerial << "1.70" << true;
    QTest::newRow("leading space") << FixedSerial << " 1.7" << true;
    QTest::newRow("later version") << FixedSerial << "1.8" << true;
    QTest::newRow("no version") << FixedSerial << "" << true;
    QTest::newRow("unknown serial") << "K450-9999" << "1.7" << false;
    QTest::newRow("unknown serial, other version") << "K450-9999" << "1.8" << false;
    QTest::newRow("empty serial") << "" << "1.7" << false;
}

void TitratorLinkTest::downloadRefused()
{
    QFETCH(QString, serial);
    QFETCH(QString, version);
    QFETCH(bool, incompatible);

    TitratorManager manager;
    QTRY_VERIFY_WITH_TIMEOUT(ready(manager, FixedSerial), outcomeWaitMs);
    QSignalSpy refused(&manager, &TitratorManager::incompatibleDBVersion);
    QSignalSpy downloaded(&manager, &TitratorManager::titratorDatabaseDownloaded);
    manager.downloadDatabase(serial, version);
    QCOMPARE(refused.count(), incompatible ? 1 : 0);

    // A good download after it: the titrator's requests go out in order, so
    // by its end any request of the refused one would have been logged.
    manager.downloadDatabase(FixedSerial, QStringLiteral("1.7"));
    QVERIFY(downloaded.wait(outcomeWaitMs));
    QCOMPARE(downloaded.count(), 1);
    QCOMPARE(m_fake.requests("GET", "/LanthorDB").size(), 1);
    QCOMPARE(refused.count(), incompatible ? 1 : 0);
}

void TitratorLinkTest::failureModes_data()
{
    QTest::addColumn<QJsonObject>("change");
    QTest::addColumn<QString>("claimedSerial");
    QTest::addColumn<QString>("obstacle");
    QTest::addColumn<QString>("outcome");

    const auto info = [](const QJsonObject &changes) {
        QJsonObject object = FakeTitratorProcess::info(FixedSerial);
        for (auto it = changes.constBegin(); it != changes.constEnd(); ++it)
            object.insert(it.key(), it.value());
        return QJsonObject{{"info", object}};
    };

    // Refused before any download: the titrator is never listed by serial.
    QTest::newRow("wrong model, letter case") << info({{"model", "zelka zoth K450"}}) << FixedSerial << ""
                                              << "unlisted";
    QTest::newRow("information not JSON") << QJsonObject{{"infoBody", "<html>K450</html>"}} << FixedSerial
                                          << "" << "unlisted";
    QTest::newRow("information not found") << QJsonObject{{"infoStatus", 404}} << FixedSerial << ""
                                           << "unlisted";
    QTest::newRow("hostile serial") << info({{"serial", "../x"}}) << "../x" << "" << "unlisted";

    // Listed, but the download fails: no file, the titrator goes offline once.
    QTest::newRow("database redirect")
        << QJsonObject{{"databaseStatus", 302}, {"location", "http://169.254.6.6/elsewhere"}} << FixedSerial
        << "" << "failed";
    QTest::newRow("database not found") << QJsonObject{{"databaseStatus", 404}} << FixedSerial << ""
                                        << "failed";
    QTest::newRow("database later than the time-out") << QJsonObject{{"databaseDelayMs", 4000}}
                                                      << FixedSerial << "" << "failed";
    QTest::newRow("no Last-Modified") << QJsonObject{{"lastModified", ""}} << FixedSerial << "" << "failed";
    QTest::newRow("target path is a folder") << QJsonObject() << FixedSerial << FixedSerial + "/" + StoredName
                                             << "failed";

    // Stored as served: what the file holds is judged when it is registered.
    QTest::newRow("HTML body") << QJsonObject{{"database", m_page}, {"databaseContentType", "text/html"}}
                               << FixedSerial << "" << "stored";
    // About three seconds in all, never a second without bytes, well above the least progress.
    QTest::newRow("slow body that keeps arriving")
        << QJsonObject{{"databaseChunkBytes", 16 * 1024}, {"databaseChunkIntervalMs", 150}} << FixedSerial << ""
        << "stored";
    // A byte every half second, never a pause that reaches the time-out, and no end in sight:
    // cut off once a window has passed below the least progress.
    QTest::newRow("body that drips") << QJsonObject{{"databaseChunkBytes", 1}, {"databaseChunkIntervalMs", 500}}
                                     << FixedSerial << "" << "failed";
}

void TitratorLinkTest::failureModes()
{
    QFETCH(QJsonObject, change);
    QFETCH(QString, claimedSerial);
    QFETCH(QString, obstacle);
    QFETCH(QString, outcome);

    QJsonObject titrator = fixedTitrator();
    for (auto it = change.constBegin(); it != change.constEnd(); ++it)
        titrator.insert(it.key(), it.value());
    m_fake.setTitrators({titrator, secondTitrator(false)});
    if (!obstacle.isEmpty())
        QVERIFY(QDir(m_dbFolder).mkpath(obstacle));

    TitratorManager manager(quickFloor());
    TitratorDevice *fixed = manager.devices().first();
    QSignalSpy accessError(fixed, &TitratorDevice::titratorAccessError);
    QSignalSpy status(&manager, &TitratorManager::titratorStatusUpdated);
    QSignalSpy downloaded(&manager, &TitratorManager::titratorDatabaseDownloaded);

    if (outcome == QLatin1String("unlisted")) {
        QTRY_VERIFY_WITH_TIMEOUT(!accessError.isEmpty(), outcomeWaitMs);
        manager.downloadDatabase(claimedSerial, QStringLiteral("1.7"));
        // The information chain ends with the HEAD, when there is one.
        if (!change.contains("infoStatus"))
            QTRY_VERIFY_WITH_TIMEOUT(fixed->online(), outcomeWaitMs);
        QCOMPARE(manager.getTitrator(claimedSerial), nullptr);
        QVERIFY(!manager.isDownloading(claimedSerial));
        QVERIFY(manager.titrators().isEmpty());
        QCOMPARE(fixed->serial(), QString());
        QVERIFY(status.isEmpty());
        QVERIFY(downloaded.isEmpty());
        QVERIFY(m_fake.requests("GET", "/LanthorDB").isEmpty());
        // Nothing was made for the serial, inside DBFolder or beside it.
        const QDir data(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation));
        QCOMPARE(data.entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
        return;
    }

    QTRY_VERIFY_WITH_TIMEOUT(ready(manager, claimedSerial), outcomeWaitMs);
    status.clear();
    manager.downloadDatabase(claimedSerial, QStringLiteral("1.7"));
    QVERIFY(manager.isDownloading(claimedSerial));
    const QString target = m_dbFolder + "/" + claimedSerial + "/" + StoredName;

    if (outcome == QLatin1String("stored")) {
        QVERIFY(downloaded.wait(outcomeWaitMs));
        QVERIFY(!manager.isDownloading(claimedSerial));
        QCOMPARE(downloaded.first().at(0).toString(), claimedSerial);
        QCOMPARE(readFile(target), readFile(titrator.value("database").toString()));
        QCOMPARE(manager.getTitrator(claimedSerial)->latestDbFileName(), target);
        return;
    }

    QTRY_VERIFY_WITH_TIMEOUT(!status.isEmpty(), outcomeWaitMs);
    QCOMPARE(status.first(), QVariantList({claimedSerial, false}));
    QVERIFY(!manager.isDownloading(claimedSerial));
    // Back to normal: the next pass brings the titrator online again, and by
    // then the failed download has ended exactly once.
    m_fake.setTitrators({fixedTitrator(), secondTitrator(false)});
    manager.refresh();
    QTRY_COMPARE_WITH_TIMEOUT(status.size(), 2, outcomeWaitMs);
    QCOMPARE(status.last(), QVariantList({claimedSerial, true}));
    QVERIFY(downloaded.isEmpty());
    QVERIFY(m_fake.requests("GET", "/elsewhere").isEmpty());
    const QDir folder(m_dbFolder + "/" + claimedSerial);
    QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList());
    QCOMPARE(QFileInfo(target).isDir(), !obstacle.isEmpty());
}

QTEST_GUILESS_MAIN(TitratorLinkTest)
#include "tst_titratorlink.moc"
