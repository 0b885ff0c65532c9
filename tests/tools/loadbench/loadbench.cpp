// Benchmark of loading a history set: opens the set the way the history-file screen does and
// lets the event loop drive all six loaders with their timers, as in the program, and reports
//  - the work per loaded row: the time spent inside loader ticks (and the process's CPU time)
//    divided by the rows loaded, next to the floor of the same run, the sqlite3 shell reading
//    the rows the loaders read, in the loaders' order, with one pass per keyed table;
//  - the longest tick, in wall time and in the thread's CPU time;
//  - the peak memory with one set loaded, and the memory after five openings of the set.
//
//   loadbench [--logs N] [--openings K] [--digest] [--save FILE] [history-file]
//
// Without a file it generates a set in the proportions of an instrument's year of work
// (HistoryDatabase::yearOfWork): N titrationLogTable entries, three quarters titrations and a
// quarter MKA, one calibration per three of them among them, standardisations, measurements
// and methods, three cycles per entry with curves and PNG cycle images. --save copies that
// set to FILE. A given file is copied into the benchmark's own history folder first and never
// written to. --digest prints the digest of every loaded record (the loader slots driven in a
// fixed order). The set is registered as an Import registers it (its check and what the reads
// learn of it) before it is opened. Runs in a temporary home folder, on the offscreen platform unless another is
// chosen; the data service probes the network, so start it inside a private network
// namespace. A benchmark, not a test.
#include "datamanager.h"

#include "historydatabase.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "loadeddigest.h"
#include "loadfigures.h"
#include "localdatabase.h"
#include "temporaryhome.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <malloc.h>

#include <algorithm>
#include <cstdio>

namespace {

using LoadFigures::statusKb;

QString generatedFile(int logs)
{
    const QString folder = HistoryFolder::root() + QStringLiteral("/BENCH");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/DB_%1").arg(logs);
    HistoryDatabase db(path);
    if (!db.generate(HistoryDatabase::yearOfWork(logs)))
        qFatal("cannot generate %s: %s", qPrintable(path), qPrintable(db.lastError()));
    return path;
}

// A given file is loaded from a copy inside the program's history folder (the data service
// opens nothing else), so the original is never opened read-write.
QString copiedFile(const QString &original)
{
    const QString folder = HistoryFolder::root() + QStringLiteral("/BENCH");
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/DB_given");
    QFile::remove(path);
    if (!QFile::copy(original, path))
        qFatal("cannot copy %s", qPrintable(original));
    return path;
}

struct Opening
{
    int rows = 0;
    double wallSeconds = 0;
    double cpuSeconds = 0;
    qint64 tickNs = 0;
    qint64 longestTickNs = 0;
    qint64 longestTickCpuNs = 0;
    qint64 switchNs = 0;
    QString longestWhere;
};

// Opens the set as the history-file screen does and runs the event loop until all six
// loaders have reported their end.
Opening openAndLoad(DataManager &dm, LoaderTicks &ticks, const QString &path)
{
    int finished = 0;
    int rows = 0;
    QEventLoop loop;
    const QList<QMetaObject::Connection> connections {
        QObject::connect(&dm, &DataManager::finished, &loop, [&] {
            if (++finished == 6)
                loop.quit();
        }),
        QObject::connect(&dm, &DataManager::titrationUpdated, [&] { ++rows; }),
        QObject::connect(&dm, &DataManager::mkaUpdated, [&] { ++rows; }),
        QObject::connect(&dm, &DataManager::standUpdated, [&] { ++rows; }),
        QObject::connect(&dm, &DataManager::calUpdated, [&] { ++rows; }),
        QObject::connect(&dm, &DataManager::measureUpdated, [&] { ++rows; }),
        QObject::connect(&dm, &DataManager::methodUpdated, [&] { ++rows; }),
    };
    ticks.reset();

    Opening result;
    const double cpuBefore = LoadFigures::processCpuSeconds();
    QElapsedTimer wall;
    wall.start();
    // The switch itself runs in the interface's call, so it counts as a tick.
    QElapsedTimer switchClock;
    switchClock.start();
    const qint64 switchCpuBefore = LoadFigures::threadCpuNs();
    dm.getConnectionFromDb(path, 1, QStringLiteral("BENCH"), 0, 0, 0, 0, 0);
    const qint64 switchNs = switchClock.nsecsElapsed();
    const qint64 switchCpuNs = LoadFigures::threadCpuNs() - switchCpuBefore;
    if (finished < 6)
        loop.exec();
    result.wallSeconds = double(wall.nsecsElapsed()) / 1e9;
    result.cpuSeconds = LoadFigures::processCpuSeconds() - cpuBefore;
    result.rows = rows;
    result.tickNs = ticks.totalNs + switchNs;
    result.longestTickNs = std::max(ticks.longestNs, switchNs);
    result.longestTickCpuNs = std::max(ticks.longestCpuNs, switchCpuNs);
    result.switchNs = switchNs;
    result.longestWhere = ticks.longestNs >= switchNs ? ticks.longestWhere : QStringLiteral("the switch");
    for (const QMetaObject::Connection &connection : connections)
        QObject::disconnect(connection);
    return result;
}

// The floor: the sqlite3 shell reading the rows the loaders read, in the loaders' order, the
// way the loaders read them: one pass per kind writes the order of its rows (their ORDER BY,
// rows of equal time in rowid order) and one pass per keyed table its keys and order values
// into temporary tables; then each kind's log rows come in that order with the cycles or
// points of every entry, and the calibration figures, the measurement settings and the
// methods' setup rows by their keys. Less the shell's own start-up (the same shell running a
// statement that reads nothing).
QString floorStatements()
{
    QStringList sql;
    auto order = [&sql](const char *name, const char *table, const char *selection) {
        sql << QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS r FROM %2 %3;")
                   .arg(QLatin1String(name), QLatin1String(table), QLatin1String(selection));
    };
    auto keyed = [&sql](const char *name, const char *table, const char *key, const char *orderValue, bool descending) {
        sql << QStringLiteral("CREATE TEMP TABLE %1 AS SELECT rowid AS r, %3 AS k, %4 AS o FROM %2 ORDER BY rowid; "
                              "CREATE INDEX temp.%1_i ON %1(k, o%5);")
                   .arg(QLatin1String(name), QLatin1String(table), QLatin1String(key), QLatin1String(orderValue),
                        descending ? QStringLiteral(" DESC") : QString());
    };
    order("o_t", "titrationLogTable", "WHERE electrodeSetup_Type != 'ISE-MKA' ORDER BY datetime(logCreatedAt) DESC");
    order("o_m", "titrationLogTable", "WHERE electrodeSetup_Type = 'ISE-MKA' ORDER BY datetime(logCreatedAt) DESC");
    order("o_s", "standardisationLogTable", "ORDER BY datetime(logCreatedAt) DESC");
    order("o_c", "calibrationLogTable", "ORDER BY datetime(logCreatedAt) DESC");
    order("o_e", "measurementLogTable", "ORDER BY datetime(logCreatedAt) DESC");
    order("o_x", "methodSetupTable", "WHERE id != 99999 ORDER BY datetime(mcreatedAt) DESC");
    keyed("k_tc", "titrationCycleTable", "titrationId", "cycleNo", false);
    keyed("k_mc", "mkaTitrationCycleTable", "titrationID", "cycleNo", false);
    keyed("k_cp", "calibrationCycleTable", "calibrationID", "cycleNo", false);
    keyed("k_cd", "calibrationLogTable", "calibration_Id", "datetime(logCreatedAt)", true);
    keyed("k_co", "calibrationCycleTable", "calibrationID", "datetime(mcreatedAt)", false);
    keyed("k_es", "electrodeSetupTable", "methodId", "datetime(mcreatedAt)", true);
    keyed("k_ns", "titrationSetupTable", "methodId", "datetime(mcreatedAt)", true);
    keyed("k_ts", "titrantSetupTable", "methodId", "datetime(mcreatedAt)", true);
    // A key bound as a number meets a text column as text, so the keys of text columns
    // (calibrationID) are compared as text, as the loaders' statements compare them.
    sql << QStringLiteral(
        "SELECT l.*, c.* FROM o_t JOIN titrationLogTable l ON l.rowid = o_t.r "
        "LEFT JOIN k_tc ON k_tc.k = l.titration_Id LEFT JOIN titrationCycleTable c ON c.rowid = k_tc.r "
        "ORDER BY o_t.rowid, k_tc.o, k_tc.rowid; "
        "SELECT l.*, c.* FROM o_m JOIN titrationLogTable l ON l.rowid = o_m.r "
        "LEFT JOIN k_mc ON k_mc.k = l.titration_Id LEFT JOIN mkaTitrationCycleTable c ON c.rowid = k_mc.r "
        "ORDER BY o_m.rowid, k_mc.o, k_mc.rowid; "
        "SELECT l.*, c.* FROM o_s JOIN standardisationLogTable l ON l.rowid = o_s.r "
        "LEFT JOIN k_tc ON k_tc.k = l.titration_Id LEFT JOIN titrationCycleTable c ON c.rowid = k_tc.r "
        "ORDER BY o_s.rowid, k_tc.o, k_tc.rowid; "
        "SELECT k_cd.k, x.logCreatedAt FROM k_cd JOIN calibrationLogTable x ON x.rowid = k_cd.r "
        "ORDER BY k_cd.k, k_cd.o DESC, k_cd.rowid; "
        "SELECT id, avgSlope FROM calibrationTable; "
        "SELECT k_co.k, x.offset FROM k_co JOIN calibrationCycleTable x ON x.rowid = k_co.r "
        "ORDER BY k_co.k, k_co.o, k_co.rowid; "
        "SELECT l.*, p.*, s.avgSlope FROM o_c JOIN calibrationLogTable l ON l.rowid = o_c.r "
        "LEFT JOIN k_cp ON k_cp.k = CAST(l.calibration_Id AS TEXT) LEFT JOIN calibrationCycleTable p ON p.rowid = k_cp.r "
        "LEFT JOIN calibrationTable s ON s.id = l.calibration_Id ORDER BY o_c.rowid, k_cp.o, k_cp.rowid; "
        "SELECT l.* FROM o_e JOIN measurementLogTable l ON l.rowid = o_e.r ORDER BY o_e.rowid; "
        "SELECT iseType, bufferGroup, resolution FROM measurementtable WHERE methodId = 99999; "
        "SELECT m.* FROM o_x JOIN methodSetupTable m ON m.rowid = o_x.r ORDER BY o_x.rowid; ");
    for (const char *setup : {"k_es electrodeSetupTable", "k_ns titrationSetupTable", "k_ts titrantSetupTable"}) {
        const QStringList names = QString::fromLatin1(setup).split(QLatin1Char(' '));
        sql << QStringLiteral("SELECT s.* FROM o_x JOIN methodSetupTable m ON m.rowid = o_x.r JOIN %1 ON %1.k = m.id "
                              "JOIN %2 s ON s.rowid = %1.r ORDER BY o_x.rowid, %1.o DESC, %1.rowid;")
                   .arg(names.at(0), names.at(1));
    }
    return sql.join(QLatin1Char(' '));
}

double sqliteFloorSeconds(const QString &path)
{
    const QString statements = floorStatements();
    auto run = [&path](const QString &sql) {
        double best = 1e9;
        for (int i = 0; i < 3; ++i) {
            QProcess shell;
            shell.setStandardOutputFile(QProcess::nullDevice());
            QElapsedTimer clock;
            clock.start();
            shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), path, sql});
            if (!shell.waitForFinished(600000) || shell.exitCode() != 0)
                return -1.0;
            best = std::min(best, double(clock.nsecsElapsed()) / 1e9);
        }
        return best;
    };
    const double all = run(statements);
    const double empty = run(QStringLiteral("SELECT 1;"));
    return all < 0 || empty < 0 ? -1.0 : std::max(0.0, all - empty);
}

void report(const char *label, const Opening &opening, double floorPerRowUs)
{
    const double tickUs = double(opening.tickNs) / 1e3 / std::max(1, opening.rows);
    const double cpuUs = opening.cpuSeconds * 1e6 / std::max(1, opening.rows);
    std::printf("%s: %d rows in %.1f s; work per row %.1f us in ticks (%.1fx the floor), %.1f us CPU "
                "(%.1fx); longest tick %.2f ms (%s; the switch itself %.2f ms), %.2f ms of CPU\n",
                label, opening.rows, opening.wallSeconds, tickUs, floorPerRowUs > 0 ? tickUs / floorPerRowUs : 0.0,
                cpuUs, floorPerRowUs > 0 ? cpuUs / floorPerRowUs : 0.0, double(opening.longestTickNs) / 1e6,
                qPrintable(opening.longestWhere), double(opening.switchNs) / 1e6,
                double(opening.longestTickCpuNs) / 1e6);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char *argv[])
{
    // Everything the benchmark writes goes to a temporary home folder.
    QTemporaryDir home;
    if (!enterTemporaryHome(home))
        return 1;
    preferOffscreen();
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Loading benchmark of the data service"));
    parser.addHelpOption();
    parser.addOption({QStringLiteral("logs"), QStringLiteral("titrationLogTable entries of a generated set."),
                      QStringLiteral("N"), QStringLiteral("1000")});
    parser.addOption({QStringLiteral("openings"), QStringLiteral("How often the set is opened."),
                      QStringLiteral("K"), QStringLiteral("5")});
    parser.addOption({QStringLiteral("digest"), QStringLiteral("Print the digest of every loaded record.")});
    parser.addOption({QStringLiteral("save"), QStringLiteral("Copy the generated set to FILE."), QStringLiteral("FILE")});
    parser.addPositionalArgument(QStringLiteral("history-file"), QStringLiteral("A history database to load."));
    parser.process(app);

    QStandardPaths::setTestModeEnabled(true);
    if (!LocalDatabase::open())
        qFatal("cannot open the local database");

    const QStringList files = parser.positionalArguments();
    const QString path = files.isEmpty() ? generatedFile(parser.value(QStringLiteral("logs")).toInt())
                                         : copiedFile(files.first());
    if (files.isEmpty() && parser.isSet(QStringLiteral("save"))) {
        const QString saved = parser.value(QStringLiteral("save"));
        QFile::remove(saved);
        if (!QFile::copy(path, saved))
            qFatal("cannot save the set to %s", qPrintable(saved));
    }
    const int openings = std::max(1, parser.value(QStringLiteral("openings")).toInt());
    const int expectedRows = LoadFigures::setCounts(path).total();
    std::printf("file: %s, %lld KiB, %d log rows\n", qPrintable(files.isEmpty() ? path : files.first()),
                QFileInfo(path).size() / 1024, expectedRows);

    {
        HistoryFileModel record;
        QElapsedTimer clock;
        clock.start();
        if (record.registerHistoryFile(QStringLiteral("BENCH"), path) != HistoryFileModel::Registration::Added)
            qFatal("cannot register %s", qPrintable(path));
        std::printf("registration: %.1f ms\n", double(clock.nsecsElapsed()) / 1e6);
    }

    const double floorSeconds = sqliteFloorSeconds(path);
    const double floorPerRowUs = floorSeconds > 0 ? floorSeconds * 1e6 / std::max(1, expectedRows) : -1.0;
    std::printf("floor: sqlite3 reads the loaders' rows in their order in %.1f ms, %.1f us per log row\n",
                floorSeconds * 1e3, floorPerRowUs);

    const qint64 rssStart = statusKb("VmRSS:");
    DataManager dm;
    LoaderTicks ticks(dm);
    qint64 rssAfterFirst = 0;
    for (int i = 1; i <= openings; ++i) {
        const Opening opening = openAndLoad(dm, ticks, path);
        report(qPrintable(QStringLiteral("opening %1").arg(i)), opening, floorPerRowUs);
        if (opening.rows != expectedRows)
            std::printf("  loaded %d rows, the file has %d\n", opening.rows, expectedRows);
        // Let deferred deletions run, as the event loop would between two openings.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const qint64 rss = statusKb("VmRSS:");
        // Free heap the allocator keeps is not held by anything: hand it back to see what is.
        malloc_trim(0);
        std::printf("  memory held: %lld KiB, %lld KiB after returning free heap to the system\n", rss,
                    statusKb("VmRSS:"));
        if (i == 1) {
            rssAfterFirst = rss;
            std::printf("memory: %lld KiB before, %lld KiB with one set loaded, peak %lld KiB\n", rssStart, rss,
                        statusKb("VmHWM:"));
        } else {
            std::printf("  memory after %d openings: %lld KiB (%+lld KiB against one), peak %lld KiB\n", i, rss,
                        rss - rssAfterFirst, statusKb("VmHWM:"));
        }
        std::fflush(stdout);
    }

    if (parser.isSet(QStringLiteral("digest"))) {
        DataManager digestDm;
        const int loaded = LoadedDigest::loadAllKinds(digestDm, path);
        std::printf("digest of %d loaded records: %s\n", loaded, LoadedDigest::digest(digestDm).constData());
    }
    return 0;
}
