// The one way files are written whole (ConfinedFile::WholeFile and write): what a killed writer
// left is cleared at the next write into its folder and nothing else is (not a user's file that
// looks alike, nor one that another program holds), any name the file system takes works, the
// replaced file's permissions and group stay, writers side by side in one folder all succeed, a
// refused lock on the writer's own file is handled, and the folder is synced after the rename.
// And the read bound, which holds for every bound.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <QThread>

#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "confinedfile.h"
#include "filebytes.h"

namespace {

// The folders synced through the seam, as (device, inode); a descriptor that is no open file
// shows as (0, 0). Writers on several threads sync at once, so the list is only touched under
// its lock.
QList<QPair<quint64, quint64>> syncedFolders;
std::mutex syncedFoldersLock;

int recordingSync(int fd)
{
    struct stat status;
    const bool known = ::fstat(fd, &status) == 0;
    {
        const std::lock_guard<std::mutex> locker(syncedFoldersLock);
        if (!known)
            syncedFolders << qMakePair(quint64(0), quint64(0));
        else
            syncedFolders << qMakePair(quint64(status.st_dev), quint64(status.st_ino));
    }
    return ::fsync(fd);
}

QPair<quint64, quint64> identity(const QString &path)
{
    struct stat status;
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return qMakePair(quint64(0), quint64(0));
    return qMakePair(quint64(status.st_dev), quint64(status.st_ino));
}

int permissions(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_mode & 07777) : -1;
}

int usualMode()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return int(0666 & ~mask);
}

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
}

int groupOf(const QString &path)
{
    struct stat status;
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? int(status.st_gid) : -1;
}

// The id of a process that has ended (a child that exits at once), as a killed writer's is.
qint64 endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return -1;
    return qint64(child);
}

// The first lock calls refused as if another process held the file; the later ones are the real
// lock.
std::atomic<int> refusedLocks { 0 };
std::atomic<int> lockCalls { 0 };

int refusingLock(int fd, int operation)
{
    ++lockCalls;
    if (refusedLocks.fetch_sub(1) > 0) {
        errno = EWOULDBLOCK;
        return -1;
    }
    return ::flock(fd, operation);
}

// A sparse file of that size.
bool makeSparse(const QString &path, qint64 size)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.resize(size);
}

} // namespace

class TestConfinedFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void wholeWrite_data();
    void wholeWrite();
    void concurrentWriters();
    void refusedLock_data();
    void refusedLock();
    void readBound_data();
    void readBound();

private:
    ConfinedFile::FolderSync m_sync = nullptr;
};

void TestConfinedFile::init()
{
    syncedFolders.clear();
    m_sync = ConfinedFile::setFolderSync(&recordingSync);
}

void TestConfinedFile::cleanup()
{
    ConfinedFile::setFolderSync(m_sync);
}

void TestConfinedFile::wholeWrite_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("earlierMode");
    QTest::addColumn<bool>("otherGroup");
    QTest::addColumn<QString>("leftover");
    QTest::addColumn<QString>("hold");
    QTest::addColumn<bool>("kept");
    QTest::addColumn<int>("mode");

    const QString report = QStringLiteral("K450_20240305_1012_041_T.pdf");
    const ConfinedFile::Writer self = ConfinedFile::thisWriter();
    ConfinedFile::Writer ended = self;
    ended.pid = endedProcess();
    ConfinedFile::Writer earlierBoot = self;
    earlierBoot.boot = QByteArray(ConfinedFile::bootTokenSize, 'e');
    earlierBoot.pid = self.pid;
    ConfinedFile::Writer reused = self;
    reused.started = self.started + 1;
    const auto named = [](const ConfinedFile::Writer &writer) {
        return QString::fromLatin1(ConfinedFile::temporaryName(writer, "4kq9z1"));
    };
    const QString killed = named(ended);
    const QString userName = QStringLiteral(".zz-tmp-notes1");
    const QString none;

    QTest::newRow("new file") << report << -1 << false << none << none << false << usualMode();
    QTest::newRow("0600 file replaced") << report << 0600 << false << none << none << false << 0600;
    QTest::newRow("0750 file replaced") << report << 0750 << false << none << none << false << 0750;
    QTest::newRow("0640 file of another group replaced") << report << 0640 << true << none << none << false << 0640;
    QTest::newRow("255-byte name") << QString(251, QLatin1Char('n')) + QStringLiteral(".csv") << -1 << false << none
                                   << none << false << usualMode();
    QTest::newRow("255-byte name replaced at 0600")
        << QString(251, QLatin1Char('n')) + QStringLiteral(".csv") << 0600 << false << none << none << false << 0600;

    // What a killed writer left: its process has ended, the machine has started again since, or
    // its process id now belongs to a process that started later.
    QTest::newRow("killed writer's file") << report << -1 << false << killed << "plain" << false << usualMode();
    QTest::newRow("file of a writer before a restart")
        << report << -1 << false << named(earlierBoot) << "plain" << false << usualMode();
    QTest::newRow("file of a writer whose id is given again")
        << report << -1 << false << named(reused) << "plain" << false << usualMode();
    // A writer at work, named or holding its lock.
    QTest::newRow("file of a living writer") << report << 0644 << false << named(self) << "plain" << true << 0644;
    QTest::newRow("locked file of an ended writer") << report << 0644 << false << killed << "flock" << true << 0644;
    // A killed writer's name, but the file is held by another program or has another name.
    QTest::newRow("ended writer's name, held open") << report << -1 << false << killed << "open" << true
                                                   << usualMode();
    QTest::newRow("ended writer's name, record-locked") << report << -1 << false << killed << "fcntl" << true
                                                       << usualMode();
    QTest::newRow("ended writer's name, hard link") << report << -1 << false << killed << "hardlink" << true
                                                   << usualMode();
    QTest::newRow("ended writer's name, symbolic link") << report << -1 << false << killed << "symlink" << true
                                                       << usualMode();
    // A user's file of the old temporary form proves no writer: it stays, however it is held.
    QTest::newRow("user's file of the temporary form") << report << -1 << false << userName << "plain" << true
                                                      << usualMode();
    QTest::newRow("user's file of the temporary form, held open")
        << report << -1 << false << userName << "open" << true << usualMode();
    QTest::newRow("user's file of the temporary form, record-locked")
        << report << -1 << false << userName << "fcntl" << true << usualMode();
    QTest::newRow("user's file of the temporary form, hard link")
        << report << -1 << false << userName << "hardlink" << true << usualMode();
    QTest::newRow("names that only look alike") << report << -1 << false << none << "others" << true << usualMode();
}

// A write puts the bytes whole under the name, with the permissions and the group of the file it
// replaces, removes what a killed writer of the same kind left in the folder (and nothing else:
// not a file a writer or another program holds, not a link, not a user's file that looks alike),
// and syncs the folder itself after the rename.
void TestConfinedFile::wholeWrite()
{
    QFETCH(QString, name);
    QFETCH(int, earlierMode);
    QFETCH(bool, otherGroup);
    QFETCH(QString, leftover);
    QFETCH(QString, hold);
    QFETCH(bool, kept);
    QFETCH(int, mode);

    if (otherGroup && ::geteuid() != 0)
        QSKIP("Only root gives a file a group it is not in.");
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("TitrationReport"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + name;
    // A group that the process is not in, as a report shared with a team has.
    const int group = int(::getegid()) + 1000;
    if (earlierMode >= 0) {
        QVERIFY(writeAll(path, "earlier"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        if (otherGroup)
            QCOMPARE(::chown(QFile::encodeName(path).constData(), uid_t(-1), gid_t(group)), 0);
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(earlierMode)), 0);
    }

    const QString outside = root.filePath(QStringLiteral("outside.txt"));
    QVERIFY(writeAll(outside, "outside"));
    const QString leftoverPath = folder + QLatin1Char('/') + leftover;
    const QByteArray leftoverName = QFile::encodeName(leftoverPath);
    QStringList expected { name };
    int held = -1;
    if (hold == QLatin1String("others")) {
        for (const QString &other : { QStringLiteral(".zz-tmp-4kq9z"), QStringLiteral(".zz-tmp-4KQ9Z1"),
                                      QStringLiteral("K450_041_T.pdf.1hapcn2"), QStringLiteral(".zz-tmp-0-0-0-abcdef") }) {
            QVERIFY(writeAll(folder + QLatin1Char('/') + other, "other"));
            expected << other;
        }
    } else if (hold == QLatin1String("symlink")) {
        QVERIFY(QFile::link(outside, leftoverPath));
    } else if (!hold.isEmpty()) {
        QVERIFY(writeAll(leftoverPath, QByteArray(60000, 'k')));
        if (hold == QLatin1String("open")) {
            held = ::open(leftoverName.constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(held >= 0);
        } else if (hold == QLatin1String("flock")) {
            held = ::open(leftoverName.constData(), O_RDONLY | O_CLOEXEC);
            QVERIFY(held >= 0);
            QCOMPARE(::flock(held, LOCK_EX), 0);
        } else if (hold == QLatin1String("fcntl")) {
            // A record lock, as another program takes one (it sees no flock).
            held = ::open(leftoverName.constData(), O_RDWR | O_CLOEXEC);
            QVERIFY(held >= 0);
            struct flock lock = {};
            lock.l_type = F_WRLCK;
            lock.l_whence = SEEK_SET;
            QCOMPARE(::fcntl(held, F_OFD_SETLK, &lock), 0);
        } else if (hold == QLatin1String("hardlink")) {
            QCOMPARE(::link(leftoverName.constData(), QFile::encodeName(root.filePath("notes")).constData()), 0);
        }
    }
    if (!leftover.isEmpty() && kept)
        expected << leftover;
    expected.sort();

    const QByteArray bytes = QByteArray("%PDF-1.4 ") + QByteArray(100000, 'r');
    const bool written = ConfinedFile::write(root.path(), path, bytes);
    if (held >= 0)
        ::close(held);

    QVERIFY(written);
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(permissions(path), mode);
    if (otherGroup)
        QCOMPARE(groupOf(path), group);
    QCOMPARE(entries(folder), expected);
    if (kept && !leftover.isEmpty() && hold != QLatin1String("symlink"))
        QCOMPARE(readAll(leftoverPath), QByteArray(60000, 'k'));
    QCOMPARE(readAll(outside), QByteArray("outside"));
    QCOMPARE(syncedFolders, (QList<QPair<quint64, quint64>> { identity(folder) }));
}

// Six writers side by side in one folder, each writing reports under names the others write too:
// every write succeeds, every name ends with one writer's content whole, and no temporary file
// is left.
void TestConfinedFile::concurrentWriters()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("TitrationReport"));
    QVERIFY(QDir().mkpath(folder));
    const int writers = 6;
    const int writes = 300;
    const int names = 4;
    std::atomic<int> failed { 0 };
    QList<QThread *> threads;
    for (int w = 0; w < writers; ++w) {
        threads << QThread::create([&, w] {
            for (int i = 0; i < writes; ++i) {
                const QString path = folder + QStringLiteral("/K450_%1_T.pdf").arg(i % names);
                const QByteArray bytes = QByteArray("writer ") + QByteArray::number(w) + QByteArray(2000, char('a' + w));
                if (!ConfinedFile::write(root.path(), path, bytes))
                    ++failed;
            }
        });
    }
    for (QThread *thread : qAsConst(threads))
        thread->start();
    for (QThread *thread : qAsConst(threads)) {
        QVERIFY(thread->wait(300000));
        delete thread;
    }

    QCOMPARE(failed.load(), 0);
    QStringList expected;
    for (int n = 0; n < names; ++n)
        expected << QStringLiteral("K450_%1_T.pdf").arg(n);
    QCOMPARE(entries(folder), expected);
    for (const QString &name : qAsConst(expected)) {
        const QByteArray content = readAll(folder + QLatin1Char('/') + name);
        QVERIFY(content.startsWith("writer "));
        const int w = content.mid(7, 1).toInt();
        QCOMPARE(content, QByteArray("writer ") + QByteArray::number(w) + QByteArray(2000, char('a' + w)));
    }
}

void TestConfinedFile::refusedLock_data()
{
    QTest::addColumn<int>("refused");
    QTest::addColumn<bool>("written");

    QTest::newRow("first lock refused") << 1 << true;
    QTest::newRow("every lock refused") << 1000 << false;
}

// A temporary file that the writer cannot lock (another process holds it) is neither written nor
// left behind: the writer takes another name, and gives up with nothing written when no name
// can be held.
void TestConfinedFile::refusedLock()
{
    QFETCH(int, refused);
    QFETCH(bool, written);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath(QStringLiteral("K450_20240305_1012_041_T.pdf"));
    QVERIFY(writeAll(path, "earlier"));
    refusedLocks = refused;
    lockCalls = 0;
    const ConfinedFile::FileLock previous = ConfinedFile::setFileLock(&refusingLock);
    const bool result = ConfinedFile::write(root.path(), path, "%PDF-1.4 new");
    ConfinedFile::setFileLock(previous);

    QCOMPARE(result, written);
    QVERIFY(lockCalls.load() > 1);
    QCOMPARE(readAll(path), written ? QByteArray("%PDF-1.4 new") : QByteArray("earlier"));
    QCOMPARE(entries(root.path()), QStringList { QFileInfo(path).fileName() });
}

void TestConfinedFile::readBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<qint64>("bound");
    QTest::addColumn<bool>("read");

    const qint64 largest = std::numeric_limits<qint64>::max();
    const qint64 gib = qint64(1) << 30;
    QTest::newRow("small file, no bound") << qint64(5000) << qint64(-1) << true;
    QTest::newRow("small file, largest bound") << qint64(5000) << largest << true;
    QTest::newRow("small file, largest bound but one") << qint64(5000) << largest - 1 << true;
    QTest::newRow("small file, exact bound") << qint64(5000) << qint64(5000) << true;
    QTest::newRow("small file, one byte over") << qint64(5000) << qint64(4999) << false;
    QTest::newRow("empty file, bound 0") << qint64(0) << qint64(0) << true;
    QTest::newRow("over 2 GiB, 4 GiB bound") << 2 * gib + 4096 << 4 * gib << false;
    QTest::newRow("3 GiB, largest bound") << 3 * gib << largest << false;
    QTest::newRow("3 GiB, no bound") << 3 * gib << qint64(-1) << false;
}

// A file within the bound is read whole, whatever the bound; one that a byte array cannot hold
// is refused before it is read, never handed back cut short.
void TestConfinedFile::readBound()
{
    QFETCH(qint64, size);
    QFETCH(qint64, bound);
    QFETCH(bool, read);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString path = root.filePath(QStringLiteral("methods_backup.json"));
    QByteArray content;
    if (size < (1 << 20)) {
        for (qint64 i = 0; i < size; ++i)
            content.append(char('a' + i % 26));
        QVERIFY(writeAll(path, content));
    } else {
        QVERIFY(makeSparse(path, size));
    }

    QByteArray bytes("untouched");
    QCOMPARE(ConfinedFile::read(root.path(), path, &bytes, bound), read);
    QCOMPARE(bytes, read ? content : QByteArray("untouched"));

    if (bound < 0)
        return;
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    bytes = "untouched";
    QCOMPARE(ConfinedFile::readAtMost(file, bound, &bytes), read);
    QCOMPARE(bytes, read ? content : QByteArray("untouched"));
}

QTEST_GUILESS_MAIN(TestConfinedFile)
#include "tst_confinedfile.moc"
