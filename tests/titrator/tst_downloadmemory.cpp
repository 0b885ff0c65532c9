// Memory while a titrator database is imported: the download streams to disk
// through a bounded read buffer and the registration reads the file through
// SQLite's own small cache, so the peak does not grow with the database. The
// peaks of a 1 MB and a 50 MB import are measured in turn (the kernel's
// high-water mark is reset in between) while the event loop is kept as busy
// as an interface drawing its spinner. A compressed answer that would inflate
// to a gibibyte takes no more memory than its own bytes, and is refused.
#include "faketitratorprocess.h"
#include "gzipbody.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "localdatabase.h"
#include "titratorfetcher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

const QString serial = QStringLiteral("K450-MEM");
// "A few MB": what the peak of the large import may exceed the small one's by.
const qint64 AllowedGrowthKb = 6 * 1024;

// A figure of /proc/self/status in KiB: "VmHWM:" (the peak) or "VmRSS:" (now).
qint64 statusKb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(field.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

qint64 peakKb()
{
    return statusKb("VmHWM:");
}

bool resetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace

class DownloadMemoryTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void peakDoesNotGrowWithTheDatabase();
    void compressedAnswerTakesNoMemory();

private:
    // A titrator database of about megabytes MB: the log tables and a filler table.
    bool writeDatabase(const QString &path, int megabytes);
    // Downloads and registers the served file; the peak memory meanwhile in
    // KiB, or -1 with the reason in failure.
    qint64 importPeak(const QString &served, const QString &lastModified, qint64 seconds, QString *failure);

    FakeTitratorProcess m_fake;
    QTemporaryDir m_work;
};

void DownloadMemoryTest::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(m_work.isValid());
    QVERIFY(LocalDatabase::open());
    { HistoryFileModel creatingTheTable; }
    QString error;
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::Loopback, &error), qPrintable(error));
    if (!resetPeak())
        QSKIP("the kernel's peak memory cannot be reset here");
}

bool DownloadMemoryTest::writeDatabase(const QString &path, int megabytes)
{
    if (!HistoryDatabase::write(path, HistoryFileFixture::servedContents(QStringLiteral("Memory bench"))))
        return false;
    const QString connection = QStringLiteral("filler");
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery query(db);
            ok = query.exec(QStringLiteral("CREATE TABLE filler(data blob)")) && db.transaction();
            for (int i = 0; ok && i < megabytes; ++i)
                ok = query.exec(QStringLiteral("INSERT INTO filler VALUES(randomblob(1000000))"));
            ok = ok && db.commit();
            db.close();
        }
    }
    QSqlDatabase::removeDatabase(connection);
    return ok;
}

qint64 DownloadMemoryTest::importPeak(const QString &served, const QString &lastModified, qint64 seconds,
                                      QString *failure)
{
    QJsonObject titrator = FakeTitratorProcess::titrator(QStringLiteral("127.0.0.1"), serial, served);
    titrator.insert(QStringLiteral("lastModified"), lastModified);
    m_fake.setTitrators({titrator});

    const QDir folder(HistoryFolder::folderOf(serial));
    folder.mkpath(QStringLiteral("."));
    // Pauses are not what is measured here: a generous limit, so that a busy
    // machine does not cut the transfer.
    TitratorFetcher fetcher(QStringLiteral("127.0.0.1"), 10000, m_fake.httpPort());
    // The interface's share of the event loop: a few milliseconds of work
    // between the network's deliveries.
    QTimer busy;
    busy.setInterval(1);
    connect(&busy, &QTimer::timeout, this, [] { QThread::usleep(2000); });

    QSignalSpy finished(&fetcher, &TitratorFetcher::finished);
    if (!resetPeak()) {
        *failure = QStringLiteral("peak not reset");
        return -1;
    }
    busy.start();
    fetcher.fetchDatabase(folder);
    const bool ended = finished.wait(60000);
    busy.stop();
    if (!ended || !finished.at(0).at(0).toBool()) {
        *failure = QStringLiteral("download failed");
        return -1;
    }
    const QString file = fetcher.databaseFile();
    if (file != folder.filePath(QStringLiteral("DB_") + QString::number(seconds))
        || QFileInfo(file).size() != QFileInfo(served).size()) {
        *failure = QStringLiteral("unexpected file ") + file;
        return -1;
    }
    HistoryFileModel record;
    const auto registration = record.registerHistoryFile(serial, file);
    if (registration != HistoryFileModel::Registration::Added) {
        *failure = QStringLiteral("registration ended with %1").arg(int(registration));
        return -1;
    }
    return peakKb();
}

void DownloadMemoryTest::peakDoesNotGrowWithTheDatabase()
{
    const QString small = m_work.filePath(QStringLiteral("small.db"));
    const QString large = m_work.filePath(QStringLiteral("large.db"));
    QVERIFY(writeDatabase(small, 1));
    QVERIFY(writeDatabase(large, 50));
    QVERIFY(QFileInfo(large).size() > 50 * 1000 * 1000);

    QElapsedTimer clock;
    clock.start();
    QString failure;
    const qint64 smallPeak = importPeak(small, QStringLiteral("Sun, 07 Mar 2021 09:05:08 GMT"), 1615107908, &failure);
    const qint64 smallMs = clock.restart();
    QVERIFY2(smallPeak > 0, qPrintable(failure));
    const qint64 largePeak = importPeak(large, QStringLiteral("Mon, 08 Mar 2021 09:05:08 GMT"), 1615194308, &failure);
    const qint64 largeMs = clock.elapsed();
    QVERIFY2(largePeak > 0, qPrintable(failure));
    qInfo("peak memory importing %lld bytes: %lld KiB (%lld ms); importing %lld bytes: %lld KiB (%lld ms); "
          "difference %lld KiB",
          QFileInfo(small).size(), smallPeak, smallMs, QFileInfo(large).size(), largePeak, largeMs,
          largePeak - smallPeak);
    QVERIFY2(largePeak - smallPeak < AllowedGrowthKb, qPrintable(QString::number(largePeak - smallPeak)));
}

// The served database followed by a gibibyte of zeros, gzip-coded into about a megabyte and
// sent with "Content-Encoding: gzip": had it been inflated, the process would hold (or write) the
// gibibyte. The body is stored as sent, refused as no database and removed; a plain answer of
// the same titrator imports after it.
void DownloadMemoryTest::compressedAnswerTakesNoMemory()
{
    const QString plain = m_work.filePath(QStringLiteral("plain.db"));
    const QString coded = m_work.filePath(QStringLiteral("coded.gz"));
    QVERIFY(writeDatabase(plain, 0));
    QFile plainFile(plain);
    QVERIFY(plainFile.open(QIODevice::ReadOnly));
    QVERIFY(GzipBody::write(coded, plainFile.readAll(), qint64(1) << 30));
    QVERIFY(QFileInfo(coded).size() < 2 * 1024 * 1024);

    QJsonObject titrator = FakeTitratorProcess::titrator(QStringLiteral("127.0.0.1"), serial, coded);
    titrator.insert(QStringLiteral("lastModified"), QStringLiteral("Tue, 09 Mar 2021 09:05:08 GMT"));
    titrator.insert(QStringLiteral("databaseContentEncoding"), QStringLiteral("gzip"));
    m_fake.setTitrators({titrator});
    const QDir folder(HistoryFolder::folderOf(serial));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    TitratorFetcher fetcher(QStringLiteral("127.0.0.1"), 10000, m_fake.httpPort());
    QSignalSpy finished(&fetcher, &TitratorFetcher::finished);

    const qint64 beforeKb = statusKb("VmRSS:");
    QVERIFY(beforeKb > 0);
    QVERIFY(resetPeak());
    fetcher.fetchDatabase(folder);
    QVERIFY(finished.wait(60000));
    const qint64 grownKb = peakKb() - beforeKb;
    qInfo("memory before %lld KiB, grown by %lld KiB at the peak", beforeKb, grownKb);
    QVERIFY2(grownKb < 50 * 1024, qPrintable(QString::number(grownKb)));
    // Stored as sent, then refused by the import's check and removed.
    QVERIFY(finished.at(0).at(0).toBool());
    const QString file = fetcher.databaseFile();
    QCOMPARE(QFileInfo(file).size(), QFileInfo(coded).size());
    {
        HistoryFileModel record;
        QCOMPARE(record.registerHistoryFile(serial, file), HistoryFileModel::Registration::Refused);
    }
    QVERIFY(!QFile::exists(file));

    QString failure;
    QVERIFY2(importPeak(plain, QStringLiteral("Wed, 10 Mar 2021 09:05:08 GMT"), 1615367108, &failure) > 0,
             qPrintable(failure));
}

QTEST_GUILESS_MAIN(DownloadMemoryTest)
#include "tst_downloadmemory.moc"
