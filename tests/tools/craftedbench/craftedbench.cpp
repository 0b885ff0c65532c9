// Figures of crafted history files: for every shape of CraftedHistory (those the program
// refuses and those a titrator's file has), the import of such a file and the opening of a
// registered set whose file has become one, each started from the event loop as the interface
// starts them (the import checks the file on its worker thread). For each it reports
//  - the longest time the event loop was held (the longest gap between two turns of a
//    zero-interval timer, from the start until the import ended or the six loaders ended);
//  - how far the peak memory of the process rose above the memory held before.
// Then the opening of registered sets changed in place since their import, their time of
// modification put back: the newest titration's last field claiming 2^31 bytes over an overflow
// chain that loops back, and a value of 50 MB written into a column learned short through the
// file's free pages (its size kept).
// Then column defaults that rows stored before their column was added read, on a year of work of
// 4,000 logs: the import and the opening of each, and the same set as the titrator writes it.
// Then the import of plain files of about 100 MB and 1 GB (a year of work, its cycles copied
// until the size is reached): the longest gap of the event loop, the import's time, and as its
// floor the time of the sqlite3 shell's integrity check of the same file; and the loading of
// a set of about 100 MB with every row of the set (the six loaders to their end) with the
// statistics of one row per table that a file may bring, next to the same set without them.
// For each plain file, the program's quit half-way through the check of an import of a copy:
// how long the end of the import's record takes, and that nothing is registered.
//
//   craftedbench [--sizes MB,...]
//
// Runs in a temporary home folder on the offscreen platform; the data service probes the
// network, so start it inside a private network namespace. A benchmark, not a test.
#include "craftedhistory.h"
#include "datamanager.h"
#include "historydatabase.h"
#include "historyfilefixture.h"
#include "historyfilemodel.h"
#include "historyfolder.h"
#include "loadfigures.h"
#include "localdatabase.h"
#include "temporaryhome.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

struct Figures
{
    double heldMs = 0;
    double memoryMb = -1;
    // From the start until `done` held.
    double seconds = 0;
};

// Runs `start` from the event loop and turns the loop until `done` holds (or a minute passed).
Figures measure(const std::function<void()> &start, const std::function<bool()> &done)
{
    Figures figures;
    const bool peak = LoadFigures::restartPeakMemory();
    const qint64 before = LoadFigures::statusKb("VmRSS:");
    QElapsedTimer clock;
    QElapsedTimer sinceTurn;
    qint64 longestNs = 0;
    QTimer turns;
    turns.setInterval(0);
    QObject::connect(&turns, &QTimer::timeout, [&] {
        longestNs = qMax(longestNs, sinceTurn.nsecsElapsed());
        sinceTurn.restart();
    });
    QEventLoop loop;
    QTimer::singleShot(0, [&] { start(); });
    clock.start();
    sinceTurn.start();
    turns.start();
    while (!done() && clock.elapsed() < 60000)
        loop.processEvents(QEventLoop::AllEvents);
    figures.seconds = clock.nsecsElapsed() / 1e9;
    longestNs = qMax(longestNs, sinceTurn.nsecsElapsed());
    turns.stop();
    figures.heldMs = longestNs / 1e6;
    if (peak && before >= 0)
        figures.memoryMb = qMax<qint64>(0, LoadFigures::statusKb("VmHWM:") - before) / 1024.0;
    return figures;
}

// Imports the file through the worker thread, as the data service does; the outcome.
HistoryFileModel::Registration importLater(const QString &serial, const QString &path, Figures *figures)
{
    HistoryFileModel record;
    bool ended = false;
    HistoryFileModel::Registration registration = HistoryFileModel::Registration::NotStored;
    QObject::connect(&record, &HistoryFileModel::registrationEnded, [&](HistoryFileModel::Registration outcome) {
        registration = outcome;
        ended = true;
    });
    *figures = measure([&] { record.registerHistoryFileLater(serial, path); }, [&] { return ended; });
    return registration;
}

// A plain file of about `megabytes` MB: a year of work, its titration cycles copied until the
// file has the size.
void writePlainFile(const QString &path, qint64 megabytes)
{
    HistoryDatabase::Contents contents = HistoryDatabase::yearOfWork(2000);
    if (!HistoryDatabase::write(path, contents))
        qFatal("cannot write %s", qPrintable(path));
    HistoryDatabase db(path);
    QSqlQuery query(db.database());
    query.exec(QStringLiteral("PRAGMA journal_mode = OFF"));
    query.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    if (!query.exec(QStringLiteral("SELECT group_concat(name) FROM pragma_table_info('titrationCycleTable') WHERE name != 'id'"))
        || !query.next())
        qFatal("cannot read the cycle columns");
    const QString columns = query.value(0).toString();
    query.finish();
    while (QFileInfo(path).size() < megabytes * 1000 * 1000) {
        const qint64 left = megabytes * 1000 * 1000 - QFileInfo(path).size();
        if (!query.exec(QStringLiteral("INSERT INTO titrationCycleTable(%1) SELECT %1 FROM titrationCycleTable LIMIT %2")
                            .arg(columns)
                            .arg(qMax<qint64>(1000, left / 20000))))
            qFatal("cannot grow %s", qPrintable(path));
    }
}

// Seconds of the sqlite3 shell's integrity check of the file; -1 without the shell.
double shellCheckSeconds(const QString &path)
{
    QElapsedTimer clock;
    clock.start();
    QProcess shell;
    shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-readonly"), path, QStringLiteral("PRAGMA integrity_check(1)")});
    if (!shell.waitForFinished(600000) || shell.exitCode() != 0)
        return -1;
    return clock.elapsed() / 1000.0;
}

// Seconds until the six loaders of the set have ended.
double loadSeconds(DataManager &dm, int &finished, const QString &path, const QString &serial)
{
    finished = 0;
    QElapsedTimer clock;
    clock.start();
    if (!dm.getConnectionFromDb(path, 0, serial, 0, 0, 0, 0, 0))
        return -1;
    QEventLoop loop;
    while (finished < 6 && clock.elapsed() < 600000)
        loop.processEvents(QEventLoop::AllEvents);
    return clock.elapsed() / 1000.0;
}

int historyRows()
{
    QSqlQuery query(LocalDatabase::database());
    return query.exec(QStringLiteral("SELECT count(*) FROM historyFileTable")) && query.next() ? query.value(0).toInt()
                                                                                                : -1;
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

    DataManager dm;
    int finished = 0;
    QObject::connect(&dm, &DataManager::finished, [&finished] { ++finished; });
    const QString serial = QStringLiteral("BENCH");
    qint64 seconds = 1700000000;

    std::printf("%-50s %8s %8s %9s %8s %8s %10s\n", "shape", "import", "held ms", "mem MB", "opening", "held ms",
                "mem MB");
    const QStringList shapes =
        CraftedHistory::refusedShapes() + CraftedHistory::damagedShapes() + CraftedHistory::acceptedShapes();
    for (const QString &shape : shapes) {
        // The import of a downloaded file of this shape.
        const QString imported = HistoryFileFixture::downloadPath(serial, ++seconds);
        if (!CraftedHistory::writeShape(imported, shape))
            qFatal("cannot write %s", qPrintable(shape));
        const int rowsBefore = historyRows();
        Figures import;
        const HistoryFileModel::Registration registration = importLater(serial, imported, &import);
        const bool added = registration == HistoryFileModel::Registration::Added && historyRows() == rowsBefore + 1;

        // The opening of a registered set whose file has become this shape.
        const QString opened = HistoryFileFixture::downloadPath(serial, ++seconds);
        if (!HistoryDatabase::write(opened, CraftedHistory::someLogs()) || !HistoryFileModel().addHistoryFile(serial, opened)
            || !CraftedHistory::writeShape(opened, shape))
            qFatal("cannot register %s", qPrintable(shape));
        bool accepted = false;
        finished = 0;
        const Figures opening = measure(
            [&] { accepted = dm.getConnectionFromDb(opened, 0, serial, 0, 0, 0, 0, 0); },
            [&] { return finished >= 6; });
        std::printf("%-50s %8s %8.1f %9.1f %8s %8.1f %10.1f\n", qPrintable(shape), added ? "added" : "refused",
                    import.heldMs, import.memoryMb, accepted ? "loaded" : "refused", opening.heldMs, opening.memoryMb);
        std::fflush(stdout);
    }

    // Sets changed in place since their import.
    std::printf("\n%-50s %8s %8s %10s\n", "set changed in place", "opening", "held ms", "mem MB");
    for (const bool looping : {true, false}) {
        const QString path = HistoryFileFixture::downloadPath(serial, ++seconds);
        if (!HistoryDatabase::write(path, CraftedHistory::someLogs()))
            qFatal("cannot write %s", qPrintable(path));
        {
            HistoryDatabase db(path);
            QSqlQuery query(db.database());
            const bool made = looping ? db.addTitrationLog({{"isitemSelected", QString(20000, QLatin1Char('S'))}}, 0) > 0
                                      : query.exec(QStringLiteral("CREATE TABLE zzSpare(a)"))
                    && query.exec(QStringLiteral("INSERT INTO zzSpare VALUES(zeroblob(52000000))"))
                    && query.exec(QStringLiteral("DROP TABLE zzSpare"));
            if (!made)
                qFatal("cannot write %s", qPrintable(path));
        }
        if (!HistoryFileModel().addHistoryFile(serial, path))
            qFatal("cannot register %s", qPrintable(path));
        const QDateTime modified = QFileInfo(path).lastModified();
        if (looping) {
            if (!CraftedHistory::claimLoopingLastField(path, QStringLiteral("titrationLogTable")))
                qFatal("cannot change %s", qPrintable(path));
        } else {
            HistoryDatabase db(path);
            QSqlQuery query(db.database());
            if (!query.exec(QStringLiteral("UPDATE titrationLogTable SET methodName = printf('%.*c', 50000000, 'M') "
                                           "WHERE id = (SELECT min(id) FROM titrationLogTable)")))
                qFatal("cannot change %s", qPrintable(path));
        }
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadWrite) || !file.setFileTime(modified, QFileDevice::FileModificationTime))
                qFatal("cannot put the time of %s back", qPrintable(path));
        }
        bool accepted = false;
        finished = 0;
        const Figures opening = measure([&] { accepted = dm.getConnectionFromDb(path, 0, serial, 0, 0, 0, 0, 0); },
                                        [&] { return finished >= 6; });
        std::printf("%-50s %8s %8.1f %10.1f\n",
                    looping ? "last field of 2^31 bytes, looping overflow chain" : "50 MB in a column learned short",
                    accepted ? "loaded" : "refused", opening.heldMs, opening.memoryMb);
        std::fflush(stdout);
    }

    // Column defaults on a year of work of 4,000 logs, the size of the set they were found on: the
    // import and the opening of each (to its end: the import's outcome, the six loaders' end),
    // against the same set as the titrator writes it, the floor.
    std::printf("\n%-44s %7s %6s %7s %6s %7s %6s %7s %6s\n", "defaults on 4,000 logs", "import", "s", "held ms",
                "mem MB", "opening", "s", "held ms", "mem MB");
    const QStringList defaultShapes {QStringLiteral("as the titrator writes it"),
                                     QStringLiteral("AvgConc added back with a DEFAULT of 200 KB"),
                                     QStringLiteral("DEFAULT of 200 KB on a column learned long"),
                                     QStringLiteral("expression DEFAULT of 100 KB")};
    const HistoryDatabase::Contents yearOfWork = HistoryDatabase::yearOfWork(4000);
    for (const QString &shape : defaultShapes) {
        const QString imported = HistoryFileFixture::downloadPath(serial, ++seconds);
        if (!CraftedHistory::writeShape(imported, shape, yearOfWork))
            qFatal("cannot write %s", qPrintable(shape));
        Figures import;
        const bool added = importLater(serial, imported, &import) == HistoryFileModel::Registration::Added;
        // A registered set whose file has become this shape.
        const QString opened = HistoryFileFixture::downloadPath(serial, ++seconds);
        if (!HistoryDatabase::write(opened, CraftedHistory::someLogs()) || !HistoryFileModel().addHistoryFile(serial, opened)
            || !CraftedHistory::writeShape(opened, shape, yearOfWork))
            qFatal("cannot register %s", qPrintable(shape));
        bool accepted = false;
        finished = 0;
        const Figures opening = measure([&] { accepted = dm.getConnectionFromDb(opened, 0, serial, 0, 0, 0, 0, 0); },
                                        [&] { return finished >= 6; });
        std::printf("%-44s %7s %6.2f %7.1f %6.1f %7s %6.2f %7.1f %6.1f\n", qPrintable(shape), added ? "added" : "refused",
                    import.seconds, import.heldMs, import.memoryMb, accepted ? "loaded" : "refused", opening.seconds,
                    opening.heldMs, opening.memoryMb);
        std::fflush(stdout);
    }

    QList<qint64> sizes {100, 1000};
    const int sizesAt = app.arguments().indexOf(QStringLiteral("--sizes"));
    if (sizesAt > 0 && sizesAt + 1 < app.arguments().size()) {
        sizes.clear();
        for (const QString &size : app.arguments().at(sizesAt + 1).split(QLatin1Char(',')))
            sizes << size.toLongLong();
    }
    // The floor of the held times: the event loop with nothing to do, as long as a large import.
    QElapsedTimer idle;
    idle.start();
    const Figures nothing = measure([] {}, [&] { return idle.elapsed() > 3000; });
    std::printf("\nthe event loop with nothing to do for 3 s: held at most %.1f ms\n", nothing.heldMs);
    std::printf("%-12s %10s %10s %12s %12s %8s\n", "plain file", "size MB", "import", "import s", "shell s",
                "held ms");
    for (const qint64 megabytes : qAsConst(sizes)) {
        const QString path = HistoryFileFixture::downloadPath(serial, ++seconds);
        writePlainFile(path, megabytes);
        const double floorSeconds = shellCheckSeconds(path);
        QElapsedTimer clock;
        clock.start();
        Figures import;
        const bool added = importLater(serial, path, &import) == HistoryFileModel::Registration::Added;
        std::printf("%-12s %10.0f %10s %12.2f %12.2f %8.1f\n", "", QFileInfo(path).size() / 1e6,
                    added ? "added" : "refused", clock.elapsed() / 1000.0, floorSeconds, import.heldMs);
        std::fflush(stdout);
        if (!added)
            continue;
        // The program quits half-way through the check of a copy: how long the record's end
        // takes (the check interrupted) and whether the copy stayed unregistered.
        const QString quitCopy = HistoryFileFixture::downloadPath(serial, ++seconds);
        if (!QFile::copy(path, quitCopy))
            qFatal("cannot copy %s", qPrintable(path));
        const int rowsBeforeQuit = historyRows();
        auto *quitting = new HistoryFileModel;
        quitting->registerHistoryFileLater(serial, quitCopy);
        QElapsedTimer intoCheck;
        intoCheck.start();
        const qint64 quitAfterMs = qMax<qint64>(50, qint64(floorSeconds * 500));
        while (intoCheck.elapsed() < quitAfterMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QElapsedTimer quit;
        quit.start();
        delete quitting;
        const double quitMs = quit.nsecsElapsed() / 1e6;
        QCoreApplication::processEvents();
        std::printf("quit %.1f s into the check of %.0f MB: ended in %.1f ms, %s\n", quitAfterMs / 1000.0,
                    QFileInfo(quitCopy).size() / 1e6, quitMs,
                    historyRows() == rowsBeforeQuit ? "nothing registered" : "REGISTERED");
        std::fflush(stdout);
        if (megabytes != sizes.first())
            continue;
        // The same set with the statistics a file may bring: imported, then loaded whole.
        const QString withStatistics = HistoryFileFixture::downloadPath(serial, ++seconds);
        if (!QFile::copy(path, withStatistics))
            qFatal("cannot copy %s", qPrintable(path));
        {
            HistoryDatabase db(withStatistics);
            QSqlQuery query(db.database());
            if (!query.exec(QStringLiteral("ANALYZE"))
                || !query.exec(QStringLiteral("UPDATE sqlite_stat1 SET stat = CASE WHEN idx IS NULL THEN '1' ELSE '1 1' END")))
                qFatal("cannot write statistics");
        }
        Figures statisticsImport;
        if (importLater(serial, withStatistics, &statisticsImport) != HistoryFileModel::Registration::Added)
            qFatal("the file with statistics was refused");
        const double plainLoad = loadSeconds(dm, finished, path, serial);
        const double statisticsLoad = loadSeconds(dm, finished, withStatistics, serial);
        std::printf("loading %.0f MB whole: plain %.2f s, with statistics %.2f s (ratio %.2f)\n",
                    QFileInfo(path).size() / 1e6, plainLoad, statisticsLoad,
                    plainLoad > 0 ? statisticsLoad / plainLoad : -1);
        std::fflush(stdout);
    }
    return 0;
}
