// Figures of history sets with long values: for each shape, a set written with 50 MB values
// (16 titrations whose method password, never shown, is 50 MB; 16 whose method name is 50 MB;
// 16 calibrationTable rows of 50 MB; 16 titrations whose log date, the loaders' order, is 50 MB;
// 16 whose electrode type, which parts titrations from MKA, is 50 MB; 12 titrations with 2 MB
// method names; 16 titrations whose first cycles' curves and second cycles' images are 50 MB,
// read only when a cycle is opened) and the same set with short values, the floor. Each is opened from the event loop as the interface opens it,
// and the loop turned until the six loaders ended. For each it reports
//  - the longest time the event loop was held (the longest gap between two turns of a timer
//    ticking every 5 ms);
//  - how far the peak memory of the process rose above the memory held before;
//  - the time until every kind was loaded;
//  - for opening each cycle of the newest titration as the data log opens it (its curve read
//    and listed, its image read), the longest time until its points are listed and the longest
//    time the event loop was held meanwhile;
//  - for each method report of every method, each CSV export and report selection of every
//    kind (whole, by rows, by dates, by days) and the settings snapshot, from the hand-over to
//    its end, the longest time the event loop was held; the longest of them is reported;
// and the ratios of the long set to its floor. The last shape holds a 256 KiB text in every
// column but the keys, curves and images of one row of every table (50 MB in each of them would
// make a file of 33 GB).
//
//   valuebench                 (ZZ_BENCH_SHAPE=<text>: only the shapes whose name holds it)
//
// Writes about 4 GB of files in a temporary home folder; a file is not removed while the set
// may still be open (closing a removed large file frees its blocks and takes its own time). Runs on the
// offscreen platform; the data service probes the network, so start it inside a private
// network namespace. A benchmark, not a test.
#include "datamanager.h"
#include "emittedafter.h"
#include "tickgaps.h"
#include "fakeremovablestorage.h"
#include "historydatabase.h"
#include "methodmodel.h"
#include "reportcontroller.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "listitems.h"
#include "loadfigures.h"
#include "localdatabase.h"
#include "temporaryhome.h"
#include "points.h"
#include "titrationcyclemodel.h"
#include "titrationlogmodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

struct Shape
{
    const char *name;
    int titrations;
    QStringList statements;
};

struct Opening
{
    double heldMs = 0;
    double memoryMb = -1;
    double loadedMs = 0;
    double longestTickMs = 0;
    QString longestTickWhere;
    double cycleMs = 0;
    double cycleHeldMs = 0;
    double stepMs = 0;
    QString stepWhere;
};

HistoryDatabase::Contents contents(int titrations)
{
    HistoryDatabase::Contents set;
    set.titrationLogs = titrations;
    set.mkaLogs = 2;
    set.standardisationLogs = 2;
    set.calibrationLogs = 4;
    set.measurementLogs = 4;
    set.methods = 3;
    set.cyclesPerLog = 3;
    set.curvePoints = 100;
    return set;
}

QString repeated(int length, char character)
{
    return QStringLiteral("printf('%.*c', %1, '%2')").arg(length).arg(QLatin1Char(character));
}

bool write(const QString &path, const Shape &shape, bool longValues)
{
    if (!HistoryDatabase::write(path, contents(shape.titrations)))
        return false;
    if (!longValues)
        return true;
    HistoryDatabase db(path);
    QSqlQuery query(db.database());
    for (const QString &statement : shape.statements) {
        if (!query.exec(statement)) {
            std::fprintf(stderr, "%s\n", qPrintable(query.lastError().text()));
            return false;
        }
    }
    return true;
}

// Opens the set from the event loop and turns the loop until the six loaders ended.
Opening open(DataManager &dm, const QString &path)
{
    int finished = 0;
    const QMetaObject::Connection counting =
        QObject::connect(&dm, &DataManager::finished, [&finished] { ++finished; });
    Opening figures;
    const bool peak = LoadFigures::restartPeakMemory();
    const qint64 before = LoadFigures::statusKb("VmRSS:");
    QElapsedTimer clock;
    QElapsedTimer sinceTick;
    qint64 longestNs = 0;
    QTimer ticks;
    ticks.setInterval(5);
    ticks.setTimerType(Qt::PreciseTimer);
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        longestNs = qMax(longestNs, sinceTick.nsecsElapsed());
        sinceTick.restart();
    });
    QTimer::singleShot(0, [&] { dm.getConnectionFromDb(path, 0, QStringLiteral("BENCH"), 0, 0, 0, 0, 0); });
    clock.start();
    sinceTick.start();
    ticks.start();
    QEventLoop loop;
    while (finished < 6 && clock.elapsed() < 120000)
        loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    figures.loadedMs = clock.nsecsElapsed() / 1e6;
    longestNs = qMax(longestNs, sinceTick.nsecsElapsed());
    ticks.stop();
    QObject::disconnect(counting);
    figures.heldMs = longestNs / 1e6;
    if (peak && before >= 0)
        figures.memoryMb = qMax<qint64>(0, LoadFigures::statusKb("VmHWM:") - before) / 1024.0;
    // Each cycle of the newest titration opened as the data log opens it: its curve read and
    // listed from the event loop, its image read and made a picture source.
    const QList<TitrationLogModel *> logs = items(dm.titrationLogList());
    if (!logs.isEmpty()) {
        QQmlListProperty<Points> points = dm.points();
        for (TitrationCycleModel *cycle : items(logs.first()->titrationcycles())) {
            QElapsedTimer opening;
            opening.start();
            longestNs = 0;
            sinceTick.restart();
            ticks.start();
            QTimer::singleShot(0, [&] {
                dm.showCycleCurve(cycle);
                dm.cycleImageByteArray(dm.cycleImageBytes(cycle));
            });
            loop.processEvents(QEventLoop::AllEvents);
            while (points.count(&points) == 0 && opening.elapsed() < 60000)
                loop.processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
            longestNs = qMax(longestNs, sinceTick.nsecsElapsed());
            ticks.stop();
            figures.cycleMs = qMax(figures.cycleMs, opening.nsecsElapsed() / 1e6);
            figures.cycleHeldMs = qMax(figures.cycleHeldMs, longestNs / 1e6);
        }
    }
    // The reports and exports, each from the window's hand-over to its end: the longest time
    // the event loop went without a turn meanwhile (the hand-over itself, and whatever of the
    // work comes back to the window's thread).
    QTemporaryDir volumeFolder;
    FakeRemovableStorage volume(volumeFolder.path());
    dm.setRemovableStorage(&volume);
    TickGaps gaps(5);
    const auto step = [&figures, &gaps](const QString &name, const std::function<void()> &work) {
        gaps.start();
        work();
        const double ms = gaps.stop();
        if (ms > figures.stepMs) {
            figures.stepMs = ms;
            figures.stepWhere = name;
        }
    };
    for (MethodModel *method : items(dm.methodLogList())) {
        step(QStringLiteral("method report"), [&] {
            dm.reportController()->methodTextReport(method->id(), QStringLiteral("{}"), QStringLiteral("{}"),
                                                    QStringLiteral("{}"), QStringLiteral("{}"), QStringLiteral("{}"),
                                                    QStringLiteral("{}"), method->mupdatedAt(), method->methodName(),
                                                    QDateTime::currentDateTime(), QStringLiteral("K450"));
            emittedAfter(dm.reportController(), &ReportController::methodReportsEnded,
                         [&] { dm.reportController()->endMethodReports(); });
        });
    }
    for (int kind = 0; kind < 5; ++kind) {
        const auto exporting = [&](const QString &name, int by, bool custom, const QString &from, const QString &to) {
            step(name, [&] {
                emittedAfter(&dm, &DataManager::logExportEnded, [&] { dm.exportDataLogs(kind, by, custom, from, to); });
            });
        };
        exporting(QStringLiteral("export %1 whole").arg(kind), 0, false, {}, {});
        exporting(QStringLiteral("export %1 by rows").arg(kind), 1, false, QStringLiteral("1"), QStringLiteral("5"));
        exporting(QStringLiteral("export %1 by dates").arg(kind), 2, true, QStringLiteral("2000-01-01"),
                  QStringLiteral("2100-01-01"));
        exporting(QStringLiteral("export %1 by days").arg(kind), 2, false, QStringLiteral("60"), QString());
    }
    step(QStringLiteral("settings snapshot"), [&] { dm.getSetupModelFilled(); });
    dm.setRemovableStorage(nullptr);
    return figures;
}

// A 256 KiB text in every column but the keys (named id or ending in it), the curves and the
// images of the first row of every table of a generated set.
QStringList everyColumnStatements()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("schema"));
    if (!HistoryDatabase::write(path, contents(1)))
        qFatal("cannot write a set");
    HistoryDatabase db(path);
    QSqlQuery query(db.database());
    QStringList tables;
    query.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite%'"));
    while (query.next())
        tables << query.value(0).toString();
    QStringList statements {QStringLiteral("PRAGMA ignore_check_constraints = ON")};
    for (const QString &table : tables) {
        QStringList sets;
        query.exec(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
        while (query.next()) {
            const QString column = query.value(1).toString();
            if (!column.endsWith(QLatin1String("id"), Qt::CaseInsensitive)
                && column.compare(QLatin1String("graphPoints"), Qt::CaseInsensitive) != 0
                && column.compare(QLatin1String("cycleImage"), Qt::CaseInsensitive) != 0)
                sets << QStringLiteral("\"%1\" = %2").arg(column, repeated(256 * 1024, 'L'));
        }
        if (!sets.isEmpty())
            statements << QStringLiteral("UPDATE \"%1\" SET %2 WHERE rowid = (SELECT min(rowid) FROM \"%1\")")
                              .arg(table, sets.join(QStringLiteral(", ")));
    }
    return statements;
}

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir home;
    if (!home.isValid() || !enterTemporaryHome(home))
        qFatal("cannot make a temporary home folder");
    preferOffscreen();
    QApplication app(argc, argv);
    HistoryFileFixture::prepareBenchmarkRegistry();

    const int big = 50 * 1000 * 1000;
    const QList<Shape> shapes = {
        {"16 titrations, 50 MB passwords", 16,
         {QStringLiteral("UPDATE titrationLogTable SET methodPassword = %1 WHERE electrodeSetup_Type != 'ISE-MKA'")
              .arg(repeated(big, 'P'))}},
        {"16 titrations, 50 MB method names", 16,
         {QStringLiteral("UPDATE titrationLogTable SET methodName = %1 WHERE electrodeSetup_Type != 'ISE-MKA'")
              .arg(repeated(big, 'M'))}},
        {"16 calibration rows of 50 MB", 16,
         {QStringLiteral("INSERT INTO calibrationTable(electrodeName, mcreatedAt, avgSlope) "
                         "SELECT electrodeName, mcreatedAt, avgSlope FROM calibrationTable"),
          QStringLiteral("INSERT INTO calibrationTable(electrodeName, mcreatedAt, avgSlope) "
                         "SELECT electrodeName, mcreatedAt, avgSlope FROM calibrationTable"),
          QStringLiteral("UPDATE calibrationTable SET electrodeName = %1").arg(repeated(big, 'E'))}},
        {"16 titrations, 50 MB log dates", 16,
         {QStringLiteral("UPDATE titrationLogTable SET logCreatedAt = %1 WHERE electrodeSetup_Type != 'ISE-MKA'")
              .arg(repeated(big, 'D'))}},
        {"16 titrations, 50 MB electrode types", 16,
         {QStringLiteral("UPDATE titrationLogTable SET electrodeSetup_Type = %1 WHERE electrodeSetup_Type != 'ISE-MKA'")
              .arg(repeated(big, 'E'))}},
        {"12 titrations, 2 MB method names", 12,
         {QStringLiteral("UPDATE titrationLogTable SET methodName = %1").arg(repeated(2 * 1000 * 1000, 'M'))}},
        {"16 titrations, 50 MB curves, images", 16,
         {QStringLiteral("UPDATE titrationCycleTable SET graphPoints = replace(%1, 'x', '(1.250|7.5),') WHERE cycleNo = 1")
              .arg(repeated(big / 12, 'x')),
          QStringLiteral("UPDATE titrationCycleTable SET cycleImage = zeroblob(%1) WHERE cycleNo = 2").arg(big)}},
        {"16 titrations, 256 KiB every column", 16, everyColumnStatements()},
    };

    DataManager dm;
    LoaderTicks loaderTicks(dm);
    const QString serial = QStringLiteral("BENCH");
    qint64 seconds = 1700000000;
    std::printf("%-36s %9s %9s %9s | %9s %9s %9s | %7s %7s\n", "shape", "held ms", "mem MB", "loaded ms", "floor",
                "floor MB", "floor ms", "held x", "mem +MB");
    // ZZ_BENCH_SHAPE: only the shapes whose name holds that text.
    const QString only = qEnvironmentVariable("ZZ_BENCH_SHAPE");
    for (const Shape &shape : shapes) {
        if (!QString::fromUtf8(shape.name).contains(only))
            continue;
        Opening figures[2];
        for (const bool longValues : {false, true}) {
            const QString path = HistoryFileFixture::downloadPath(serial, ++seconds);
            if (!write(path, shape, longValues) || !HistoryFileModel().addHistoryFile(serial, path))
                qFatal("cannot write %s", shape.name);
            loaderTicks.reset();
            figures[longValues] = open(dm, path);
            figures[longValues].longestTickMs = loaderTicks.longestNs / 1e6;
            figures[longValues].longestTickWhere = loaderTicks.longestWhere;
        }
        std::printf("%-36s %9.1f %9.1f %9.0f | %9.1f %9.1f %9.0f | %7.2f %7.1f\n", shape.name, figures[1].heldMs,
                    figures[1].memoryMb, figures[1].loadedMs, figures[0].heldMs, figures[0].memoryMb,
                    figures[0].loadedMs, figures[1].heldMs / qMax(0.1, figures[0].heldMs),
                    figures[1].memoryMb - figures[0].memoryMb);
        std::printf("%-36s longest loader tick %.1f ms (%s), floor %.1f ms (%s)\n", "", figures[1].longestTickMs,
                    qPrintable(figures[1].longestTickWhere), figures[0].longestTickMs,
                    qPrintable(figures[0].longestTickWhere));
        std::printf("%-36s opening a cycle: shown after %.1f ms, loop held %.1f ms; floor %.1f ms, %.1f ms\n", "",
                    figures[1].cycleMs, figures[1].cycleHeldMs, figures[0].cycleMs, figures[0].cycleHeldMs);
        std::printf("%-36s reports and exports: loop held at most %.1f ms (%s); floor %.1f ms (%s)\n", "", figures[1].stepMs,
                    qPrintable(figures[1].stepWhere), figures[0].stepMs, qPrintable(figures[0].stepWhere));
        std::fflush(stdout);
    }
    return 0;
}
