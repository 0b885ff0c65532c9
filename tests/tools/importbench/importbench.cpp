// The event loop during a large import from a fake titrator, in two parts.
//
// The download alone, on loopback: the largest gap between the ticks of a 5 ms timer from the
// request to the stored file of random bytes, against the idle floor of the same run, and
// against the sync of a file of the same size just written, on the event loop, as the end of
// a download held it while the body's sync ran there.
//
// The whole import the user waits for: a titrator at the fixed link-local address (a fake one,
// in a network namespace of its own behind the link) serves a history file as a titrator
// writes one (a year of work of every log kind, HistoryDatabase::yearOfWork, with as many
// entries as bring it to the size), found by the program's own registry; the Import click's
// entry (TitratorManager::downloadDatabase, what the sets screen calls), then what the data
// service and the sets screen do on their signals, up to the set listed in the list the sets
// screen shows (LogInfo::getTitratorDBFiles). The largest gap from the click to the set listed
// and, split where one phase hands over to the next, of each phase: the download (to the body's
// last byte), the stored file's sync (to the download reported), the registration's check (to
// the set registered) and the listing; against the idle floor of the same run.
//
// Sizes in MiB from ZZ_BENCH_MIB (default 1024), rounds from ZZ_BENCH_ROUNDS (default 3). With
// ZZ_BENCH_GAPS set, every gap over 50 ms of the whole import is printed with its phase. Run it
// inside a private network namespace (scripts/in-netns.sh), with TMPDIR on a disk: everything
// is written below a temporary home folder there, and the program's data folders are the test
// mode's.
#include "datamanager.h"
#include "faketitratorprocess.h"
#include "historydatabase.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "loginfo.h"
#include "temporaryhome.h"
#include "tickgaps.h"
#include "titratordevice.h"
#include "titratorfetcher.h"
#include "titratormanager.h"
#include "titratormodel.h"
#include "titratornet.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>

namespace {

bool makeFile(const QString &path, qint64 size, bool sync)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray piece(64 * 1024, Qt::Uninitialized);
    for (int i = 0; i < piece.size(); ++i)
        piece[i] = char(i * 131 + i / 977);
    for (qint64 done = 0; done < size; done += piece.size()) {
        piece[0] = char(done >> 16);
        if (file.write(piece.constData(), qMin<qint64>(piece.size(), size - done)) < 0)
            return false;
    }
    return file.flush() && (!sync || ::fsync(file.handle()) == 0);
}

// The download of random bytes alone, on loopback, as a fetcher of its own makes it.
bool benchDownload(const QTemporaryDir &work, qint64 mib, int rounds)
{
    const qint64 size = mib * 1024 * 1024;
    const QString served = work.filePath(QStringLiteral("LanthorDB"));
    if (!makeFile(served, size, true)) {
        std::fprintf(stderr, "cannot write the served file\n");
        return false;
    }
    FakeTitratorProcess fake;
    fake.setTitrators({FakeTitratorProcess::titrator(QStringLiteral("*"), QStringLiteral("K450-BENCH"), served)});
    QString error;
    if (!fake.start(FakeTitratorProcess::Placement::Loopback, &error)) {
        std::fprintf(stderr, "no fake titrator: %s\n", qPrintable(error));
        return false;
    }

    TickGaps gaps(5);
    std::printf("download of %lld MiB of random bytes; largest event loop gaps in ms\n", mib);
    for (int round = 1; round <= rounds; ++round) {
        const double idle = gaps.idle(2000);

        const QDir out(work.filePath(QStringLiteral("out%1").arg(round)));
        // The fake reads the whole file before it answers: a long first pause on a busy disk.
        TitratorFetcher fetcher(QStringLiteral("127.0.0.1"), 300000, fake.httpPort());
        QSignalSpy finished(&fetcher, &TitratorFetcher::finished);
        QElapsedTimer clock;
        gaps.start();
        clock.start();
        fetcher.fetchDatabase(out);
        const bool ended = finished.wait(600000);
        const double download = gaps.stop();
        const qint64 took = clock.elapsed();
        if (!ended || !finished.at(0).at(0).toBool()) {
            std::fprintf(stderr, "the download failed after %lld ms\n", took);
            return false;
        }

        // What the end of a download held before its sync left the event loop: a body of that
        // size just written, synced on the event loop.
        const QString written = work.filePath(QStringLiteral("written%1").arg(round));
        makeFile(written, size, false);
        gaps.start();
        {
            QFile file(written);
            file.open(QIODevice::ReadWrite);
            QTimer::singleShot(0, [&] { ::fsync(file.handle()); });
            QTest::qWait(50);
        }
        const double syncOnLoop = gaps.stop();

        std::printf("round %d: idle %.1f, download %.1f (%lld ms in all), sync on the event loop %.1f\n", round, idle,
                    download, took, syncOnLoop);
        std::fflush(stdout);
        QFile::remove(written);
        QDir(out).removeRecursively();
    }
    fake.stop();
    QFile::remove(served);
    return true;
}

// The phases of an import, from the click to the set listed.
enum Phase { Download, Sync, Check, Listing, PhaseCount };
const std::array<const char *, PhaseCount> phaseNames {"download", "stored-file sync", "registration check", "listing"};

// The largest gap between the ticks of a 5 ms timer, in all and within each phase: a gap that
// spans the hand-over from one phase to the next counts to each phase with its own part, and
// whole to the run.
class PhaseGaps : public QObject
{
public:
    PhaseGaps()
    {
        m_timer.setInterval(5);
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
    }
    void start(Phase phase)
    {
        m_largest = 0;
        m_phaseLargest.fill(0);
        m_phaseTime.fill(0);
        m_clock.start();
        m_last = 0;
        m_phaseStart = 0;
        m_phase = phase;
        m_timer.start();
    }
    // The phase under way ends now and `phase` begins.
    void enter(Phase phase)
    {
        const qint64 now = m_clock.nsecsElapsed();
        note(now);
        m_phaseTime[m_phase] += now - m_phaseStart;
        m_phaseStart = now;
        m_phase = phase;
    }
    // Ends the run, counting the time since the last tick.
    void stop()
    {
        const qint64 now = m_clock.nsecsElapsed();
        note(now);
        m_largest = std::max(m_largest, now - m_last);
        m_phaseTime[m_phase] += now - m_phaseStart;
        m_timer.stop();
    }
    // The largest gap of the event loop left idle for that long: the floor of a run.
    double idle(int ms)
    {
        start(Download);
        QTest::qWait(ms);
        stop();
        return largest();
    }
    double largest() const { return m_largest / 1e6; }
    double largest(Phase phase) const { return m_phaseLargest[phase] / 1e6; }
    double duration(Phase phase) const { return m_phaseTime[phase] / 1e6; }

private:
    void tick()
    {
        const qint64 now = m_clock.nsecsElapsed();
        note(now);
        m_largest = std::max(m_largest, now - m_last);
        m_last = now;
    }
    // The current phase's part of the gap that ends now, or goes on into the next phase; a gap
    // over 50 ms is printed with ZZ_BENCH_GAPS.
    void note(qint64 now)
    {
        const qint64 part = now - std::max(m_last, m_phaseStart);
        if (qEnvironmentVariableIsSet("ZZ_BENCH_GAPS") && part > 50000000)
            std::fprintf(stderr, "gap of %.1f ms in the %s, up to %.1f ms\n", part / 1e6, phaseNames[m_phase], now / 1e6);
        m_phaseLargest[m_phase] = std::max(m_phaseLargest[m_phase], part);
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_largest = 0;
    qint64 m_phaseStart = 0;
    Phase m_phase = Download;
    std::array<qint64, PhaseCount> m_phaseLargest {};
    std::array<qint64, PhaseCount> m_phaseTime {};
};

qint64 rowsOf(const QString &path, const QString &table)
{
    HistoryDatabase db(path);
    QSqlQuery query(db.database());
    return query.exec(QStringLiteral("SELECT count(*) FROM ") + table) && query.next() ? query.value(0).toLongLong() : -1;
}

// A Last-Modified text, as a titrator sends it.
QString httpTime(const QDateTime &time)
{
    return QLocale::c().toString(time.toUTC(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss 'GMT'"));
}

// Turns the event loop until `done` holds or `ms` passed; whether it holds.
bool turnUntil(const std::function<bool()> &done, int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 50);
    return done();
}

// The whole import, from the click to the set listed, of a history file the size of `mib`.
bool benchImport(const QTemporaryDir &work, qint64 mib, int rounds)
{
    const QString serial = QStringLiteral("K450-BENCH");
    const QString served = work.filePath(QStringLiteral("History"));
    QElapsedTimer writing;
    writing.start();
    if (!HistoryDatabase::writeYearOfSize(served, mib * 1024 * 1024)) {
        std::fprintf(stderr, "cannot write the served history file\n");
        return false;
    }
    std::printf("\nimport of a history file of %.1f MiB (written in %.1f s); rows:", QFileInfo(served).size() / 1048576.0,
                writing.elapsed() / 1000.0);
    const char *const tables[] = {"titrationLogTable", "titrationCycleTable", "mkaTitrationCycleTable", "mkaAdditionTable",
                                  "standardisationLogTable", "calibrationLogTable", "calibrationCycleTable",
                                  "measurementLogTable", "methodSetupTable", "reportSetupTable"};
    for (const char *table : tables)
        std::printf(" %s %lld", table, rowsOf(served, QLatin1String(table)));
    std::printf("\n");
    std::fflush(stdout);

    FakeTitratorProcess fake;
    const QDateTime firstModified = QDateTime::fromSecsSinceEpoch(1700000000, Qt::UTC);
    auto serve = [&](int round) {
        QJsonObject titrator = FakeTitratorProcess::titrator(TitratorNet::fixedAddress(), serial, served);
        titrator.insert(QStringLiteral("lastModified"), httpTime(firstModified.addSecs(3600 * round)));
        fake.setTitrators({titrator});
    };
    serve(0);
    QString error;
    if (!fake.start(FakeTitratorProcess::Placement::ChildNamespace, &error)) {
        std::fprintf(stderr, "no fake titrator: %s\n", qPrintable(error));
        return false;
    }

    PhaseGaps gaps;
    // The registry exists before the data service here only so that the download's report is
    // seen before the data service takes it: the registration's start counts to its check.
    TitratorManager *registry = TitratorManager::tmPtr();
    QObject::connect(registry, &TitratorManager::titratorDatabaseDownloaded, [&gaps] { gaps.enter(Check); });
    QObject::connect(TitratorFetcher::sharedManager(), &QNetworkAccessManager::finished, [&gaps](QNetworkReply *reply) {
        if (reply->operation() == QNetworkAccessManager::GetOperation && reply->url().path().endsWith(QStringLiteral("/LanthorDB")))
            gaps.enter(Sync);
    });

    // As start-up makes them: the records, then the data service.
    auto *titrators = new TitratorModel;
    new HistoryFileModel;
    auto *sets = new LogInfo;
    auto *dm = new DataManager;

    // What the sets screen does on the signals of an import.
    QString outcome;
    bool listed = false;
    QObject::connect(registry, &TitratorManager::titratorDatabaseDownloaded, [titrators](const QString &serialNumber) {
        titrators->setConnectionStatus(serialNumber, QStringLiteral("Connected"));
        titrators->setSerial(serialNumber);
    });
    QObject::connect(registry, &TitratorManager::titratorDatabaseNotStored, [&] { outcome = QStringLiteral("not stored"); });
    QObject::connect(registry, &TitratorManager::titratorDatabaseFailed, [&] { outcome = QStringLiteral("failed"); });
    QObject::connect(dm, &DataManager::newDatabaseAdded, [&](const QString &serialNumber) {
        gaps.enter(Listing);
        sets->getTitratorDBFiles(serialNumber);
        const TitratorDevice *device = registry->getTitrator(serialNumber);
        listed = device && !sets->sets().isEmpty() && sets->sets().first()->lanthorDBName() == device->latestDbFileName();
        outcome = listed ? QStringLiteral("listed") : QStringLiteral("not listed");
    });
    QObject::connect(dm, &DataManager::newDatabaseNotAdded, [&] { outcome = QStringLiteral("nothing new"); });
    QObject::connect(dm, &DataManager::newDatabaseRefused, [&] { outcome = QStringLiteral("refused"); });
    QObject::connect(dm, &DataManager::newDatabaseIncompatible, [&] { outcome = QStringLiteral("incompatible"); });
    QObject::connect(dm, &DataManager::newDatabaseNotStored, [&] { outcome = QStringLiteral("not stored"); });

    // The fixed address's titrator is known once its information has been read.
    if (!turnUntil([&] { return registry->getTitrator(serial) && !registry->getTitrator(serial)->dBVersion().isEmpty(); },
                   60000)) {
        std::fprintf(stderr, "the registry did not find the fake titrator\n");
        return false;
    }
    const QString version = registry->getTitrator(serial)->dBVersion();

    std::printf("largest event loop gaps in ms from the click to the set listed, in all and per phase "
                "(the phase's time in ms)\n");
    std::array<double, PhaseCount> worst {};
    double worstAll = 0;
    double worstIdle = 0;
    for (int round = 1; round <= rounds; ++round) {
        serve(round);
        const double idle = gaps.idle(2000);
        outcome.clear();
        listed = false;
        QElapsedTimer clock;
        clock.start();
        // The click, delivered by the event loop.
        QTimer::singleShot(0, [&] {
            gaps.start(Download);
            registry->downloadDatabase(serial, version);
        });
        const bool ended = turnUntil([&] { return !outcome.isEmpty(); }, 1800000);
        gaps.stop();
        const qint64 took = clock.elapsed();
        if (!ended || !listed) {
            std::fprintf(stderr, "round %d: the import ended %s after %lld ms\n", round,
                         ended ? qPrintable(outcome) : "not", took);
            return false;
        }
        std::printf("round %d: idle %.1f, click to listed %.1f (%lld ms in all);", round, idle, gaps.largest(), took);
        for (int phase = 0; phase < PhaseCount; ++phase) {
            std::printf(" %s %.1f (%.0f)", phaseNames[phase], gaps.largest(Phase(phase)), gaps.duration(Phase(phase)));
            worst[phase] = std::max(worst[phase], gaps.largest(Phase(phase)));
        }
        std::printf("\n");
        std::fflush(stdout);
        worstAll = std::max(worstAll, gaps.largest());
        worstIdle = std::max(worstIdle, idle);
        // The set goes again, its file with it, as a deletion from the sets screen removes it.
        sets->deleteHistoryFiles(sets->sets().first()->lanthorDBName(), serial, 0);
    }
    std::printf("over %d rounds: idle floor %.1f; click to listed %.1f (%.1f times the floor);", rounds, worstIdle,
                worstAll, worstAll / worstIdle);
    for (int phase = 0; phase < PhaseCount; ++phase)
        std::printf(" %s %.1f (%.1f times)", phaseNames[phase], worst[phase], worst[phase] / worstIdle);
    std::printf("\n");
    fake.stop();
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QTemporaryDir home;
    if (!home.isValid() || !enterTemporaryHome(home)) {
        std::fprintf(stderr, "cannot make a temporary home folder\n");
        return 1;
    }
    preferOffscreen();
    QApplication app(argc, argv);
    // A namespace of this process's own, with the link to the fake titrator's: nothing else
    // running in the caller's namespace shares its addresses.
    QString error;
    if (!TitratorNet::isolate(true, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    HistoryFileFixture::prepareBenchmarkRegistry();
    const qint64 mib = qEnvironmentVariableIsSet("ZZ_BENCH_MIB") ? qEnvironmentVariableIntValue("ZZ_BENCH_MIB") : 1024;
    const int rounds = qEnvironmentVariableIsSet("ZZ_BENCH_ROUNDS") ? qEnvironmentVariableIntValue("ZZ_BENCH_ROUNDS") : 3;

    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "cannot make a work folder\n");
        return 1;
    }
    if (!benchDownload(work, mib, rounds) || !benchImport(work, mib, rounds))
        return 1;
    return 0;
}
