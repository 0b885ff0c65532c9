// The program's end while its workers run: tests/tools/quitprobe runs main()'s sequence, starts
// one worker on a history file set and closes the window while that worker is still at work.
// For each worker the program must end cleanly (status 0, no sanitizer report, no warning of
// the interface) with none of its threads left running when main() returns, and leave every
// file either whole, as a run to its end writes it, or absent, with nothing else beside it.
// The sanitizer build (scripts/run-fuzz.sh) runs the same table under AddressSanitizer.
#include "faketitratorprocess.h"
#include "filebytes.h"
#include "historydatabase.h"
#include "titratornet.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

#ifndef ZZ_QUIT_PROBE
#define ZZ_QUIT_PROBE ZZ_BINARY_DIR "/tests/tools/quitprobe/quitprobe"
#endif

namespace {

// The titrator of the set, as the probe knows it.
const QString serial = QStringLiteral("K450-QUIT");
// The time the fake titrator gives its database; the download's file is named after it.
const QString lastModified = QStringLiteral("Sun, 07 Mar 2021 09:05:08 GMT");
const QString downloadName = QStringLiteral("DB_1615107908");
// Where the set lies for the workers that read it from the history folder.
const QString placedName = QStringLiteral("DB_1000");

// A file's bytes by its path below a folder.
using Files = QHash<QString, QByteArray>;

Files filesBelow(const QString &folder)
{
    Files files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        files.insert(QDir(folder).relativeFilePath(path), file.readAll());
    }
    return files;
}

} // namespace

class QuitTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void quitWhileWorkerRuns_data();
    void quitWhileWorkerRuns();

private:
    struct Run
    {
        int status = -1;
        QString output;
        Files files; // below the home folder's stick, Downloads and history folder
    };
    // Runs the probe in a home folder of its own, with the set placed in its history folder
    // when `placed`.
    Run run(const QString &worker, bool placed, bool finish);

    QTemporaryDir m_root;
    QString m_set;
    QByteArray m_setBytes;
    FakeTitratorProcess m_fake;
};

void QuitTest::initTestCase()
{
    QString error;
    QVERIFY2(TitratorNet::isolate(true, &error), qPrintable(error));
    QVERIFY(m_root.isValid());

    // Logs of every kind, with report records for the titrations and methods to report.
    HistoryDatabase::Contents contents;
    contents.titrationLogs = 40;
    contents.mkaLogs = 4;
    contents.standardisationLogs = 10;
    contents.calibrationLogs = 20;
    contents.measurementLogs = 2000;
    contents.methods = 12;
    m_set = m_root.filePath(QStringLiteral("LanthorDB"));
    QVERIFY(HistoryDatabase::write(m_set, contents));
    QFile set(m_set);
    QVERIFY(set.open(QIODevice::ReadOnly));
    m_setBytes = set.readAll();

    // The titrator at the fixed address serves the same set.
    QJsonObject titrator = FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, m_set);
    titrator.insert(QStringLiteral("lastModified"), lastModified);
    m_fake.setTitrators({titrator});
    QVERIFY2(m_fake.start(FakeTitratorProcess::Placement::ChildNamespace, &error), qPrintable(error));
}

void QuitTest::cleanupTestCase()
{
    m_fake.stop();
}

QuitTest::Run QuitTest::run(const QString &worker, bool placed, bool finish)
{
    Run result;
    QTemporaryDir home;
    if (!home.isValid())
        return result;
    const QString data = home.filePath(QStringLiteral(".local/share"));
    const QString historyFolder = data + QStringLiteral("/ZelkaZothK450/DBFolder/") + serial;
    for (const QString &folder : {data, home.filePath(QStringLiteral("stick")), home.filePath(QStringLiteral("Downloads")),
                                  home.filePath(QStringLiteral("runtime")), historyFolder})
        QDir().mkpath(folder);
    QFile(home.filePath(QStringLiteral("runtime"))).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                                   | QFileDevice::ExeOwner);
    const QString placedPath = historyFolder + QLatin1Char('/') + placedName;
    if (placed && !QFile::copy(m_set, placedPath))
        return result;

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), data);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home.filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_QUICK_BACKEND"), QStringLiteral("software"));
    // Under the sanitizers: the leaks that are not the program's end's are named there.
    env.insert(QStringLiteral("LSAN_OPTIONS"),
               QStringLiteral("suppressions=" ZZ_SOURCE_DIR "/tests/tools/quitprobe/leaks.supp:print_suppressions=0"));
    // This test made the namespace the probe runs in.
    char namespaceId[128] = {};
    if (readlink("/proc/self/ns/net", namespaceId, sizeof namespaceId - 1) <= 0)
        return result;
    env.insert(QStringLiteral("ZZ_TEST_NETNS"), QString::fromLatin1(namespaceId));
    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.setProcessChannelMode(QProcess::MergedChannels);
    QStringList arguments {worker, placedPath};
    if (finish)
        arguments << QStringLiteral("finish");
    probe.start(QStringLiteral(ZZ_QUIT_PROBE), arguments);
    // Only a hang waits this long.
    if (!probe.waitForFinished(15 * 60 * 1000)) {
        probe.kill();
        probe.waitForFinished();
    }
    result.output = QString::fromLocal8Bit(probe.readAll());
    result.status = probe.exitStatus() == QProcess::NormalExit ? probe.exitCode() : -1;
    for (const QString &folder : {QStringLiteral("stick"), QStringLiteral("Downloads")}) {
        const Files files = filesBelow(home.filePath(folder));
        for (auto it = files.begin(); it != files.end(); ++it)
            result.files.insert(folder + QLatin1Char('/') + it.key(), it.value());
    }
    const Files history = filesBelow(historyFolder);
    for (auto it = history.begin(); it != history.end(); ++it)
        result.files.insert(QStringLiteral("DBFolder/") + it.key(), it.value());
    return result;
}

void QuitTest::quitWhileWorkerRuns_data()
{
    QTest::addColumn<QString>("worker");
    // Whether the set lies in the history folder before the start (else it is downloaded).
    QTest::addColumn<bool>("placed");
    // Whether the worker writes files that a run to its end is needed to compare with.
    QTest::addColumn<bool>("writes");

    QTest::newRow("CSV export of logs") << QStringLiteral("csv") << true << true;
    QTest::newRow("titration report selection") << QStringLiteral("selection") << true << false;
    QTest::newRow("report export") << QStringLiteral("reports") << true << true;
    QTest::newRow("method reports") << QStringLiteral("methods") << true << true;
    QTest::newRow("damage check of the opened set") << QStringLiteral("check") << true << false;
    QTest::newRow("long-column learning") << QStringLiteral("learning") << true << false;
    QTest::newRow("download's sync") << QStringLiteral("download") << false << false;
    QTest::newRow("registration's check") << QStringLiteral("registration") << false << false;
}

void QuitTest::quitWhileWorkerRuns()
{
    QFETCH(QString, worker);
    QFETCH(bool, placed);
    QFETCH(bool, writes);

    // What may be there afterwards: the set as it was, the download whole, and the files of a
    // whole run.
    Files whole;
    if (placed)
        whole.insert(QStringLiteral("DBFolder/") + placedName, m_setBytes);
    else
        whole.insert(QStringLiteral("DBFolder/") + downloadName, m_setBytes);
    if (writes) {
        const Run finished = run(worker, placed, true);
        QVERIFY2(finished.status == 0, qPrintable(finished.output));
        QVERIFY2(finished.files.size() > 1, "a run to its end wrote nothing");
        for (auto it = finished.files.begin(); it != finished.files.end(); ++it)
            whole.insert(it.key(), it.value());
    }

    const Run quit = run(worker, placed, false);
    QVERIFY2(quit.status == 0, qPrintable(QStringLiteral("status %1\n%2").arg(quit.status).arg(quit.output)));
    // An interruption at the end is no fault: nothing is said of it.
    for (const char *report : {"Sanitizer", "runtime error", "qrc:", "QML", "Warning", "Error", "interrupted"})
        QVERIFY2(!quit.output.contains(QLatin1String(report), Qt::CaseInsensitive), qPrintable(quit.output));
    for (auto it = quit.files.begin(); it != quit.files.end(); ++it) {
        QVERIFY2(whole.contains(it.key()), qPrintable(QStringLiteral("left behind: ") + it.key()));
        QVERIFY2(comparableBytes(it.key(), it.value()) == comparableBytes(it.key(), whole.value(it.key())),
                 qPrintable(QStringLiteral("not whole: ") + it.key()));
    }
    // The placed set is read, never changed or removed.
    if (placed)
        QVERIFY(quit.files.contains(QStringLiteral("DBFolder/") + placedName));
}

QTEST_GUILESS_MAIN(QuitTest)
#include "tst_quit.moc"
