// Benchmark: loads generated history files of 100 and 1,000 titration logs (3 cycles each,
// with curve points and PNG cycle images) through the titration loader slot, and reports the
// time per loaded row and the peak memory. Runs in a temporary home folder; the data service
// probes the network, so start it inside a private network namespace (scripts/in-netns.sh).
#include "datamanager.h"

#include "historydatabase.h"
#include "historyfolder.h"
#include "localdatabase.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Kilobytes of a /proc/self/status line such as "VmHWM:".
qint64 statusKb(const QByteArray &key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}

QString generatedFile(int logs)
{
    const QString folder = HistoryFolder::root() + QStringLiteral("/BENCH");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/DB_%1").arg(logs);
    if (QFile::exists(path))
        return path;
    HistoryDatabase db(path);
    HistoryDatabase::Contents contents;
    contents.titrationLogs = logs;
    contents.cyclesPerLog = 3;
    // One calibration per electrode type, so that every entry's calibration look-ups find rows.
    contents.calibrationLogs = 4;
    if (!db.generate(contents))
        qFatal("cannot generate %s: %s", qPrintable(path), qPrintable(db.lastError()));
    return path;
}

// Opens the file and drives the titration loader by hand until it reports the end.
int loadTitrations(DataManager &dm, const QString &path)
{
    QSignalSpy finished(&dm, &DataManager::finished);
    dm.getConnectionFromDb(path, 1, QStringLiteral("BENCH"), 0, 0, 0, 0, 0);
    int rows = 0;
    while (finished.isEmpty()) {
        dm.executeTitrationFetchProcess();
        ++rows;
    }
    return rows - 1;
}

} // namespace

class LoadBench : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void titrationLoading_data();
    void titrationLoading();
};

void LoadBench::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QVERIFY(LocalDatabase::open());
}

void LoadBench::titrationLoading_data()
{
    QTest::addColumn<int>("logs");
    QTest::newRow("100") << 100;
    QTest::newRow("1000") << 1000;
}

void LoadBench::titrationLoading()
{
    QFETCH(int, logs);
    const QString path = generatedFile(logs);
    qInfo("file: %s, %lld KiB", qPrintable(QFileInfo(path).fileName()), QFileInfo(path).size() / 1024);

    DataManager dm;
    // The benchmark runs this function more than once; the memory figures come from the
    // first load of the process only.
    static bool firstLoad = true;
    if (!firstLoad) {
        QBENCHMARK {
            QCOMPARE(loadTitrations(dm, path), logs);
        }
        return;
    }
    firstLoad = false;
    const qint64 rssBefore = statusKb("VmRSS:");
    QElapsedTimer clock;
    clock.start();
    const int loaded = loadTitrations(dm, path);
    const qint64 elapsedUs = clock.nsecsElapsed() / 1000;
    QCOMPARE(loaded, logs);
    qInfo("rows %d: %.1f us per row (first load, %.1f ms in all); RSS +%lld KiB, peak RSS %lld KiB",
          loaded, double(elapsedUs) / loaded, elapsedUs / 1000.0, statusKb("VmRSS:") - rssBefore,
          statusKb("VmHWM:"));

    QBENCHMARK {
        QCOMPARE(loadTitrations(dm, path), logs);
    }
}

int main(int argc, char *argv[])
{
    // Everything the benchmark writes goes to a temporary home folder.
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (home.path() + QStringLiteral("/.local/share")).toLocal8Bit());
    QApplication app(argc, argv);
    LoadBench bench;
    return QTest::qExec(&bench, argc, argv);
}

#include "loadbench.moc"
