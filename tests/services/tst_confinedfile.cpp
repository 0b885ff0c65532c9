// The one way files are written whole (ConfinedFile::WholeFile and write): what a killed writer
// left is cleared at the next write into its folder, any name the file system takes works, the
// replaced file's permissions stay and the folder is synced after the rename. And the read bound,
// which holds for every bound.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <limits>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "confinedfile.h"
#include "filebytes.h"

namespace {

// The folders synced through the seam, as (device, inode); a descriptor that is no open file
// shows as (0, 0).
QList<QPair<quint64, quint64>> syncedFolders;

int recordingSync(int fd)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        syncedFolders << qMakePair(quint64(0), quint64(0));
    else
        syncedFolders << qMakePair(quint64(status.st_dev), quint64(status.st_ino));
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
    QTest::addColumn<QString>("beside");
    QTest::addColumn<int>("mode");

    const QString report = QStringLiteral("K450_20240305_1012_041_T.pdf");
    QTest::newRow("new file") << report << -1 << QString() << usualMode();
    QTest::newRow("0600 file replaced") << report << 0600 << QString() << 0600;
    QTest::newRow("0750 file replaced") << report << 0750 << QString() << 0750;
    QTest::newRow("255-byte name") << QString(251, QLatin1Char('n')) + QStringLiteral(".csv") << -1 << QString()
                                   << usualMode();
    QTest::newRow("255-byte name replaced at 0600")
        << QString(251, QLatin1Char('n')) + QStringLiteral(".csv") << 0600 << QString() << 0600;
    QTest::newRow("killed writer's file") << report << -1 << "killed" << usualMode();
    QTest::newRow("live writer's file") << report << 0644 << "live" << 0644;
    QTest::newRow("link of the temporary form") << report << -1 << "link" << usualMode();
    QTest::newRow("file of another program") << report << -1 << "other" << usualMode();
}

// A write puts the bytes whole under the name, with the permissions of the file it replaces,
// removes what a killed writer of the same kind left in the folder (and nothing else: not a
// file a writer holds, not a link, not another program's file), and syncs the folder itself
// after the rename.
void TestConfinedFile::wholeWrite()
{
    QFETCH(QString, name);
    QFETCH(int, earlierMode);
    QFETCH(QString, beside);
    QFETCH(int, mode);

    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString folder = root.filePath(QStringLiteral("TitrationReport"));
    QVERIFY(QDir().mkpath(folder));
    const QString path = folder + QLatin1Char('/') + name;
    if (earlierMode >= 0) {
        QVERIFY(writeAll(path, "earlier"));
        QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), mode_t(earlierMode)), 0);
    }

    // What a writer killed at its temporary file leaves, what a writer still at work holds, and
    // names that only look alike or belong to someone else.
    const QString leftover = folder + QStringLiteral("/.zz-tmp-4kq9z1");
    const QString outside = root.filePath(QStringLiteral("outside.txt"));
    QVERIFY(writeAll(outside, "outside"));
    int held = -1;
    QStringList expected { name };
    if (beside == QLatin1String("killed")) {
        QVERIFY(writeAll(leftover, QByteArray(60000, 'k')));
    } else if (beside == QLatin1String("live")) {
        QVERIFY(writeAll(leftover, "half"));
        held = ::open(QFile::encodeName(leftover).constData(), O_RDONLY | O_CLOEXEC);
        QVERIFY(held >= 0);
        QCOMPARE(::flock(held, LOCK_EX), 0);
        expected << QFileInfo(leftover).fileName();
    } else if (beside == QLatin1String("link")) {
        QVERIFY(QFile::link(outside, leftover));
        expected << QFileInfo(leftover).fileName();
    } else if (beside == QLatin1String("other")) {
        for (const QString &other : { QStringLiteral(".zz-tmp-4kq9z"), QStringLiteral(".zz-tmp-4KQ9Z1"),
                                      QStringLiteral("K450_041_T.pdf.1hapcn2") }) {
            QVERIFY(writeAll(folder + QLatin1Char('/') + other, "other"));
            expected << other;
        }
    }
    expected.sort();

    const QByteArray bytes = QByteArray("%PDF-1.4 ") + QByteArray(100000, 'r');
    const bool written = ConfinedFile::write(root.path(), path, bytes);
    if (held >= 0)
        ::close(held);

    QVERIFY(written);
    QCOMPARE(readAll(path), bytes);
    QCOMPARE(permissions(path), mode);
    QCOMPARE(entries(folder), expected);
    QCOMPARE(readAll(outside), QByteArray("outside"));
    QCOMPARE(syncedFolders, (QList<QPair<quint64, quint64>> { identity(folder) }));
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
